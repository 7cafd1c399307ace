/*
 * Tests the spam settings dialog as a whole: its nine tab pages, the rule table model and view
 * (insert, delete, typing, clipboard keys, sorting, styling) and the save and cancel paths. Edits
 * change the in-memory tables() at once. OK removes neighbouring duplicate rows and writes the
 * files, Cancel returns to the last saved state, and the close box does neither. An import saves
 * on the spot, so it becomes the state Cancel returns to. Model indexes count from 0 while table
 * rows count from 1, so model row 0 is table row 1. Option pages write to options(), and
 * savedOptions() shows what reached disk.
 */
#include "SpamSettingsFixture.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "platform/widgets/HelpDesk.h"
#include "rules_ui/BlackListPage.h"
#include "rules_ui/CounterPanel.h"
#include "rules_ui/DialogParts.h"
#include "rules_ui/ImportDialog.h"
#include "rules_ui/NonEnglishPage.h"
#include "rules_ui/SensitivityDialog.h"
#include "rules_ui/SizePage.h"
#include "rules_ui/SpellingPage.h"
#include "rules_ui/SubjectRuleDialog.h"
#include "rules_ui/ValidDomainsPage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace tarnwell::test {

namespace {

class SpamSettingsDialogTest : public SpamSettingsFixture
{
protected:
    // Answers the subject editor with a "Contains" rule for text.
    static auto subjectRule(const QString &text)
    {
        // Setting only the text keeps the editor defaults, stored as "Contains", case "No", delete
        // "Yes", hits "0".
        return [text](SubjectRuleDialog &editor) {
            editor.edMatches()->setEditText(text);
            editor.accept();
        };
    }
};

TEST_F(SpamSettingsDialogTest, ShowsNinePagesInOrderAndReopensOnTheLastOne)
{
    start();
    QStringList captions;
    for (int i = 0; i < dialog->pages()->count(); ++i)
        captions.append(dialog->pages()->tabText(i));
    EXPECT_EQ(captions, (QStringList{"Subject", "Headers", "Sender", "Size", "White List", "BlackList", "Valid Domains",
                                     "Non-English", "Spelling"}));
    EXPECT_EQ(dialog->windowTitle(), "Spam Settings");
    EXPECT_EQ(dialog->pages()->currentIndex(), 0);
    // Count labels are strings. The sample rules hold five subject rules and three white list
    // rules.
    EXPECT_EQ(count(dialog->subjectPage()), "5");
    EXPECT_EQ(count(dialog->whiteListPage()), "3");

    dialog->show();
    // Tab 7 is "Non-English". It must still be current after a reject and a new show.
    dialog->pages()->setCurrentIndex(7);
    dialog->reject();
    dialog->show();
    EXPECT_EQ(dialog->pages()->currentIndex(), 7);
    dialog->hide();
}

TEST_F(SpamSettingsDialogTest, InsertFillsThePlaceholderThenGoesAboveTheSelectedRow)
{
    start(false);
    RuleTablePage *page = dialog->subjectPage();
    // An empty table counts its placeholder row, so the count is 1 both before and after the first
    // insert fills it.
    EXPECT_EQ(count(page), "1");
    {
        ModalAnswerer<SubjectRuleDialog> answer(subjectRule(QStringLiteral("first")));
        page->insertRule();
        EXPECT_EQ(answer.count(), 1);
    }
    EXPECT_EQ(count(page), "1") << "the placeholder row was filled";
    EXPECT_EQ(row(tables().gridSubject, 1), (QList<QByteArray>{"", "Contains", "first", "No", "Yes", "0"}));

    for (const char *text : {"second", "third"}) {
        ModalAnswerer<SubjectRuleDialog> answer(subjectRule(QLatin1String(text)));
        // ruleRowCount is the last table row, so each new rule goes above whatever rule is last.
        select(page, page->table().ruleRowCount());
        page->insertRule();
    }
    // "second" went above "first"; "third" went above "first", now row 2.
    EXPECT_EQ(column(tables().gridSubject, SubjectColumn::Matches), (QList<QByteArray>{"second", "third", "first"}));
    {
        ModalAnswerer<SubjectRuleDialog> answer(subjectRule(QStringLiteral("new")));
        // Row 3 holds "first". "new" takes its place, and the selection lands on the new rule.
        select(page, 3);
        page->insertRule();
    }
    EXPECT_EQ(column(tables().gridSubject, SubjectColumn::Matches),
              (QList<QByteArray>{"second", "third", "new", "first"}));
    EXPECT_EQ(page->view()->currentRuleRow(), 3);
    EXPECT_EQ(count(page), "4");

    // A cancelled editor changes nothing.
    ModalAnswerer<SubjectRuleDialog> cancel([](SubjectRuleDialog &editor) { editor.reject(); });
    page->insertRule();
    EXPECT_EQ(tables().gridSubject.ruleRowCount(), 4);
}

TEST_F(SpamSettingsDialogTest, DeleteDownToThePlaceholderAndAgainAndByTheTablesKey)
{
    start();
    RuleTablePage *page = dialog->headerPage();
    // Deleting row 2 of three header rules leaves two. No confirmation is asked anywhere in this
    // test, as its last check proves.
    select(page, 2);
    page->deleteRule();
    EXPECT_EQ(count(page), "2");
    EXPECT_EQ(column(tables().gridHeader, HeaderColumn::Matches),
              (QList<QByteArray>{"X-Mailer: Floodgate", "does not match Reply-to"}));
    // The table's own Delete key.
    select(page, 1);
    // The Delete key sent to the view must act like deleteRule.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(page->view(), &del);
    EXPECT_EQ(count(page), "1");
    // Deleting the last rule leaves the placeholder row with no mark, and the count stays 1.
    page->deleteRule();
    EXPECT_EQ(count(page), "1");
    EXPECT_TRUE(tables().gridHeader.holdsOnlyPlaceholder());
    EXPECT_EQ(tables().gridHeader.image(1), kNoMark);
    // A further delete on a placeholder-only table leaves it equal to a fresh Header table.
    page->deleteRule();
    EXPECT_EQ(tables().gridHeader, RuleTable(RuleTableKind::Header));
    EXPECT_TRUE(prompter.shown().isEmpty()) << "no confirmation";
}

TEST_F(SpamSettingsDialogTest, TypedHitCountsMustBeDigitsAlone)
{
    start();
    RuleTableModel *model = dialog->subjectPage()->model();
    // Model row 0 is table row 1.
    const QModelIndex hits = model->index(0, SubjectColumn::Hits);
    // Leading zeros are kept as typed.
    EXPECT_TRUE(model->setData(hits, QStringLiteral("007"), Qt::EditRole));
    EXPECT_EQ(tables().gridSubject.cell(1, SubjectColumn::Hits), "007");
    // In turn a sign, an underscore, an empty value, a leading space and a letter; each must be
    // refused and leave "007" in place.
    for (const char *bad : {"-1", "1_0", "", " 1", "1a"}) {
        EXPECT_FALSE(model->setData(hits, QString::fromLatin1(bad), Qt::EditRole)) << bad;
        EXPECT_EQ(tables().gridSubject.cell(1, SubjectColumn::Hits), "007") << bad;
    }
    // Only the allowed columns take typing.
    EXPECT_TRUE(model->flags(model->index(0, SubjectColumn::Matches)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, SubjectColumn::What)) & Qt::ItemIsEditable);
    RuleTableModel *header = dialog->headerPage()->model();
    // Header Matches cells take no typing, so setData fails even for plain text.
    EXPECT_FALSE(header->setData(header->index(0, HeaderColumn::Matches), QStringLiteral("x"), Qt::EditRole));
}

