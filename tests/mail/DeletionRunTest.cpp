/*
 * Tests DeletionRun, which takes the marked rows of a listed mailbox, asks for confirmation when
 * the options call for it, keeps byte copies in a RecycleBin, deletes on the dovecot server,
 * writes records to the ActivityLog and raises the General count. Afterwards it either lists the
 * mailbox again or starts the launcher. The fixture builds the run from the CheckRunFixture parts
 * plus a fixed clock, so every log header is a known string. Each test first calls listMessages,
 * then sets marks, calls deleteMarked, and inspects the outcome, the server, the list, the log,
 * the bin, the prompter and the recorder. The cases cover refusals, automatic mode, cancel, a full
 * disk and a message removed by another client.
 */
#include "CheckRunFixture.h"

#include "accounts/GeneralOptions.h"
#include "activity/ActivityLog.h"
#include "mail/DeletionRun.h"
#include "message/MailDate.h"
#include "recyclebin/RecycleBin.h"

#include "support/FixedClock.h"
#include "support/PrintTo.h"
#include "support/SmallDisk.h"
#include "support/pop3/TestMessages.h"

#include <QFile>
#include <QTimeZone>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Result = OperationOutcome::Result;

// Fixed time for the clock, so every record header in the log is a known string.
const QDateTime kNow(QDate(2026, 3, 1), QTime(9, 30, 0));

// The deletion run over real parts: the check run lists a dovecot mailbox, the
// test marks rows, the run deletes them; the log and the recycle bin live in the
// test's home.
class DeletionRunTest : public test::CheckRunFixture
{
protected:
    DeletionRunTest()
    {
        // The log lives in the test home. Launch is off by default, so a deletion is followed by a
        // new listing unless a test turns launching on.
        general.logFile = home.file(QStringLiteral("logfile.txt"));
        general.launch = false;
        // Replaces the launcher with a counter, so no program is started.
        deletion.setLauncher([this] { ++launches; });
        // Counts finished signals so that a test can check the run emits exactly one.
        QObject::connect(&deletion, &DeletionRun::finished, &deletion,
                         [this](const DeletionRun::Outcome &) { ++finished; });
    }

    // Mailbox 1 holds messages 1..count; lists it.
    void listMessages(int count)
    {
        // The check run lists the mailbox; because it must report Done and list every message, the
        // row indexes match the message numbers.
        account = mailboxWith(1, test::testMessages(count));
        ASSERT_EQ(checks.check().result, Result::Done);
        ASSERT_EQ(list.count(), count);
        // Clears any marks the check's judging set, so each test starts with only the marks it
        // sets itself.
        for (int i = 0; i < count; ++i)
            list.setMark(i, kNoMark);
        // Drops the listing's calls, so later expectations see only the deletion run's calls.
        recorder.calls.clear();
    }

    QStringList subjectsLeft()
    {
        QStringList subjects;
        for (const QByteArray &m : dovecot().messages(account)) {
            const qsizetype at = m.indexOf("Subject: ");
            subjects << QString::fromLatin1(m.mid(at + 9, m.indexOf('\n', at) - at - 9));
        }
        return subjects;
    }

