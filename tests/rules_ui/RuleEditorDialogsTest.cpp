/*
 * Drives each rule editor dialog of the spam settings through the shared fixture. A ModalAnswerer
 * for a dialog type is armed with a callback that runs on that dialog. A page action (insertRule,
 * editRule or importRules) then opens the dialog, and the test checks the row written back into
 * the rule tables and the texts the prompter showed. After start(false) the tables hold only their
 * placeholder row, so a first insert lands in row 1; start() brings rows that can be selected and
 * edited. Answerers are placed in their own blocks wherever a later step opens the same dialog
 * type again.
 */
#include "SpamSettingsFixture.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "rules_ui/CountrySuffixDialog.h"
#include "rules_ui/DialogParts.h"
#include "rules_ui/HeaderRuleDialog.h"
#include "rules_ui/ImportDialog.h"
#include "rules_ui/SenderRuleDialog.h"
#include "rules_ui/SubjectRuleDialog.h"
#include "rules_ui/WhiteListRuleDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace tarnwell::test {

namespace {

class RuleEditorDialogsTest : public SpamSettingsFixture
{
protected:
    // Picks the entry of a code in the country picker and confirms it.
    static auto pickCountry(const QString &code)
    {
        return [code](CountrySuffixDialog &picker) {
            // An ASSERT failure inside the callback returns from the callback only, which leaves
            // the picker unaccepted.
            const QList<QTreeWidgetItem *> found = picker.list()->findItems(code, Qt::MatchExactly, 0);
            ASSERT_FALSE(found.isEmpty());
            picker.list()->setCurrentItem(found.first());
            picker.accept();
        };
    }