TEST_F(SpamSettingsDialogTest, TableKeysCopyPasteIntoEditableCellsAndEnterMovesOn)
{
    start();
    RuleTableView *view = dialog->subjectPage()->view();
    RuleTableModel *model = dialog->subjectPage()->model();
    auto press = [view](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(view, &event);
    };
    // Copies from model row 1, table row 2, and pastes into model row 0's Matches cell.
    view->setCurrentIndex(model->index(1, SubjectColumn::Matches));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "make money");
    view->setCurrentIndex(model->index(0, SubjectColumn::Matches));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tables().gridSubject.cell(1, SubjectColumn::Matches), "make money");
    // A paste into the What column is ignored.
    view->setCurrentIndex(model->index(0, SubjectColumn::What));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(tables().gridSubject.cell(1, SubjectColumn::What), "Contains (whole word)") << "not an editable cell";
    // Cutting a hit count would leave it empty, which a count may not be.
    view->setCurrentIndex(model->index(0, SubjectColumn::Hits));
    press(Qt::Key_X, Qt::ControlModifier);
    // The cut copies "12" to the clipboard but leaves the cell as it was.
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_EQ(tables().gridSubject.cell(1, SubjectColumn::Hits), "12");

    // Return moves one column to the right: Case goes to Delete. The next two presses go to Hits
    // and then on to column 0 of the next row.
    view->setCurrentIndex(model->index(0, SubjectColumn::Case));
    press(Qt::Key_Return);
    EXPECT_EQ(view->currentIndex(), model->index(0, SubjectColumn::Delete));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(view->currentIndex(), model->index(1, 0)) << "on to the next row";
}