    QByteArray logBytes() const
    {
        QFile file(general.logFile);
        // A log file that was never written reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The five lines of message n's deletion record, as the log must hold them.
    QByteArray record(int n) const
    {
        // Builds the five CRLF lines: a header with the fixed time, server and mailbox, subject,
        // sender with real name, and size with the formatted date.
        const QByteArray number = QByteArray::number(n);
        return "DELETE SPAM on Sun 3/1/2026 9:30 AM\r\n"
               "   Server:  " + client.server().toUtf8() + " Mailbox: " + account.userName.toUtf8() + "\r\n"
               "   Subject: Message " + number + "\r\n"
               "   Sender:  sender" + number + "@example.net Sender " + number + "\r\n"
               "   Size:    " + QByteArray::number(test::DovecotServer::wireSize(test::testMessage(n)))
               + "  Date: " + dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", formats) + "\r\n";
    }

    // Another name for the fixture's check run.
    CheckRun &checks{run};
    test::Pop3Account account;
    GeneralOptions general;
    test::FixedClock clock{kNow};
    // The log path is read through a lambda at each write, so changes to general.logFile after
    // construction still count.
    ActivityLog log{{[this] { return general.logFile; }, clock, formats, prompter}};
    RecycleBin bin{home.file(QStringLiteral("recyclebin")), clock};
    // Shares the operation, client and list with the check run, so the deletion works on the rows
    // the check listed.
    DeletionRun deletion{DeletionRun::Parts{operation, rowSink, client, list, automatic, general, *store, prompter,
                                            log, bin}};
    int launches = 0;
    int finished = 0;
};

// Nothing marked: the information only for a manual check with Ask on.
struct NothingMarkedCase
{
    bool automatic;
    bool ask;
    // Whether the kNothingMarked prompt is expected.
    bool informed;
};

class NothingMarkedTest : public DeletionRunTest, public ::testing::WithParamInterface<NothingMarkedCase>
{};

TEST_P(NothingMarkedTest, TellsOnlyAManualUserWhoAsksForConfirmations)
{
    listMessages(2);
    general.automatic = GetParam().automatic;
    options.automatic = GetParam().automatic;
    general.ask = GetParam().ask;
    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    // Nothing marked is Refused in every mode, and neither the server nor the list changes.
    EXPECT_EQ(outcome.result, Result::Refused);
    if (GetParam().informed)
        EXPECT_THAT(prompter.texts(), ElementsAre(DeletionRun::kNothingMarked));
    else
        EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(subjectsLeft().size(), 2);
}

// Only a manual check with Ask on is told; automatic mode stays silent even with Ask on.
INSTANTIATE_TEST_SUITE_P(Modes, NothingMarkedTest,
                         ::testing::Values(NothingMarkedCase{false, true, true}, NothingMarkedCase{false, false, false},
                                           NothingMarkedCase{true, true, false}));

TEST_F(DeletionRunTest, AManualUserIsAskedAndNoDeletesNothing)
{
    listMessages(3);
    list.setMark(0, kDeleteMark);
    list.setMark(2, kBlacklistMark);
    // The recording prompter answers No unless setNextConfirmation says otherwise. The question
    // counts both the delete mark and the blacklist mark, which gives 2.
    const DeletionRun::Outcome outcome = deletion.deleteMarked(); // answered No
    EXPECT_EQ(outcome.result, Result::Refused);
    EXPECT_THAT(prompter.texts(), ElementsAre(QStringLiteral("Really delete 2 messages from server?")));
    EXPECT_EQ(subjectsLeft().size(), 3);
    EXPECT_EQ(list.count(), 3);
    // A refusal leaves the count at its starting value.
    EXPECT_EQ(general.count, QStringLiteral("0"));
}

TEST_F(DeletionRunTest, AutomaticModeAsksNothing)
{
    listMessages(3);
    general.automatic = true;
    // Automatic is set both in the general options and in the check options the fixture shares.
    options.automatic = true;
    list.setMark(1, kDeleteMark);
    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    EXPECT_EQ(outcome.result, Result::Done);
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(subjectsLeft(), (QStringList{"Message 1", "Message 3"}));
}

TEST_F(DeletionRunTest, BlacklistAndDeleteMarksGoQuestionMarksStayAndTheRecordsFollowTheCommit)
{
    // Marks rows 0 to 4 as delete, question, none, blacklist and friend image; only rows 0 and 3
    // (messages 1 and 4) should go.
    listMessages(5);
    general.count = QStringLiteral("40");
    list.setMark(0, kDeleteMark);
    list.setMark(1, kQuestionMark);
    list.setMark(3, kBlacklistMark);
    list.setMark(4, kFirstFriendImage);
    prompter.setNextConfirmation(true);
    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(subjectsLeft(), (QStringList{"Message 2", "Message 3", "Message 5"}));
    EXPECT_EQ(outcome.deleted.size(), 2);
    // The count starts at "40" and rises by the two deleted messages to "42".
    EXPECT_EQ(general.count, QStringLiteral("42")) << "raised by exactly k";
    EXPECT_EQ(store->text(QStringLiteral("General"), QStringLiteral("Count")), QStringLiteral("42")) << "and saved";
    // Records appear in row order, one for each deleted message, and only after the server commit.
    EXPECT_EQ(logBytes(), record(1) + record(4));
    // Launch is off: the mailbox is listed again and judged.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(recorder.statuses().last(), QStringLiteral("There were 2 messages deleted"));
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(finished, 1);
}

// With every row deleted, the launcher is not started even though launch is on; the progress call
// shows that the mailbox is listed again instead.
TEST_F(DeletionRunTest, DeletingEveryRowListsAgainAndDoesNotLaunch)
{
    listMessages(2);
    general.launch = true;
    general.ask = false;
    list.setMark(0, kDeleteMark);
    list.setMark(1, kDeleteMark);
    ASSERT_EQ(deletion.deleteMarked().result, Result::Done);
    EXPECT_THAT(subjectsLeft(), IsEmpty());
    EXPECT_THAT(recorder.calls, Contains(QStringLiteral("progress show Retrieving messages ... standby | %1 %2")
                                             .arg(client.server(), account.userName)));
    EXPECT_EQ(launches, 0);
}

// With launch on and rows left, the list is cleared and the launcher runs once without a new
// listing.
TEST_F(DeletionRunTest, TwoOfFiveWithLaunchOnLeaveTheListEmptyAndLaunch)
{
    listMessages(5);
    general.launch = true;
    general.ask = false;
    list.setMark(1, kDeleteMark);
    list.setMark(3, kDeleteMark);
    ASSERT_EQ(deletion.deleteMarked().result, Result::Done);
    EXPECT_EQ(subjectsLeft(), (QStringList{"Message 1", "Message 3", "Message 5"}));
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(launches, 1);
    EXPECT_THAT(recorder.calls, Not(Contains(QStringLiteral("progress show Retrieving messages ... standby | %1 %2")
                                                 .arg(client.server(), account.userName))))
        << "no listing after the deletion";
}

TEST_F(DeletionRunTest, CancelMidRunLeavesEveryMessageTheCounterTheListAndTheLog)
{
    listMessages(4);
    general.ask = false;
    for (int i = 0; i < 4; ++i)
        list.setMark(i, kDeleteMark);
    // Cancels when the third deletion (index 2) has been sent, before the session ends. POP3
    // removes messages marked with DELE only at QUIT, so all four messages stay.
    QObject::connect(&client, &Pop3Client::deletionSent, &operation, [this](int index) {
        if (index == 2)
            operation.cancel();
    });
    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.message, QStringLiteral("Operation has been canceled"));
    EXPECT_EQ(subjectsLeft().size(), 4);
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(general.count, QStringLiteral("0"));
    EXPECT_TRUE(logBytes().isEmpty()) << logBytes().constData();
    // Copies already stored for the canceled messages are removed from the bin.
    EXPECT_THAT(bin.messages(), IsEmpty()) << "copies of what was not deleted are dropped";
    EXPECT_THAT(prompter.texts(), IsEmpty()) << "no message box";
    EXPECT_FALSE(operation.isBusy());
}

