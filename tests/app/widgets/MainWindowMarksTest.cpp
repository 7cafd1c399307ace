/*
 * Drives the marking commands against rows appended straight into the list model: toggling a mark
 * by button, double click or the M key, resetting, auto marking, and the list's context menu.
 * After each command the tests check the marks, the status text and the prompts.
 * MainWindowMarksTest starts the window with spelling off; its helpers fill rows, select them
 * through the view's selection model and read the marks back from the model in row order.
 * MarkToggleTest reuses these helpers and takes a parameter that picks both the starting mark and
 * the trigger. Prompts are checked through the texts the fixture's prompter has recorded.
 */
#include "MainWindowFixture.h"

#include "app/widgets/MessageListMenu.h"
#include "base/Mark.h"
#include "classify/rules/RuleColumns.h"
#include "mail/MessageListModel.h"
#include "mail/marks/MarkCommands.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The window with rows put straight into its list, as a listing would leave them.
class MainWindowMarksTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        start();
        turnSpellingOff();
    }

    MessageListModel &list() { return context().mail().list(); }

    // One row per mark, subjects "Message 1".."Message n".
    void listRows(const QList<int> &marks)
    {
        // Subjects and senders are numbered from 1 while rows are numbered from 0, so row 0 holds
        // "Message 1".
        for (int i = 0; i < marks.size(); ++i) {
            MessageRow row;
            row.subject = "Message " + QByteArray::number(i + 1);
            row.sender = "sender" + QByteArray::number(i + 1) + "@example.net";
            row.mark = marks.at(i);
            list().append(row);
        }
        list().flush();
    }

    void select(const QList<int> &rows)
    {
        QItemSelectionModel *selection = window().listView()->selectionModel();
        // The old selection is cleared first, so each call leaves exactly the rows it is given
        // selected; Select | Rows selects the whole row from its column-0 index.
        selection->clearSelection();
        for (int row : rows)
            selection->select(list().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    QList<int> marks()
    {
        // One entry per model row in row order, so ElementsAre compares the marks by position.
        QList<int> result;
        for (int row = 0; row < list().count(); ++row)
            result.append(list().mark(row));
        return result;
    }

    // Reads the full label text rather than the possibly shortened drawn text, so long counts
    // still compare exactly.
    QString status() { return window().statusPanel2()->text(); }
    // Sends only a key release, with no press before it.
    void releaseKey(Qt::Key key) { QTest::keyRelease(window().listView(), key); }
};

enum class Trigger { Button, DoubleClick, KeyM };

struct ToggleCase
{
    int mark;
    Trigger trigger;
};

class MarkToggleTest : public MainWindowMarksTest, public ::testing::WithParamInterface<ToggleCase>
{
protected:
    // The row is used only by the double click, which targets the centre of that row's column-0
    // cell; the button and the M key act on whatever is already selected.
    void markSelected(int row)
    {
        switch (GetParam().trigger) {
        case Trigger::Button:
            QTest::mouseClick(buttons().btMark(), Qt::LeftButton);
            break;
        case Trigger::DoubleClick: {
            const QRect rect = window().listView()->visualRect(list().index(row, 0));
            QTest::mouseDClick(window().listView()->viewport(), Qt::LeftButton, {}, rect.center());
            break;
        }
        case Trigger::KeyM:
            releaseKey(Qt::Key_M);
            break;
        }
    }
};

TEST_P(MarkToggleTest, AnyMarkBecomesTheDeleteMarkThenNoMark)
{
    // Only the middle row starts with the mark under test, and it is the only row selected.
    listRows({kNoMark, GetParam().mark, kNoMark});
    select({1});

    // Whatever mark the row starts with, the first toggle makes it kDeleteMark and the second
    // makes it kNoMark, and neither toggle shows a prompt.
    markSelected(1);
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kDeleteMark, kNoMark));
    EXPECT_EQ(status(), QStringLiteral("Message Total: 3 Number Marked: 1"));

    markSelected(1);
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kNoMark));
    EXPECT_EQ(status(), QStringLiteral("Message Total: 3 Number Marked: 0"));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

// kNoMark is among the starting marks, so toggling an unmarked row is covered too; the double
// click and the M key are each tried with two of the marks.
INSTANTIATE_TEST_SUITE_P(
    Marks, MarkToggleTest,
    ::testing::Values(ToggleCase{kQuestionMark, Trigger::Button}, ToggleCase{kBlacklistMark, Trigger::Button},
                      ToggleCase{kFirstFriendImage, Trigger::Button}, ToggleCase{kLastFriendImage, Trigger::Button},
                      ToggleCase{kNoMark, Trigger::Button}, ToggleCase{kQuestionMark, Trigger::DoubleClick},
                      ToggleCase{kBlacklistMark, Trigger::DoubleClick}, ToggleCase{kFirstFriendImage, Trigger::KeyM},
                      ToggleCase{kBlacklistMark, Trigger::KeyM}));