    static bool focusIn(QDialog &dialog, QWidget *field)
    {
        QWidget *focus = dialog.focusWidget();
        // True when the focus is on the field itself or on a widget inside it, such as the line
        // edit of an editable combo box. Null focus yields false.
        return focus == field || (focus && field->isAncestorOf(focus));
    }
};

TEST_F(RuleEditorDialogsTest, SubjectEditorRefusesABlankTextButTakesIsBlankOrEmpty)
{
    start(false);
    // Captured by reference and set inside the callback, then read after insertRule returns.
    bool refused = false;
    ModalAnswerer<SubjectRuleDialog> answer([&](SubjectRuleDialog &editor) {
        EXPECT_EQ(editor.windowTitle(), "Subject line options");
        EXPECT_EQ(editor.cbWhat()->count(), 8);
        EXPECT_EQ(editor.edMatches()->count(), 44);
        // Two spaces only: text that is blank after trimming must be refused.
        editor.edMatches()->setEditText(QStringLiteral("  "));
        editor.accept();
        // A refused accept must leave the editor open and put the focus back on the text box. Both
        // are checked before the kind is changed.
        refused = editor.isVisible() && focusIn(editor, editor.edMatches());
        // "Is blank or empty" hides the text box and the case box, and takes the blank text.
        editor.cbWhat()->setCurrentIndex(5);
        EXPECT_TRUE(editor.edMatches()->isHidden());
        EXPECT_TRUE(editor.cbCase()->isHidden());
        // A rule that does not delete gives "No" in the Delete cell and the question-mark image.
        editor.markChoice()->setDeletes(false);
        editor.accept();
    });
    dialog->subjectPage()->insertRule();
    EXPECT_TRUE(refused);
    EXPECT_EQ(prompter.texts(), QStringList{"The subject line cannot be blank"});
    // The blank text is stored as an empty Matches cell, not as the two spaces typed.
    EXPECT_EQ(row(tables().gridSubject, 1), (QList<QByteArray>{"", "Is blank", "", "No", "No", "0"}));
    EXPECT_EQ(tables().gridSubject.image(1), kQuestionMark);
}

TEST_F(RuleEditorDialogsTest, SenderRuleSwitchedToAllNumericStoresNoText)
{
    start(false);
    ModalAnswerer<SenderRuleDialog> answer([](SenderRuleDialog &editor) {
        EXPECT_EQ(editor.cbField()->currentText(), "Domain name"); // the insert defaults
        EXPECT_EQ(editor.cbWhat()->currentIndex(), 2);
        EXPECT_FALSE(editor.btCountry()->isHidden());
        EXPECT_EQ(editor.edMatches()->count(), 54);
        // Picks field 0 and types text, then switches to kind 7, which hides the text box. The
        // stored row must drop the text typed before the switch.
        editor.cbField()->setCurrentIndex(0);
        editor.cbWhat()->setCurrentIndex(0);
        editor.edMatches()->setEditText(QStringLiteral("sales"));
        editor.cbWhat()->setCurrentIndex(7);
        EXPECT_TRUE(editor.edMatches()->isHidden());
        editor.accept();
    });
    dialog->senderPage()->insertRule();
    // Field index 0 is stored as "E-mail address", and the Matches cell stays empty.
    EXPECT_EQ(row(tables().gridFrom, 1), (QList<QByteArray>{"", "E-mail address", "All numeric", "", "Yes", "0"}));
}

TEST_F(RuleEditorDialogsTest, RealNameSenderRuleRoundTripsThroughEdit)
{
    start();
    select(dialog->senderPage(), 3);
    // A hit count of 8 set before the edit must survive the edit, as the last cell of the stored
    // row shows.
    tables().gridFrom.setCell(3, SenderColumn::Hits, "8");
    ModalAnswerer<SenderRuleDialog> answer([](SenderRuleDialog &editor) {
        EXPECT_EQ(editor.cbField()->currentText(), "Real name");
        EXPECT_EQ(editor.cbWhat()->currentText(), "Contains");
        EXPECT_EQ(editor.edMatches()->currentText(), "winner");
        EXPECT_FALSE(editor.markChoice()->deletes());
        EXPECT_TRUE(editor.btCountry()->isHidden()) << "not offered when editing";
        // The padded text must be stored trimmed, as "prize".
        editor.edMatches()->setEditText(QStringLiteral(" prize "));
        editor.accept();
    });
    dialog->senderPage()->editRule();
    EXPECT_EQ(row(tables().gridFrom, 3), (QList<QByteArray>{"", "Real name", "Contains", "prize", "No", "8"}));
}

TEST_F(RuleEditorDialogsTest, BlockingChinaFromTheSenderAndHeaderEditors)
{
    start(false);
    // Declared outside both editor blocks, so this one answerer serves both picker openings, which
    // the count of 2 confirms.
    ModalAnswerer<CountrySuffixDialog> picker(pickCountry(QStringLiteral("CN")));
    {
        ModalAnswerer<SenderRuleDialog> answer([](SenderRuleDialog &editor) {
            // Picking a country sets the label to the country's name. The stored sender rule
            // becomes a "Domain name" "Ends with" rule on the dotted suffix ".CN".
            editor.cbWhat()->setCurrentIndex(8);
            editor.btCountry()->click();
            EXPECT_EQ(editor.lblCountry()->text(), "China");
            editor.accept();
        });
        dialog->senderPage()->insertRule();
    }
    EXPECT_EQ(row(tables().gridFrom, 1), (QList<QByteArray>{"", "Domain name", "Ends with", ".CN", "Yes", "0"}));
    {
        ModalAnswerer<HeaderRuleDialog> answer([](HeaderRuleDialog &editor) {
            EXPECT_EQ(editor.edMatches()->currentText(), "X-1"); // the insert defaults
            EXPECT_EQ(editor.edMatches()->count(), 16);
            // Picks another kind and ticks the case box first. The country button must switch the
            // kind back to header text and clear the case box.
            editor.kindButton(HeaderRule::Kind::SenderEqualsTo)->click();
            editor.cbCase()->setChecked(true);
            editor.btCountry()->click();
            EXPECT_TRUE(editor.kindButton(HeaderRule::Kind::HeaderText)->isChecked());
            EXPECT_FALSE(editor.cbCase()->isChecked());
            EXPECT_EQ(editor.lblCountry()->text(), "China");
            editor.accept();
        });
        dialog->headerPage()->insertRule();
    }
    EXPECT_EQ(picker.count(), 2);
    // The header row has no field column: condition, suffix, case "No", delete "Yes", hits "0".
    EXPECT_EQ(row(tables().gridHeader, 1), (QList<QByteArray>{"", "Ends with", ".CN", "No", "Yes", "0"}));
}

TEST_F(RuleEditorDialogsTest, CountryPickerListsEveryEntryAndCancelChangesNothing)
{
    start(false);
    CountrySuffixDialog picker;
    EXPECT_EQ(picker.windowTitle(), "Internet WWW Country Suffixes");
    EXPECT_EQ(picker.list()->topLevelItemCount(), 243);
    // The picker starts with its first entry current.
    EXPECT_EQ(picker.list()->currentItem()->text(1), "Afghanistan");
    // Rejecting the picker must leave the editor's kind at the default index 2 and its country
    // label empty.
    ModalAnswerer<CountrySuffixDialog> cancel([](CountrySuffixDialog &dialog) { dialog.reject(); });
    ModalAnswerer<SenderRuleDialog> answer([](SenderRuleDialog &editor) {
        editor.btCountry()->click();
        EXPECT_EQ(editor.cbWhat()->currentIndex(), 2);
        EXPECT_TRUE(editor.lblCountry()->text().isEmpty());
        editor.reject();
    });
    dialog->senderPage()->insertRule();
    EXPECT_EQ(cancel.count(), 1);
    // Rejecting the editor must leave the table holding only its placeholder row.
    EXPECT_TRUE(tables().gridFrom.holdsOnlyPlaceholder());
}

TEST_F(RuleEditorDialogsTest, OwnAddressRuleForSlotThreeRoundTripsWithOneTail)
{
    start(false);
    {
        ModalAnswerer<HeaderRuleDialog> answer([](HeaderRuleDialog &editor) {
            // Entries are numbered by mailbox slot and the second entry is slot 3, so a position
            // in the combo box is not a slot number.
            ASSERT_EQ(editor.cbMailbox()->count(), 2);
            EXPECT_EQ(editor.cbMailbox()->itemText(0), "1) ann - server pop.example.com");
            EXPECT_EQ(editor.cbMailbox()->itemText(1), "3) me - server mail.example.org");
            editor.kindButton(HeaderRule::Kind::OwnAddressMissing)->click();
            EXPECT_TRUE(editor.cbWhat()->isHidden());
            EXPECT_FALSE(editor.edTo()->isHidden());
            editor.accept();
            // Accepting with an empty To box is refused and adds the single prompter message
            // checked below.
            EXPECT_TRUE(editor.isVisible()) << "an empty To box is refused";
            editor.edTo()->setText(QStringLiteral("me"));
            // Index 1 is slot 3, so the stored Matches cell is the To text followed by " - MailBox
            // #3", one tail and no more.
            editor.cbMailbox()->setCurrentIndex(1);
            editor.accept();
        });
        dialog->headerPage()->insertRule();
    }
    EXPECT_EQ(prompter.texts(), QStringList{"The TO field cannot be blank"});
    EXPECT_EQ(row(tables().gridHeader, 1),
              (QList<QByteArray>{"", "To does not contain", "me - MailBox #3", "No", "Yes", "0"}));

    select(dialog->headerPage(), 1);
    ModalAnswerer<HeaderRuleDialog> answer([](HeaderRuleDialog &editor) {
        EXPECT_TRUE(editor.kindButton(HeaderRule::Kind::OwnAddressMissing)->isChecked());
        EXPECT_EQ(editor.edTo()->text(), "me");
        EXPECT_EQ(editor.cbMailbox()->currentText(), "3) me - server mail.example.org");
        // Editing must parse the cell back into To text and mailbox, and leave the header text box
        // empty.
        EXPECT_TRUE(editor.edMatches()->currentText().isEmpty());
        editor.accept();
    });
    dialog->headerPage()->editRule();
    EXPECT_EQ(answer.count(), 1);
    EXPECT_EQ(tables().gridHeader.cell(1, HeaderColumn::Matches), "me - MailBox #3");
}

TEST_F(RuleEditorDialogsTest, AnOwnAddressRuleOfASlotWithoutMailboxKeepsItsSlot)
{
    start(false);
    // Slot 5 has no entry in the mailbox list, so the editor shows no current entry (-1).
    // Accepting must keep the original tail and the hit count of 2.
    appendRule(tables().gridHeader, {"", "To does not contain", "old@example.org - MailBox #5", "No", "Yes", "2"});
    // Reload makes the page show the row appended directly into the tables.
    dialog->headerPage()->reload();
    select(dialog->headerPage(), 1);
    ModalAnswerer<HeaderRuleDialog> answer([](HeaderRuleDialog &editor) {
        EXPECT_EQ(editor.cbMailbox()->currentIndex(), -1);
        editor.accept();
    });
    dialog->headerPage()->editRule();
    EXPECT_EQ(answer.count(), 1);
    EXPECT_EQ(row(tables().gridHeader, 1),
              (QList<QByteArray>{"", "To does not contain", "old@example.org - MailBox #5", "No", "Yes", "2"}));
}

TEST_F(RuleEditorDialogsTest, ADoubleClickOnARowOpensItsEditor)
{
    start();
    RuleTableView *view = dialog->subjectPage()->view();
    ModalAnswerer<SubjectRuleDialog> answer([](SubjectRuleDialog &editor) {
        EXPECT_EQ(editor.edMatches()->currentText(), "ADV:");
        editor.reject();
    });
    // Emitting doubleClicked stands in for the mouse. Model row 2 is table row 3, which holds
    // "ADV:" in the sample rules.
    Q_EMIT view->doubleClicked(view->model()->index(2, SubjectColumn::Matches));
    EXPECT_EQ(answer.count(), 1);
}

TEST_F(RuleEditorDialogsTest, HeaderKindsShowOnlyTheirControlsAndCheckTheirTexts)
{
    start(false);
    ModalAnswerer<HeaderRuleDialog> answer([](HeaderRuleDialog &editor) {
        // An empty header text is refused first, and the editor stays visible.
        editor.edMatches()->setEditText(QString());
        editor.accept();
        EXPECT_TRUE(editor.isVisible());
        // The Reply-to mismatch kind needs no text, so both text boxes hide. It is stored as
        // "Sender" with "does not match Reply-to".
        editor.kindButton(HeaderRule::Kind::ReplyToMismatch)->click();
        EXPECT_TRUE(editor.edMatches()->isHidden());
        EXPECT_TRUE(editor.edTo()->isHidden());
        editor.markChoice()->setDeletes(false);
        editor.accept();
    });
    dialog->headerPage()->insertRule();
    EXPECT_EQ(prompter.texts(), QStringList{"The header text cannot be blank"});
    EXPECT_EQ(row(tables().gridHeader, 1),
              (QList<QByteArray>{"", "Sender", "does not match Reply-to", "No", "No", "0"}));
}

TEST_F(RuleEditorDialogsTest, WhiteListRowWithAnEmptyImageCellGetsImageThree)
{
    start();
    // Clears the hidden image number. The editor then falls back to picture row 0, and accepting
    // writes "3" and kFirstFriendImage.
    tables().gridExcept.setCell(2, WhiteListColumn::ImageNumber, "");
    select(dialog->whiteListPage(), 2);
    ModalAnswerer<WhiteListRuleDialog> answer([](WhiteListRuleDialog &editor) {
        EXPECT_TRUE(editor.kindButton(WhiteListRule::Kind::Domain)->isChecked());
        EXPECT_EQ(editor.edDomain()->text(), "work.example.com");
        EXPECT_EQ(editor.pictures()->currentRow(), 0);
        EXPECT_EQ(editor.pictures()->count(), 12);
        editor.accept();
    });
    dialog->whiteListPage()->editRule();
    EXPECT_EQ(row(tables().gridExcept, 2),
              (QList<QByteArray>{"Domain name", "Equals", "work.example.com", "No", "40", "", "3"}));
    EXPECT_EQ(tables().gridExcept.image(2), kFirstFriendImage);
}

TEST_F(RuleEditorDialogsTest, WhiteListEditorKindsPicturesAndErrors)
{
    start();
    select(dialog->whiteListPage(), 3);
    {
        ModalAnswerer<WhiteListRuleDialog> edit([](WhiteListRuleDialog &editor) {
            EXPECT_TRUE(editor.kindButton(WhiteListRule::Kind::HeaderLine)->isChecked());
            EXPECT_EQ(editor.cbLine()->currentText(), "Subject:");
            EXPECT_EQ(editor.cbWhat()->currentText(), "Starts with");
            EXPECT_TRUE(editor.cbCase()->isChecked());
            // A picture row is the image number less kFirstFriendImage: row 0 is written as "3"
            // and row 11 as "14".
            EXPECT_EQ(editor.pictures()->currentRow(), 12 - kFirstFriendImage);
            // Line index 1 turns "Subject:" into "CC:". The condition, text, case and hits stay as
            // they were.
            editor.cbLine()->setCurrentIndex(1);
            editor.pictures()->setCurrentRow(11);
            editor.accept();
        });
        dialog->whiteListPage()->editRule();
    }
    EXPECT_EQ(row(tables().gridExcept, 3), (QList<QByteArray>{"CC:", "Starts with", "[club]", "Yes", "6", "", "14"}));
    EXPECT_EQ(tables().gridExcept.image(3), kLastFriendImage);

    // Steps through each kind with nothing filled in. Each refused accept adds one message in
    // order (address, domain, header line), and a typed address is then taken.
    ModalAnswerer<WhiteListRuleDialog> insert([](WhiteListRuleDialog &editor) {
        EXPECT_TRUE(editor.kindButton(WhiteListRule::Kind::Address)->isChecked());
        editor.accept();
        editor.kindButton(WhiteListRule::Kind::Domain)->click();
        EXPECT_TRUE(editor.edAddress()->isHidden());
        editor.accept();
        editor.kindButton(WhiteListRule::Kind::HeaderLine)->click();
        editor.accept();
        editor.kindButton(WhiteListRule::Kind::Address)->click();
        editor.edAddress()->setText(QStringLiteral("pal@example.net"));
        editor.accept();
    });
    // The new rule goes into row 1, above the selected row, starting with hits "0" and image "3".
    select(dialog->whiteListPage(), 1);
    dialog->whiteListPage()->insertRule();
    EXPECT_EQ(prompter.texts(), (QStringList{"The email line cannot be blank", "The domain line cannot be blank",
                                             "The subject line cannot be blank"}));
    EXPECT_EQ(row(tables().gridExcept, 1),
              (QList<QByteArray>{"E-mail address", "Equals", "pal@example.net", "No", "0", "", "3"}));
}

TEST_F(RuleEditorDialogsTest, ImportKeepsDistantDuplicatesAndDropsNeighbours)
{
    start(false);
    ModalAnswerer<ImportDialog> answer([](ImportDialog &import) {
        EXPECT_EQ(import.windowTitle(), "Import new keywords");
        import.box()->setPlainText(QStringLiteral("ann@example.org\nann@example.org\n\nbob@example.org\nann@example.org"));
        import.accept();
        // After accept, the box has lost only the neighbouring duplicate and keeps the blank line.
        EXPECT_EQ(import.box()->toPlainText(), "ann@example.org\n\nbob@example.org\nann@example.org");
    });
    dialog->whiteListPage()->importRules();
    // The blank line makes no row, and the distant duplicate is kept.
    EXPECT_EQ(column(tables().gridExcept, WhiteListColumn::Matches),
              (QList<QByteArray>{"ann@example.org", "bob@example.org", "ann@example.org"}));
    EXPECT_EQ(count(dialog->whiteListPage()), "3");
    // Importing saves at once, so the file on disk equals the tables in memory.
    EXPECT_EQ(savedTables().gridExcept, tables().gridExcept);
}

} // namespace

} // namespace tarnwell::test