TEST_F(DeletionRunTest, EveryDeletedMessageIsInTheBinByteForByte)
{
    listMessages(4);
    general.ask = false;
    list.setMark(0, kDeleteMark);
    list.setMark(2, kBlacklistMark);
    // The text this returns for a row is stored with that row's copy as its rule.
    deletion.setWhyMarked([](int row) { return QStringLiteral("rule of row %1").arg(row); });
    ASSERT_EQ(deletion.deleteMarked().result, Result::Done);
    const QList<KeptMessage> kept = bin.messages();
    ASSERT_EQ(kept.size(), 2);
    // Newest first; both kept in the same second, the names keep their order.
    EXPECT_EQ(kept.at(1).subject, QStringLiteral("Message 1"));
    EXPECT_EQ(kept.at(0).subject, QStringLiteral("Message 3"));
    EXPECT_EQ(bin.read(kept.at(1).id), test::testMessage(1));
    EXPECT_EQ(bin.read(kept.at(0).id), test::testMessage(3));
    EXPECT_EQ(kept.at(0).rule, QStringLiteral("rule of row 2"));
    EXPECT_EQ(kept.at(0).mailbox, account.userName);
    EXPECT_EQ(kept.at(0).sender, QStringLiteral("sender3@example.net"));
}

TEST_F(DeletionRunTest, WithoutCopiesNothingIsFetched)
{
    listMessages(2);
    general.ask = false;
    // With copies kept for zero days, no message bodies are fetched, so the bin stays empty while
    // the deletion still happens.
    general.keepDeletedDays = 0;
    list.setMark(0, kDeleteMark);
    ASSERT_EQ(deletion.deleteMarked().result, Result::Done);
    EXPECT_THAT(bin.messages(), IsEmpty());
    EXPECT_EQ(subjectsLeft(), QStringList{"Message 2"});
}