TEST_F(MainWindowMarksTest, MarkingSeveralRowsTogglesEachAndCountsOnlyDeleteAndBlacklistMarks)
{
    listRows({kDeleteMark, kQuestionMark, kBlacklistMark, kFirstFriendImage, kNoMark, kLastFriendImage});
    // Rows 0 (delete) and 4 (none) are selected. Toggling turns row 0 into none and row 4 into
    // delete, and leaves every other row as it was.
    select({0, 4});

    QTest::mouseClick(buttons().btMark(), Qt::LeftButton);

    EXPECT_THAT(marks(),
                ElementsAre(kNoMark, kQuestionMark, kBlacklistMark, kFirstFriendImage, kDeleteMark, kLastFriendImage));
    // The count of 2 is the new delete mark on row 4 plus the untouched blacklist mark on row 2;
    // the question and friend marks are not counted.
    EXPECT_EQ(status(), QStringLiteral("Message Total: 6 Number Marked: 2"));
}

TEST_F(MainWindowMarksTest, ShownMarksFollowEveryChange)
{
    listRows({kNoMark, kNoMark});
    select({1});
    // The spy is attached before the key release, so it records only the signals caused by that
    // key.
    QSignalSpy changed(&list(), &MessageListModel::dataChanged);

    releaseKey(Qt::Key_M);

    // Exactly one dataChanged signal, and it names row 1, so the view is told about the changed
    // row once.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(list().index(1, 0).data(MessageListModel::MarkRole).toInt(), kDeleteMark);
}

TEST_F(MainWindowMarksTest, EveryMarkHasItsStateImageAndNoMarkHasNone)
{
    const StateImages &images = window().listView()->stateImages();
    // The images must already be loaded once start() has shown the window.
    ASSERT_TRUE(images.isLoaded());
    EXPECT_TRUE(images.forMark(kNoMark).isNull());
    QList<QImage> seen;
    // Each mark from kDeleteMark to kLastFriendImage must render a non-null 16x16 image that
    // differs from every image seen before it.
    for (int mark = kDeleteMark; mark <= kLastFriendImage; ++mark) {
        const QImage picture = images.forMark(mark).pixmap(16, 16).toImage();
        ASSERT_FALSE(picture.isNull()) << "B" << mark;
        for (int other = 0; other < seen.size(); ++other)
            EXPECT_NE(picture, seen.at(other)) << "B" << mark << " looks like B" << other;
        seen.append(picture);
    }
    // One past the last mark has no image, just as kNoMark has none.
    EXPECT_TRUE(images.forMark(kLastFriendImage + 1).isNull());
}

TEST_F(MainWindowMarksTest, ResetClearsEveryMarkByButtonAndKey)
{
    listRows({kDeleteMark, kQuestionMark, kBlacklistMark, kLastFriendImage});

    // The button clears all four marks, whatever their kind.
    QTest::mouseClick(buttons().btResetAll(), Qt::LeftButton);
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kNoMark, kNoMark));
    EXPECT_EQ(status(), QStringLiteral("Message Total: 4 Number Marked: 0"));

    // A mark set directly on the model is cleared by the R key as well.
    list().setMark(2, kBlacklistMark);
    releaseKey(Qt::Key_R);
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kNoMark, kNoMark));
}

// Letters typed into the list are commands, never a search: otherwise M would first
// jump to the next subject starting with M and mark that message instead.
TEST_F(MainWindowMarksTest, CommandKeysActOnTheRowTheUserSelectedWhateverWasTypedBefore)
{
    // Each of t, p, r and m begins at least one of these subjects, so any keyboard search would
    // move the current row away from row 0.
    for (const char *subject : {"Photos from the weekend", "Make $5000 a day from home", "Re: Photos",
                                "Reminder: dentist", "Tickets for Saturday"}) {
        MessageRow row;
        row.subject = subject;
        list().append(row);
    }
    list().flush();
    MessageListView *view = window().listView();
    view->setFocus();
    // Making row 0 current also selects it, as the assert confirms.
    view->setCurrentIndex(list().index(0, 0));
    ASSERT_EQ(view->selectedRows(), QList<int>{0});

    QTest::keyClicks(view, QStringLiteral("tpr"));
    QTest::keyClick(view, Qt::Key_M);

    EXPECT_EQ(view->selectedRows(), QList<int>{0});
    EXPECT_THAT(marks(), ElementsAre(kDeleteMark, kNoMark, kNoMark, kNoMark, kNoMark));

    // R must also reset marks without moving the selection, even though two subjects begin with
    // "Re".
    QTest::keyClick(view, Qt::Key_R);
    EXPECT_EQ(view->selectedRows(), QList<int>{0});
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark, kNoMark, kNoMark, kNoMark));

    QTest::keyClick(view, Qt::Key_M);
    EXPECT_THAT(marks(), ElementsAre(kDeleteMark, kNoMark, kNoMark, kNoMark, kNoMark));
}

