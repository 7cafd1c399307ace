/*
 * Exercises the list context menu's quick-add commands (sender domain, country, exceptions, and
 * the mark-for-deletion dialog) on a real list, classifier and rule files. Each test appends rows,
 * selects some of them and triggers one action. It then compares rule rows in the saved tables,
 * from savedTables(), and in the working tables, from tables(), along with the list marks after
 * the re-mark and any prompts. ruleRows and its two wrappers turn a table into rows of cells from
 * row 1 down, so a whole table can be compared in one EXPECT_EQ, trailing placeholder row
 * included. addMessages answers the modal dialog through a ModalAnswerer, which runs its callback
 * on the dialog while it is open.
 */
#include "ListMenuFixture.h"

#include "app/widgets/ListMenuCommands.h"
#include "app/widgets/TfrmMarkForDeletion.h"
#include "classify/rules/RuleColumns.h"
#include "mail/marks/MarkCommands.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Rows = QList<QList<QByteArray>>;

// The shown cells of every rule row.
Rows ruleRows(const RuleTable &table, int firstColumn, int columns)
{
    Rows rows;
    // Row 0 is skipped and every later row is returned, so an empty placeholder row at the end
    // shows up as a row of empty cells.
    for (int row = 1; row < table.rowCount(); ++row) {
        QList<QByteArray> cells;
        for (int column = firstColumn; column < firstColumn + columns; ++column)
            cells.append(table.cell(row, column));
        rows.append(cells);
    }
    return rows;
}

// What, condition, matches, delete and hits of each sender rule.
Rows senderRows(const RuleTable &table)
{
    // Five consecutive columns, starting at SenderColumn::What.
    return ruleRows(table, SenderColumn::What, 5);
}

// The same without the hit count, which the re-mark after adding raises.
Rows senderRules(const RuleTable &table)
{
    // Four columns, one fewer than senderRows, which leaves the hit count out.
    return ruleRows(table, SenderColumn::What, 4);
}

// The quick-add commands on the real list, classifier and rule files.
class MainWindowQuickAddTest : public ListMenuFixture
{
protected:
    void SetUp() override
    {
        start();
        turnSpellingOff();
    }

    RuleTables &tables() { return context().rules().ruleTables(); }

    // Runs the dialog command, letting `edit` change the dialog before `accept`.
    void addMessages(const std::function<void(TfrmMarkForDeletion &)> &edit, bool accept = true)
    {
        // The answerer must exist before the action is triggered so that it catches the dialog;
        // after edit it clicks OK or Cancel.
        ModalAnswerer<TfrmMarkForDeletion> answer([&](TfrmMarkForDeletion &dialog) {
            edit(dialog);
            (accept ? dialog.btOK() : dialog.btCancel())->click();
        });
        // Asserts inside a void helper end only this helper, so a disabled action or a missing
        // dialog shows up as a failure here.
        ASSERT_TRUE(actions().addMessages()->isEnabled());
        actions().addMessages()->trigger();
        // The dialog opened exactly once.
        ASSERT_EQ(answer.count(), 1);
    }
};