TEST_F(DeletionRunTest, ACopyThatCannotBeStoredDeletesNothing)
{
    test::SmallDisk disk;
    // The test is skipped where a small disk cannot be set up.
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << disk.failure().toStdString();
    // A separate bin and run on the small disk; the fixture's own deletion keeps using the bin in
    // the home.
    RecycleBin full(disk.path() + QStringLiteral("/bin"), clock);
    DeletionRun onFullDisk{DeletionRun::Parts{operation, rowSink, client, list, automatic, general, *store, prompter,
                                              log, full}};
    listMessages(3);
    general.ask = false;
    list.setMark(0, kDeleteMark);
    list.setMark(1, kDeleteMark);
    // The disk is filled only after listing, so the listing works and the first copy fails.
    disk.fill();
    const DeletionRun::Outcome outcome = onFullDisk.deleteMarked();
    // Released before the checks, so a failing expectation does not leave the disk full.
    disk.release();
    EXPECT_EQ(outcome.result, Result::Failed);
    // The failure names message 1, the first marked message. No message is deleted, the count is
    // unchanged and no copy remains.
    EXPECT_TRUE(outcome.message.startsWith(QStringLiteral("No copy of message 1 could be kept ("))) << outcome.message.toStdString();
    EXPECT_EQ(subjectsLeft().size(), 3);
    EXPECT_EQ(general.count, QStringLiteral("0"));
    EXPECT_THAT(full.messages(), IsEmpty());
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(DeletionRunTest, AMessageAnotherProgramRemovedIsSkippedAndSaidSo)
{
    listMessages(3);
    general.ask = false;
    list.setMark(0, kDeleteMark);
    list.setMark(1, kDeleteMark);
    // Another mail program takes message 2 first.
    Pop3Client other;
    other.setServer(client.server());
    other.setUserName(account.userName);
    other.setPassword(account.password);
    ASSERT_TRUE(other.ListHeaders());
    other.FlagForDeletion(1);
    ASSERT_TRUE(other.ExecuteFlagged());

    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(outcome.deleted.size(), 1);
    ASSERT_EQ(outcome.skipped.size(), 1);
    EXPECT_EQ(outcome.skipped.first().subject, QByteArray("Message 2"));
    EXPECT_EQ(subjectsLeft(), QStringList{"Message 3"});
    // Count rises by 1, the one deletion actually made; the skipped message does not count.
    EXPECT_EQ(general.count, QStringLiteral("1")) << "only what was deleted counts";
    EXPECT_THAT(recorder.statuses(), Contains(QStringLiteral("Not deleting 2 Message 2: no longer on the server as listed")));
    EXPECT_EQ(recorder.statuses().last(),
              QStringLiteral("There were 1 messages deleted; 1 no longer on the server as listed, left alone"));
    // The log holds message 1's record followed by one ERROR line for message 2, stamped with the
    // fixed time.
    EXPECT_EQ(logBytes(), record(1) + "ERROR Not deleted, no longer on the server as listed: Message 2 FOR "
                              + account.userName.toUtf8() + " ON " + client.server().toUtf8()
                              + " AT Sun 3/1/2026 9:30 AM\r\n");
}

TEST_F(DeletionRunTest, NothingIsDeletedWhileARuleFileIsRejected)
{
    listMessages(2);
    general.ask = false;
    list.setMark(0, kDeleteMark);
    // A non-empty refusal text stops the run before the server is touched and is shown to the
    // user.
    deletion.setDeletionRefusal([] { return QStringLiteral("Deleting is refused while the rules are incomplete"); });
    const DeletionRun::Outcome outcome = deletion.deleteMarked();
    EXPECT_EQ(outcome.result, Result::Refused);
    EXPECT_EQ(subjectsLeft().size(), 2);
    EXPECT_THAT(prompter.texts(), ElementsAre(QStringLiteral("Deleting is refused while the rules are incomplete")));
}

} // namespace
} // namespace tarnwell
