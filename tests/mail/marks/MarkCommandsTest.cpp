/*
 * Tests the mark commands (toggle, reset, automatic re-marking and the total count) against a real
 * message list and a real classifier, and the source that joins list rows with header entries.
 * Each message is added twice, as a list row and as a header entry at the same index, so the
 * classifier sees what the window shows. The commands report back through a recording window and a
 * recording prompter. Each test then compares the marks row by row, the exact sequence of window
 * calls and the prompts shown.
 */
#include "mail/marks/MarkCommands.h"
#include "mail/marks/MarkCommandsWindow.h"
#include "mail/marks/MessageListSource.h"

#include "classify/pipeline/Classifier.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "mail/MessageListModel.h"
#include "platform/pop3/HeaderEntry.h"

#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tarnwell;

namespace {

// Records every window call as one string, in call order, so a test can compare the whole
// sequence; status calls carry their text after "status ".
class RecordingWindow final : public MarkCommandsWindow
{
public:
    void stopAlarm() override { calls.append(QStringLiteral("stopAlarm")); }
    void showStatus(const QString &text) override { calls.append(QStringLiteral("status ") + text); }
    QStringList calls;
};

// The mark commands over a real message list, judged by the real classifier
// through the list and a header list, as the window has them.
class MarkCommandsTest : public test::HomeTest
{
protected:
    // Keeps the list and the header list in step, index for index. The header lines end with an
    // empty array, which ends the header, and both sides carry the same size of 1000.
    void addMessage(const QByteArray &sender, const QByteArray &subject, Mark mark = kNoMark)
    {
        MessageRow row;
        row.sender = sender;
        row.subject = subject;
        row.size = 1000;
        row.mark = mark;
        list.append(row);
        HeaderEntry entry;
        entry.size = 1000;
        entry.lines = {"From: " + sender, "Subject: " + subject, QByteArray()};
        headers.append(entry);
    }

    QList<Mark> marks() const
    {
        QList<Mark> result;
        for (int i = 0; i < list.count(); ++i)
            result.append(list.mark(i));
        return result;
    }

    MessageListModel list;
    QList<HeaderEntry> headers;
    RuleTables tables;
    SpamOptions options;
    KnownList known;
    MessageListSource source{list, headers};
    // Members are built in declaration order, so source must follow list and headers, classifier
    // must follow source, and commands must follow classifier, window and prompter. Each of these
    // binds the earlier members.
    Classifier classifier{{source, tables, options, known, [] { return 1; }}};
    test::RecordingPrompter prompter;
    RecordingWindow window;
    MarkCommands commands{list, classifier, prompter, window};
};

} // namespace

TEST_F(MarkCommandsTest, ToggleGivesTheDeleteMarkThenNoMark)
{
    addMessage("a@example.com", "question", kQuestionMark);
    addMessage("b@example.com", "blacklisted", kBlacklistMark);
    addMessage("c@example.com", "friend", 5);
    addMessage("d@example.com", "none", kNoMark);
    addMessage("e@example.com", "deleted", kDeleteMark);
    addMessage("f@example.com", "not selected", kQuestionMark);

    // Toggling turns question, blacklist, friend 5 and no mark into the delete mark, and turns the
    // delete mark into no mark. Row 5 is not selected and keeps its question mark, so four rows
    // are marked. The reversed second call gives the reverse result, leaving one mark. This shows
    // that the order of the selection does not matter.
    commands.toggleMarks({0, 1, 2, 3, 4});
    EXPECT_EQ(marks(), (QList<Mark>{kDeleteMark, kDeleteMark, kDeleteMark, kDeleteMark, kNoMark, kQuestionMark}));
    commands.toggleMarks({4, 3, 2, 1, 0});
    EXPECT_EQ(marks(), (QList<Mark>{kNoMark, kNoMark, kNoMark, kNoMark, kDeleteMark, kQuestionMark}));
    EXPECT_EQ(window.calls, (QStringList{"stopAlarm", "status Message Total: 6 Number Marked: 4", "stopAlarm",
                                         "status Message Total: 6 Number Marked: 1"}));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(MarkCommandsTest, ASelectionListsEachRowOnceAndOnlyRowsOfTheList)
{
    addMessage("a@example.com", "one");
    addMessage("b@example.com", "two");
    // Row 1 is listed twice but toggled once, since a second toggle would give it no mark again.
    // The indices -1, 2 and 7 fall outside the two rows and are dropped, so no prompt appears.
    commands.toggleMarks({1, 1, -1, 2, 7});
    EXPECT_EQ(marks(), (QList<Mark>{kNoMark, kDeleteMark}));
    EXPECT_TRUE(prompter.shown().isEmpty());
}

TEST_F(MarkCommandsTest, NumberMarkedCountsDeleteAndBlacklistMarksOnly)
{
    // Adds one row for each mark from kNoMark to kLastFriendImage, 16 rows in all. Only the delete
    // and blacklist rows count as marked, which gives 2.
    for (Mark mark = kNoMark; mark <= kLastFriendImage; ++mark)
        addMessage("x@example.com", "s", mark);
    commands.ShowTotalCount();
    EXPECT_EQ(window.calls, QStringList{"status Message Total: 16 Number Marked: 2"});
}

TEST_F(MarkCommandsTest, NothingSelectedNamesTheCheckButtonOnAnEmptyList)
{
    // An empty selection on an empty list gets the check-e-mail hint. Once a row exists, the same
    // call gets the selection hint instead and changes no mark.
    commands.toggleMarks({});
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown().at(0).kind, UserPrompter::Kind::Information);
    EXPECT_EQ(prompter.shown().at(0).text,
              "Either there are no e-mail messages waiting on the mail server or you have not yet clicked on the "
              "\"Check E-Mail\" button.");

    prompter.clear();
    addMessage("a@example.com", "one");
    commands.toggleMarks({});
    EXPECT_EQ(prompter.textsOf(UserPrompter::Kind::Information),
              QStringList{"No messages were selected.  To select one message click on a subject.  To select multiple "
                          "messages drag the mouse over the list of desired subjects."});
    EXPECT_EQ(marks(), QList<Mark>{kNoMark});
}