TEST_F(MainWindowQuickAddTest, ASubHostsDomainRuleMarksALaterMessageOfTheMainDomain)
{
    appendRow("Offers", "news@mail.bigco.com");
    appendRow("Hello", "anna@example.org");
    appendRow("More offers", "sales@bigco.com");
    // Only the sub-host sender on row 0 is selected.
    select({0});

    actions().addSenderDomains()->trigger();

    // The saved table holds one rule for the main domain "bigco.com" with zero hits.
    EXPECT_EQ(senderRows(savedTables().gridFrom), (Rows{{"Domain name", "Equals", "bigco.com", "Yes", "0"}}))
        << "saved before the re-mark; the placeholder row is filled: exactly one rule row";
    EXPECT_EQ(tables().gridFrom.image(1), kDeleteMark);
    // The re-mark deletes both the selected sub-host message and row 2 of the main domain, and
    // leaves example.org alone.
    EXPECT_THAT(listMarks(), ElementsAre(kDeleteMark, kNoMark, kDeleteMark));
    // The working table shows 2 hits while the saved copy still shows 0.
    EXPECT_EQ(tables().gridFrom.cell(1, SenderColumn::Hits), "2") << "the re-mark counts both messages";
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(MainWindowQuickAddTest, ACountryComesFromATwoLetterEndingAndNeverFromDotCom)
{
    appendRow("a", "x@shop.example.com");
    appendRow("b", "y@shop.co.uk");
    appendRow("c", "z@example.com");
    select({0, 1, 2});

    // Of the three senders only shop.co.uk has a two-letter ending, so a single ".uk" rule is
    // added and only row 1 is marked.
    actions().addCountry()->trigger();

    EXPECT_EQ(senderRows(savedTables().gridFrom), (Rows{{"Domain name", "Ends with", ".uk", "Yes", "0"}}));
    EXPECT_THAT(listMarks(), ElementsAre(kNoMark, kDeleteMark, kNoMark));
}

TEST_F(MainWindowQuickAddTest, AnExceptionTurnsADeletedMessageIntoAFriend)
{
    // A subject rule that deletes messages containing "win", so the remark on the next lines marks
    // row 0 for deletion first.
    RuleTable &subject = tables().gridSubject;
    subject.setCell(1, SubjectColumn::What, "Contains");
    subject.setCell(1, SubjectColumn::Matches, "win");
    subject.setCell(1, SubjectColumn::Case, "No");
    subject.setCell(1, SubjectColumn::Delete, "Yes");
    subject.setCell(1, SubjectColumn::Hits, "0");
    appendRow("you win", "friend@example.org");
    // An empty subject with a sender of blanks only.
    appendRow("", "   ");
    window().btRemarkClick();
    ASSERT_THAT(listMarks(), ElementsAre(kDeleteMark, kNoMark));
    select({0, 1});

    actions().addExceptions()->trigger();

    EXPECT_EQ(ruleRows(savedTables().gridExcept, 0, 7),
              (Rows{{"E-mail address", "Equals", "friend@example.org", "No", "0", "", "3"}}))
        << "a blank sender adds no row";
    EXPECT_THAT(listMarks(), ElementsAre(kFirstFriendImage, kNoMark));
}

TEST_F(MainWindowQuickAddTest, ThreeMessagesGiveNineRulesWithTheThirdOnTop)
{
    appendRow("Re: one", "a@one.example", "Ann");
    appendRow("two", "b@two.example", "Bob");
    appendRow("Fwd: three", "c@three.example", "Cy");
    select({0, 1, 2});

    QList<QuickAdd::DialogRow> shown;
    // All three boxes start checked, and the subjects appear in the dialog without their "Re: "
    // and "Fwd: " prefixes, followed by an empty row.
    addMessages([&](TfrmMarkForDeletion &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mark e-mail for deletion"));
        EXPECT_EQ(dialog.grid()->rowCount(), 249);
        EXPECT_TRUE(dialog.cbSubject()->isChecked() && dialog.cbFrom()->isChecked() && dialog.cbNames()->isChecked());
        shown = dialog.rows().mid(0, 4);
    });

    EXPECT_EQ(shown, (QList<QuickAdd::DialogRow>{{"one", "a@one.example", "Ann"},
                                                 {"two", "b@two.example", "Bob"},
                                                 {"three", "c@three.example", "Cy"},
                                                 {}}));
    const RuleTables saved = savedTables();
    // New subject rules are inserted at the top, so the last selected message comes first.
    EXPECT_EQ(ruleRows(saved.gridSubject, SubjectColumn::What, 5),
              (Rows{{"Contains", "three", "Yes", "Yes", "1"},
                    {"Contains", "two", "Yes", "Yes", "1"},
                    {"Contains", "one", "Yes", "Yes", "1"},
                    {"", "", "", "", ""}}));
    // Each message gives a real-name rule and an address rule, and the three subject rules bring
    // the total to 3 × 3 = 9 rules, with each message's pair in the same reversed order.
    EXPECT_EQ(senderRows(saved.gridFrom), (Rows{{"Real name", "Equals", "Cy", "Yes", "1"},
                                                   {"E-mail address", "Equals", "c@three.example", "Yes", "1"},
                                                   {"Real name", "Equals", "Bob", "Yes", "1"},
                                                   {"E-mail address", "Equals", "b@two.example", "Yes", "1"},
                                                   {"Real name", "Equals", "Ann", "Yes", "1"},
                                                   {"E-mail address", "Equals", "a@one.example", "Yes", "1"},
                                                   {"", "", "", "", ""}}))
        << "the placeholder row stays below: inserting never fills it";
    EXPECT_EQ(tables().gridSubject.image(1), kDeleteMark);
    EXPECT_THAT(listMarks(), ElementsAre(kDeleteMark, kDeleteMark, kDeleteMark));
    // Columns 1 to 4 of the saved and working subject tables match.
    EXPECT_EQ(ruleRows(saved.gridSubject, 1, 4), ruleRows(tables().gridSubject, 1, 4)) << "the working copy";
}

TEST_F(MainWindowQuickAddTest, ClearedCellsLeaveTheirRuleOutAndAnEmptySubjectTheWholeRow)
{
    appendRow("one", "a@one.example", "Ann");
    appendRow("two", "b@two.example", "Bob");
    select({0, 1});

    addMessages([](TfrmMarkForDeletion &dialog) {
        // Clearing a From cell drops only that message's address rule, while clearing a Subject
        // cell drops that message's whole row.
        dialog.grid()->item(0, 1)->setText({}); // From of "one"
        dialog.grid()->item(1, 0)->setText({}); // Subject of "two"
    });

    // One subject rule, for "one", plus the placeholder row.
    EXPECT_EQ(ruleRows(tables().gridSubject, SubjectColumn::Matches, 1), (Rows{{"one"}, {""}}));
    // Only Ann's real-name rule remains; "two" added nothing because its row was dropped.
    EXPECT_EQ(senderRules(tables().gridFrom), (Rows{{"Real name", "Equals", "Ann", "Yes"}, {"", "", "", ""}}));
}

TEST_F(MainWindowQuickAddTest, AllBoxesUncheckedAddsNothingButSavesAndMarksAgain)
{
    appendRow("one", "a@one.example", "Ann", kDeleteMark);
    select({0});
    // The rule file must not exist beforehand, so its presence afterwards proves this command
    // wrote it.
    ASSERT_FALSE(QFile::exists(folder.file(QStringLiteral("subj.lst"))));

    addMessages([](TfrmMarkForDeletion &dialog) {
        dialog.cbSubject()->setChecked(false);
        dialog.cbFrom()->setChecked(false);
        dialog.cbNames()->setChecked(false);
    });

    // With every box unchecked no rule is added, yet the file is still written and the list is
    // marked again.
    EXPECT_TRUE(tables().gridSubject.holdsOnlyPlaceholder());
    EXPECT_TRUE(tables().gridFrom.holdsOnlyPlaceholder());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("subj.lst")))) << "saved all the same";
    EXPECT_THAT(listMarks(), ElementsAre(kNoMark)) << "marked again: the hand-set mark is gone";
    // Nothing matches, so the re-mark shows the kNoneMatched text.
    EXPECT_THAT(prompter.texts(), ElementsAre(QString::fromLatin1(MarkCommands::kNoneMatched)));
}