TEST_F(MainWindowMarksTest, ResetOnAnEmptyListReportsNoMessages)
{
    // With no rows at all, a reset still writes the status, with both counts at zero.
    releaseKey(Qt::Key_R);

    EXPECT_EQ(status(), QStringLiteral("Message Total: 0 Number Marked: 0"));
}

TEST_F(MainWindowMarksTest, MarkingWithNothingSelectedExplainsWhatToDo)
{
    // With the list empty, both the M key and a double click on the empty viewport show the same
    // information text, which points the user to the check button.
    releaseKey(Qt::Key_M);
    QTest::mouseDClick(window().listView()->viewport(), Qt::LeftButton);
    ASSERT_EQ(prompter.shown().size(), 2);
    for (const RecordingPrompter::Shown &shown : prompter.shown()) {
        EXPECT_EQ(shown.kind, UserPrompter::Kind::Information);
        EXPECT_EQ(shown.text, QString::fromLatin1(MarkCommands::kNoMessagesListed));
        EXPECT_THAT(shown.text.toStdString(), HasSubstr("\"Check E-Mail\" button."));
    }

    // Cleared so the second half sees only its own prompt.
    prompter.clear();
    listRows({kQuestionMark});
    QTest::mouseClick(buttons().btMark(), Qt::LeftButton);
    // With a row but no selection, the button shows a different text and leaves the mark alone.
    EXPECT_THAT(prompter.texts(), ElementsAre(QString::fromLatin1(MarkCommands::kNothingSelected)));
    EXPECT_THAT(marks(), ElementsAre(kQuestionMark));
}

TEST_F(MainWindowMarksTest, AutoMarkClearsManualMarksAndJudgesEveryRowAgain)
{
    // A case-insensitive subject rule in row 1 that deletes messages whose subject contains
    // "Message 2", starting with zero hits.
    RuleTable &subject = context().rules().ruleTables().gridSubject;
    subject.setCell(1, SubjectColumn::What, "Contains");
    subject.setCell(1, SubjectColumn::Matches, "Message 2");
    subject.setCell(1, SubjectColumn::Case, "No");
    subject.setCell(1, SubjectColumn::Delete, "Yes");
    subject.setCell(1, SubjectColumn::Hits, "0");
    listRows({kDeleteMark, kNoMark, kBlacklistMark});

    QTest::mouseClick(buttons().btRemark(), Qt::LeftButton);

    // Auto mark first clears the hand-set delete and blacklist marks, then marks only row 1 by the
    // rule, so the count is 1 and the rule's hit count rises from 0 to 1.
    EXPECT_THAT(marks(), ElementsAre(kNoMark, kDeleteMark, kNoMark));
    EXPECT_EQ(status(), QStringLiteral("Message Total: 3 Number Marked: 1"));
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(subject.cell(1, SubjectColumn::Hits), "1");
}

TEST_F(MainWindowMarksTest, AutoMarkSaysSoWhenNothingMatches)
{
    // No rule matches here, so both hand-set marks are cleared and nothing is marked again.
    listRows({kDeleteMark, kQuestionMark});

    // The A key runs the same auto-mark command as the Auto mark button.
    releaseKey(Qt::Key_A);

    EXPECT_THAT(marks(), ElementsAre(kNoMark, kNoMark));
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Information),
                ElementsAre(QStringLiteral("None of the messages matched any of the spam criteria.")));
    EXPECT_EQ(status(), QStringLiteral("Message Total: 2 Number Marked: 0"));
}

TEST_F(MainWindowMarksTest, RightClickOpensTheMenuWithItsItemsInOrder)
{
    listRows({kNoMark});
    MessageListView *view = window().listView();
    MessageListMenu *menu = view->contextMenu();
    // The centre of row 0's first cell, so the click lands on a listed row.
    const QPoint at = view->visualRect(list().index(0, 0)).center();

    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    // A synthetic context-menu event sent to the viewport, the same way a right mouse click
    // reaches it.
    QCoreApplication::sendEvent(view->viewport(), &click);

    EXPECT_TRUE(menu->isVisible());
    QStringList captions;
    QList<bool> enabled;
    for (const QAction *action : menu->actions()) {
        // Separators are recorded as "-", so the order of groups is checked along with the
        // captions.
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        enabled << action->isEnabled();
    }
    EXPECT_THAT(captions,
                ElementsAreArray({"Why was this e-mail marked?", "-", "Add selected sender(s) domain to spam list",
                                  "Add selected message(s) to spam list", "Add country to spam list", "-",
                                  "Add selected sender(s) to exceptions list", "-", "View selected message(s) headers",
                                  "View body of one message"}));
    // Their commands arrive with the explanation viewer, the quick-add actions and
    // the message viewer.
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_FALSE(enabled.at(i) && captions.at(i) != QStringLiteral("-")) << captions.at(i).toStdString();
    // Closes the popup that the event opened.
    menu->hide();
}

} // namespace

} // namespace tarnwell::test