TEST_F(MarkCommandsTest, ResetClearsEveryMark)
{
    // Reset still reports the status on an empty list. Unlike toggling and re-marking, it never
    // stops the alarm.
    commands.resetMarks();
    EXPECT_EQ(window.calls, QStringList{"status Message Total: 0 Number Marked: 0"});

    addMessage("a@example.com", "one", kDeleteMark);
    addMessage("b@example.com", "two", 7);
    commands.resetMarks();
    EXPECT_EQ(marks(), (QList<Mark>{kNoMark, kNoMark}));
    EXPECT_EQ(window.calls.last(), "status Message Total: 2 Number Marked: 0");
    EXPECT_FALSE(window.calls.contains("stopAlarm"));
}

TEST_F(MarkCommandsTest, AutoMarkClearsAManualMarkTheRulesDoNotGive)
{
    addMessage("a@example.com", "hello", kDeleteMark);
    // Re-marking judges every row afresh, so a manual delete mark that no rule gives is cleared.
    // With no delete or blacklist mark left, the none-matched message is shown.
    commands.markAgain();
    EXPECT_EQ(marks(), QList<Mark>{kNoMark});
    EXPECT_EQ(prompter.textsOf(UserPrompter::Kind::Information),
              QStringList{"None of the messages matched any of the spam criteria."});
    EXPECT_EQ(window.calls, (QStringList{"stopAlarm", "status Message Total: 1 Number Marked: 0"}));
}

TEST_F(MarkCommandsTest, AutoMarkWithOnlyQuestionMarksSaysNoneMatched)
{
    // The rule gives only a question mark. A question mark does not count as a match, so the
    // none-matched message still appears.
    appendRule(tables.gridSubject, {"", "Contains", "offer", "No", "No", "0"});
    addMessage("a@example.com", "an offer");
    addMessage("b@example.com", "hello");
    commands.markAgain();
    EXPECT_EQ(marks(), (QList<Mark>{kQuestionMark, kNoMark}));
    EXPECT_EQ(prompter.texts(), QStringList{"None of the messages matched any of the spam criteria."});
}

TEST_F(MarkCommandsTest, AutoMarkJudgesEveryRowOnce)
{
    // The subject rule gives row 0 the delete mark, and the known entry gives the blacklist mark
    // to the sender at spam.example. Row 2's manual delete mark is cleared. The rule's last cell
    // going from "0" to "1" shows that its one matching row was counted once.
    appendRule(tables.gridSubject, {"", "Contains", "offer", "No", "Yes", "0"});
    known.add("spam.example");
    addMessage("a@example.com", "an offer", kQuestionMark);
    addMessage("b@spam.example", "hello");
    addMessage("c@example.com", "hello", kDeleteMark);
    commands.markAgain();
    EXPECT_EQ(marks(), (QList<Mark>{kDeleteMark, kBlacklistMark, kNoMark}));
    EXPECT_EQ(tables.gridSubject.cell(1, 5), "1");
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(window.calls.last(), "status Message Total: 3 Number Marked: 2");
}

class MessageListSourceTest : public test::HomeTest
{
};

// The source pairs list row i with header entry i. The count comes from the list, so two rows with
// one header entry give 2.
TEST_F(MessageListSourceTest, RowAndHeaderEntryOfTheSameIndex)
{
    MessageListModel list;
    QList<HeaderEntry> headers;
    MessageListSource source(list, headers);
    EXPECT_EQ(source.messageCount(), 0);

    MessageRow row;
    row.subject = "Subject 1";
    row.sender = "one@example.com";
    row.realName = "One";
    row.size = 1234;
    list.append(row);
    row.subject = "Subject 2";
    list.append(row);
    HeaderEntry entry;
    entry.lines = {"Subject: Subject 1", QByteArray()};
    headers.append(entry);

    ASSERT_EQ(source.messageCount(), 2);
    const MessageInput first = source.message(0);
    EXPECT_EQ(first.subject, "Subject 1");
    EXPECT_EQ(first.sender, "one@example.com");
    EXPECT_EQ(first.realName, "One");
    EXPECT_EQ(first.size, 1234);
    EXPECT_EQ(first.headerLines, (QList<QByteArray>{"Subject: Subject 1", QByteArray()}));
    // A row the header list does not reach has no header lines.
    EXPECT_TRUE(source.message(1).headerLines.isEmpty());

    // setMark writes through to the list model, and mark reads it back from there.
    source.setMark(1, kBlacklistMark);
    EXPECT_EQ(list.mark(1), kBlacklistMark);
    EXPECT_EQ(source.mark(1), kBlacklistMark);
}