TEST_F(MainWindowQuickAddTest, CancelAddsNothingSavesNothingButMarksAgain)
{
    appendRow("one", "a@one.example", "Ann", kDeleteMark);
    select({0});

    // Cancelled without any edit: no rule is added and no file is written, but the list is still
    // marked again, which clears the hand-set mark.
    addMessages([](TfrmMarkForDeletion &) {}, false);

    EXPECT_TRUE(tables().gridSubject.holdsOnlyPlaceholder());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("subj.lst"))));
    EXPECT_THAT(listMarks(), ElementsAre(kNoMark));
}

TEST_F(MainWindowQuickAddTest, NoSelectionSaysSoAndAddsNothing)
{
    appendRow("one", "a@one.example", "Ann", kDeleteMark);
    select({});
    ListMenuCommands &menu = window().listMenu();
    // Each of the four menu commands runs with nothing selected.
    menu.Addselectedsendersdomaintospamlist1Click();
    menu.Addcountrytospamlist1Click();
    menu.AddtoExceptions1Click();
    menu.AddtoSPAMlist1Click();
    const QString nothing = QString::fromLatin1(MarkCommands::kNothingSelected);
    // Each command shows kNothingSelected once, adds no rule and does not mark the list again.
    EXPECT_THAT(prompter.texts(), ElementsAre(nothing, nothing, nothing, nothing));
    EXPECT_TRUE(tables().gridFrom.holdsOnlyPlaceholder());
    EXPECT_TRUE(tables().gridExcept.holdsOnlyPlaceholder());
    EXPECT_THAT(listMarks(), ElementsAre(kDeleteMark)) << "not marked again";
}

} // namespace

} // namespace tarnwell::test