TEST_F(SpamSettingsDialogTest, MatchesCellsBoldWhenDeletingBlueWhenQuestioningHitsRightAligned)
{
    start();
    RuleTableModel *model = dialog->subjectPage()->model();
    // Model row 0 is a deleting rule, so its Matches text is bold. Row 3 does not delete, so it is
    // blue with no font set.
    EXPECT_TRUE(model->index(0, SubjectColumn::Matches).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->index(0, SubjectColumn::Matches).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(model->index(3, SubjectColumn::Matches).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::blue));
    EXPECT_FALSE(model->index(3, SubjectColumn::Matches).data(Qt::FontRole).isValid());
    EXPECT_EQ(model->index(0, SubjectColumn::Hits).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              int(Qt::AlignRight));
    // The image column paints the rule's mark as an icon.
    EXPECT_FALSE(model->index(0, SubjectColumn::Image).data(Qt::DecorationRole).value<QIcon>().isNull());
    RuleTableModel *whiteList = dialog->whiteListPage()->model();
    EXPECT_TRUE(whiteList->index(0, WhiteListColumn::Matches).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(whiteList->index(0, WhiteListColumn::Image).data(Qt::DecorationRole).value<QIcon>().isNull());
    // The white list keeps its image number in a hidden column.
    EXPECT_TRUE(dialog->whiteListPage()->view()->isColumnHidden(WhiteListColumn::ImageNumber));
}

TEST_F(SpamSettingsDialogTest, HeadingClicksSortOnlyTheAllowedColumns)
{
    start();
    // The cases run in order on the same tables, so each expected order builds on the sort left by
    // the cases before it.
    struct Case
    {
        RuleTablePage *page;
        int column;
        int clicks;
        int checked; // the column whose order is compared
        QList<QByteArray> expected;
    };
    // The sample subject order unchanged. The first case clicks What and expects this, so that
    // heading does not sort.
    const QList<QByteArray> subjectOrder{"free", "make money", "ADV:", "", ""};
    const Case cases[] = {
        {dialog->subjectPage(), SubjectColumn::What, 1, SubjectColumn::Matches, subjectOrder},
        {dialog->subjectPage(), SubjectColumn::Hits, 1, SubjectColumn::Hits, {"0", "1", "3", "7", "12"}},
        {dialog->subjectPage(), SubjectColumn::Hits, 1, SubjectColumn::Hits, {"12", "7", "3", "1", "0"}},
        {dialog->subjectPage(), SubjectColumn::Matches, 1, SubjectColumn::Matches, {"", "", "ADV:", "free", "make money"}},
        {dialog->senderPage(), SenderColumn::Condition, 1, SenderColumn::Matches, {".CN", "", "winner"}},
        {dialog->senderPage(), SenderColumn::Matches, 2, SenderColumn::Matches, {"winner", ".CN", ""}},
        {dialog->headerPage(), HeaderColumn::Case, 1, HeaderColumn::Hits, {"2", "0", "4"}},
        {dialog->whiteListPage(), WhiteListColumn::What, 1, WhiteListColumn::What,
         {"Domain name", "E-mail address", "Subject:"}},
        {dialog->whiteListPage(), WhiteListColumn::Condition, 1, WhiteListColumn::What,
         {"Domain name", "E-mail address", "Subject:"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        for (int i = 0; i < c.clicks; ++i)
            Q_EMIT c.page->view()->horizontalHeader()->sectionClicked(c.column);
        EXPECT_EQ(column(c.page->table(), c.checked), c.expected);
    }
    // The pictures travel with their rows.
    EXPECT_EQ(tables().gridExcept.image(1), kFirstFriendImage);
    EXPECT_EQ(tables().gridExcept.cell(1, WhiteListColumn::ImageNumber), "3");
}

TEST_F(SpamSettingsDialogTest, OkRemovesNeighbouringDuplicatesOnlyAndSaves)
{
    start();
    // Two neighbouring "twice" rows, and two "apart" rows with "between" between them.
    appendRule(tables().gridSubject, {"", "Contains", "twice", "No", "Yes", "0"});
    appendRule(tables().gridSubject, {"", "Contains", "twice", "No", "Yes", "0"});
    appendRule(tables().gridSubject, {"", "Contains", "apart", "No", "Yes", "0"});
    appendRule(tables().gridSubject, {"", "Contains", "between", "No", "Yes", "0"});
    appendRule(tables().gridSubject, {"", "Contains", "apart", "No", "Yes", "0"});
    // These two white list rows differ only in their hidden image number.
    appendRule(tables().gridExcept, {"E-mail address", "Equals", "x@y", "No", "0", "", "4"});
    appendRule(tables().gridExcept, {"E-mail address", "Equals", "x@y", "No", "0", "", "5"});
    dialog->show();
    // OK drops only the second "twice". Both "apart" rows stay, because they are not neighbours.
    dialog->accept();

    const QList<QByteArray> expected{"free", "make money", "ADV:", "", "", "twice", "apart", "between", "apart"};
    EXPECT_EQ(column(tables().gridSubject, SubjectColumn::Matches), expected);
    // The white list rows that differ only in image number count as duplicates, so one is removed.
    EXPECT_EQ(tables().gridExcept.ruleRowCount(), 4) << "the hidden image number takes no part";
    const RuleTables saved = savedTables();
    EXPECT_EQ(column(saved.gridSubject, SubjectColumn::Matches), expected);
    EXPECT_EQ(saved, tables());
    // The subject file on disk is rewritten, and only its opening bytes are checked.
    EXPECT_TRUE(home.read("subj.lst").startsWith("6,10\r\ncw 0,"));
}

TEST_F(SpamSettingsDialogTest, CancelRestoresTheLastSavedStateAfterEveryKindOfChange)
{
    start();
    // Snapshots of the state last loaded, taken before any change.
    const RuleTables before = tables();
    const SpamOptions optionsBefore = options();
    dialog->show();
    {
        ModalAnswerer<SubjectRuleDialog> answer(subjectRule(QStringLiteral("inserted")));
        dialog->subjectPage()->insertRule();
    }
    {
        ModalAnswerer<SubjectRuleDialog> answer(subjectRule(QStringLiteral("edited")));
        select(dialog->subjectPage(), 2);
        dialog->subjectPage()->editRule();
    }
    select(dialog->senderPage(), 1);
    dialog->senderPage()->deleteRule();
    // Sorting the white list by Hits also counts as a change that Cancel must undo.
    Q_EMIT dialog->whiteListPage()->view()->horizontalHeader()->sectionClicked(WhiteListColumn::Hits);
    prompter.setNextConfirmation(true);
    // The confirmed reset sets the unknown count to "0" in memory.
    dialog->validDomainsPage()->counter()->btReset()->click();
    dialog->sizePage()->cbLarger()->click();
    // Makes sure the changes took effect, since otherwise the restore checks below would prove
    // nothing.
    ASSERT_NE(tables(), before);
    ASSERT_EQ(options().unknownCount, "0");

    // Cancel must restore the tables, the options, the count label, the counter label and the size
    // check box.
    dialog->reject();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(options(), optionsBefore);
    EXPECT_EQ(count(dialog->subjectPage()), "5");
    EXPECT_EQ(dialog->validDomainsPage()->counter()->counterLabel()->text(), "17");
    EXPECT_FALSE(dialog->sizePage()->cbLarger()->isChecked());

    // An import saves everything at once, so Cancel returns to the state right after it.
    dialog->show();
    select(dialog->subjectPage(), 1);
    // This delete comes before the import, so the import's save includes it: "free" is missing
    // afterwards.
    dialog->subjectPage()->deleteRule();
    {
        ModalAnswerer<ImportDialog> answer([](ImportDialog &import) {
            import.box()->setPlainText(QStringLiteral("cash\ncash\n\nlottery\ncash"));
            import.accept();
        });
        dialog->subjectPage()->importRules();
    }
    const RuleTables afterImport = tables();
    EXPECT_EQ(column(afterImport.gridSubject, SubjectColumn::Matches),
              (QList<QByteArray>{"make money", "ADV:", "", "", "cash", "lottery", "cash"}));
    select(dialog->subjectPage(), 1);
    // A delete made after the import is undone by Cancel, back to the imported state, which is
    // also what is on disk.
    dialog->subjectPage()->deleteRule();
    dialog->reject();
    EXPECT_EQ(tables(), afterImport);
    EXPECT_EQ(savedTables(), afterImport);
}

TEST_F(SpamSettingsDialogTest, ACancelledImportStillSaves)
{
    start();
    select(dialog->subjectPage(), 1);
    dialog->subjectPage()->deleteRule();
    // Even a rejected import saves the tables, with the earlier delete, so four subject rules
    // reach disk.
    ModalAnswerer<ImportDialog> answer([](ImportDialog &import) { import.reject(); });
    dialog->whiteListPage()->importRules();
    EXPECT_EQ(answer.count(), 1);
    EXPECT_EQ(savedTables().gridSubject.ruleRowCount(), 4);
}

TEST_F(SpamSettingsDialogTest, TheCloseBoxNeitherSavesNorReloads)
{
    start();
    const QByteArray file = home.read("subj.lst");
    dialog->show();
    select(dialog->subjectPage(), 1);
    dialog->subjectPage()->deleteRule();
    // Closing only hides the dialog: the delete stays in memory and the file keeps its old bytes.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(tables().gridSubject.ruleRowCount(), 4);
    EXPECT_EQ(home.read("subj.lst"), file);
}

TEST_F(SpamSettingsDialogTest, EditWithNothingSelectedSaysSoTheSenderPageAsAPlainMessage)
{
    start(false);
    dialog->subjectPage()->editRule();
    // Only the placeholder row is selected here, and it counts as nothing selected.
    select(dialog->senderPage(), 1); // the empty placeholder row
    dialog->senderPage()->editRule();
    // Both prompts have the same text, but the subject page shows it as an error and the sender
    // page as information.
    ASSERT_EQ(prompter.shown().size(), 2);
    EXPECT_EQ(prompter.shown()[0].kind, UserPrompter::Kind::Error);
    EXPECT_EQ(prompter.shown()[0].text, "Error: nothing selected to edit");
    EXPECT_EQ(prompter.shown()[1].kind, UserPrompter::Kind::Information);
    EXPECT_EQ(prompter.shown()[1].text, "Error: nothing selected to edit");
}

TEST_F(SpamSettingsDialogTest, MoveArrowsSwapRowsAndKeepTheRuleSelected)
{
    start();
    RuleTablePage *page = dialog->senderPage();
    select(page, 2);
    // Up swaps row 2 with row 1, and the selection follows the moved rule. A second Up at the top
    // leaves it at row 1.
    page->btUp()->click();
    EXPECT_EQ(column(tables().gridFrom, SenderColumn::What),
              (QList<QByteArray>{"E-mail address", "Domain name", "Real name"}));
    EXPECT_EQ(page->view()->currentRuleRow(), 1);
    page->btUp()->click();
    EXPECT_EQ(page->view()->currentRuleRow(), 1);
    select(page, 3);
    // Down on the last row changes nothing, so "Real name" stays last.
    page->btDown()->click();
    EXPECT_EQ(column(tables().gridFrom, SenderColumn::What).last(), "Real name");
    EXPECT_EQ(page->btUp()->toolTip(), "Move item up one row");
    EXPECT_EQ(page->btDown()->toolTip(), "Move item down one row");
}

TEST_F(SpamSettingsDialogTest, BlacklistSaveRebuildsTheListAndTheFile)
{
    start();
    dialog->show();
    BlackListPage *page = dialog->blackListPage();
    EXPECT_EQ(page->countLabel()->text(), "4");
    EXPECT_TRUE(page->editor()->isReadOnly());
    EXPECT_FALSE(page->btSave()->isEnabled());
    page->btEdit()->click();
    EXPECT_FALSE(page->editor()->isReadOnly());
    EXPECT_TRUE(page->btSave()->isEnabled() && page->btCancel()->isEnabled());
    // Mixes a case-only duplicate, three address-like lines, a line with trailing spaces and an
    // unsorted last line.
    page->editor()->setPlainText(QStringLiteral("Spam.example\nspam.EXAMPLE\n123@x.example\n@x.example\n"
                                                "1_2@y.example\nsales@z.example\nz.example  \nlast.example"));
    page->btSave()->click();

    // Saving sorts without regard to case, trims the trailing spaces and keeps the first spelling
    // of a case-only duplicate. It drops the three address-like lines and writes CRLF line ends.
    EXPECT_EQ(home.read("known.lst"), "last.example\r\nsales@z.example\r\nSpam.example\r\nz.example\r\n");
    EXPECT_EQ(sample->knownList.entries(),
              (QList<QByteArray>{"last.example", "sales@z.example", "Spam.example", "z.example"}));
    // An address at the domain is found despite the different case of the stored entry.
    EXPECT_TRUE(sample->knownList.isInKnownList("anyone@spam.example").has_value());
    EXPECT_EQ(page->countLabel()->text(), "4");
    EXPECT_TRUE(page->editor()->isReadOnly());
    EXPECT_FALSE(page->btSave()->isEnabled());
    EXPECT_TRUE(page->notice()->isHidden());

    // Cancel drops the edits and reloads the file.
    page->btEdit()->click();
    page->editor()->setPlainText(QStringLiteral("gone.example\n"));
    page->btCancel()->click();
    // Cancel reloads the file, so the editor shows the saved entries with LF line ends.
    EXPECT_EQ(page->editor()->toPlainText(), "last.example\nsales@z.example\nSpam.example\nz.example\n");
    EXPECT_EQ(home.read("known.lst"), "last.example\r\nsales@z.example\r\nSpam.example\r\nz.example\r\n");

    // OK while editing saves the list too.
    page->btEdit()->click();
    page->editor()->setPlainText(QStringLiteral("only.example\n"));
    // OK while editing saves the editor's text as the new list.
    dialog->accept();
    EXPECT_EQ(home.read("known.lst"), "only.example\r\n");
}

TEST_F(SpamSettingsDialogTest, AMissingBlacklistFileIsShownAndCannotBeEdited)
{
    // start(false) comes with no blacklist file, so the notice shows, the edit buttons hide and
    // the count is 0.
    start(false);
    dialog->show();
    BlackListPage *page = dialog->blackListPage();
    EXPECT_EQ(page->notice()->text(), "Could not locate the known spammer blacklist!");
    EXPECT_FALSE(page->notice()->isHidden());
    EXPECT_TRUE(page->btEdit()->isHidden());
    EXPECT_TRUE(page->btSave()->isHidden());
    EXPECT_TRUE(page->btCancel()->isHidden());
    EXPECT_EQ(page->countLabel()->text(), "0");
}

TEST_F(SpamSettingsDialogTest, CountersResetOnlyAfterYes)
{
    start();
    CounterPanel *unknown = dialog->validDomainsPage()->counter();
    CounterPanel *ascii = dialog->nonEnglishPage()->counter();
    // A No leaves the count at "17". Only a Yes resets it, and only in memory.
    prompter.setNextConfirmation(false);
    unknown->btReset()->click();
    EXPECT_EQ(options().unknownCount, "17");
    prompter.setNextConfirmation(true);
    unknown->btReset()->click();
    EXPECT_EQ(options().unknownCount, "0");
    EXPECT_EQ(unknown->counterLabel()->text(), "0");
    prompter.setNextConfirmation(true);
    ascii->btReset()->click();
    EXPECT_EQ(options().asciiCount, "0");
    EXPECT_EQ(prompter.texts(), (QStringList{"Really clear out unknown count?", "Really clear out unknown count?",
                                             "Really clear out Non-English count?"}));
    EXPECT_EQ(savedOptions().unknownCount, "17") << "a reset waits for the next save";
}

TEST_F(SpamSettingsDialogTest, SensitivityIsStoredAtOnceOnOkOnly)
{
    start();
    // Another section is written into the ini file to check that storing the range keeps the keys
    // around it.
    home.write("tarnwell.ini", "[Ascii]\r\nRange=1\r\n[Other]\r\nKept=yes\r\n");
    {
        ModalAnswerer<SensitivityDialog> answer([](SensitivityDialog &sensitivity) {
            // The dialog starts from the Range value in the file.
            EXPECT_EQ(sensitivity.cbRange()->currentIndex(), 1);
            sensitivity.cbRange()->setCurrentIndex(3);
            // Rejecting must leave the stored range at 1.
            sensitivity.reject();
        });
        dialog->nonEnglishPage()->btSensitivity()->click();
    }
    EXPECT_EQ(savedOptions().asciiRange, 1);
    {
        ModalAnswerer<SensitivityDialog> answer([](SensitivityDialog &sensitivity) {
            sensitivity.cbRange()->setCurrentIndex(2);
            sensitivity.accept();
        });
        dialog->nonEnglishPage()->btSensitivity()->click();
    }
    EXPECT_EQ(options().asciiRange, 2);
    // Accepting writes the new range at once, changing only the Range line of the ini file.
    EXPECT_EQ(home.read("tarnwell.ini"), "[Ascii]\r\nRange=2\r\n[Other]\r\nKept=yes\r\n");
}

TEST_F(SpamSettingsDialogTest, PanelsAndEnablingFollowTheirBoxes)
{
    start();
    dialog->show();
    SizePage *size = dialog->sizePage();
    // The limit spinner is disabled until its box is ticked. The tick also sets smallerOn in
    // options at once.
    EXPECT_FALSE(size->nSmaller()->isEnabled());
    size->cbSmaller()->click();
    EXPECT_TRUE(size->nSmaller()->isEnabled());
    EXPECT_TRUE(size->smallerMark()->isEnabled());
    EXPECT_TRUE(options().smallerOn);
    // The spinners wrap around at the ends of their ranges.
    size->nSmaller()->setValue(100000);
    size->nSmaller()->stepBy(1);
    EXPECT_EQ(options().smallerLimit, 0);
    size->nLarger()->setValue(0);
    size->nLarger()->stepBy(-1);
    EXPECT_EQ(size->nLarger()->value(), 99999999);
    EXPECT_EQ(size->nLarger()->singleStep(), 100);

    ValidDomainsPage *valid = dialog->validDomainsPage();
    EXPECT_FALSE(valid->panel()->isHidden());
    // Unticking a page's box hides its panel and clears the option.
    valid->cbValid()->click();
    EXPECT_TRUE(valid->panel()->isHidden());
    EXPECT_FALSE(options().validDomains);
    NonEnglishPage *ascii = dialog->nonEnglishPage();
    ascii->cbAscii()->click();
    EXPECT_TRUE(ascii->panel()->isHidden());
    SpellingPage *spelling = dialog->spellingPage();
    spelling->cbSpell()->click();
    EXPECT_TRUE(spelling->panel()->isHidden());
    // The second click ticks spelling again so that its count and mark can be set.
    spelling->cbSpell()->click();
    spelling->cbSpellCount()->setCurrentIndex(2);
    spelling->numberMark()->setDeletes(false);
    dialog->cbWhite()->click();
    EXPECT_EQ(options().spellCount, 2);
    EXPECT_FALSE(options().endsNumberDeletes);
    EXPECT_TRUE(options().whiteListOnly);

    // OK writes the options, which must then match the ones in memory.
    dialog->accept();
    const SpamOptions saved = savedOptions();
    EXPECT_EQ(saved, options());
}

TEST_F(SpamSettingsDialogTest, HelpWithoutAGuideGivesTheNoHelpMessage)
{
    start();
    // A help desk over a guide path that holds no file. With it alive, help shows only the no-help
    // text, as an error.
    HelpDesk desk(UserGuide(home.file(QStringLiteral("no-guide"))), prompter);
    dialog->help();
    EXPECT_EQ(prompter.texts(), QStringList{noHelpText()});
    EXPECT_EQ(prompter.shown().first().kind, UserPrompter::Kind::Error);
}

TEST_F(SpamSettingsDialogTest, ColumnWidthsAreStoredPerTable)
{
    start();
    dialog->show();
    // The width of the sender Matches column is stored on OK under the "Sender" group as "col3".
    dialog->senderPage()->view()->horizontalHeader()->resizeSection(SenderColumn::Matches, 222);
    dialog->accept();
    EXPECT_EQ(sample->settings->integer(QStringLiteral("Sender"), QStringLiteral("col3"), 0), 222);
    // A second dialog built from the same parts must restore the stored width of 222.
    TfrmOptionsMain again(sample->parts(prompter));
    EXPECT_EQ(again.senderPage()->view()->horizontalHeader()->sectionSize(SenderColumn::Matches), 222);
}

} // namespace

} // namespace tarnwell::test
