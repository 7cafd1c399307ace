/*
 * Drives AutomaticPass through real check runs against a loopback dovecot by calling
 * tmCheckForMailTimer or CheckAllMailBoxes directly. A recording judge marks rows whose subject
 * starts with "SPAM" for deletion. The fixture collects the pass's caption, waiting-mail and
 * mailbox-failure signals into lists that the tests inspect. The cases cover the minute countdown
 * in the caption, a pass ending at the first mailbox with marked mail, silent skipping of unusable
 * slots, hidden failures with a repeated-failure alert after three passes, deletion with "kill"
 * on, the safety brake's percent and minimum size, and the tick resting during a pass, a modal
 * dialog and a manual check.
 */
#include "CheckRunFixture.h"

#include "support/pop3/TestMessages.h"

#include "accounts/GeneralOptions.h"
#include "base/Mark.h"
#include "mail/AutomaticPass.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Result = AutomaticPass::Result;

// Messages whose subject says "SPAM" are what the test's judge marks.
QList<QByteArray> messagesWithSpam(int count, int spam)
{
    // The first spam messages get a SPAM subject. For example, (3, 1) changes only message 1 and
    // leaves messages 2 and 3 with their "Message" subjects. spam must not exceed count.
    QList<QByteArray> messages = testMessages(count);
    for (int i = 0; i < spam; ++i)
        messages[i].replace("Subject: Message", "Subject: SPAM");
    return messages;
}

// The automatic pass over real check runs against the loopback dovecot, driven by
// calling the tick directly; the window is hidden unless a test shows it.
class AutomaticPassTest : public CheckRunFixture
{
protected:
    AutomaticPassTest()
    {
        // With the window hidden, the tests expect failures to reach the signals and never the
        // prompter.
        recorder.shown = false;
        options.automatic = true;
        general.automatic = true;
        general.minutes = 3;
        // The judge is called with one row index or with kAllRows. It marks every matching SPAM
        // row with kDeleteMark, so a mailbox's marked count equals the spam count given to
        // messagesWithSpam.
        recorder.onJudge = [this](int index) {
            for (int row = 0; row < list.count(); ++row)
                if ((index == row || index == MessageJudge::kAllRows) && list.row(row).subject.startsWith("SPAM"))
                    list.setMark(row, kDeleteMark);
        };
        rowSink.setJudge(&recorder);
        connect();
    }

    void connect()
    {
        QObject::connect(&pass, &AutomaticPass::captionChanged, [this](const QString &caption) { captions << caption; });
        // Each notice is recorded as "slot:messages". For example, "2:3" means mailbox 2 with
        // three messages in total, not three marked.
        QObject::connect(&pass, &AutomaticPass::markedMailWaiting,
                         [this](int slot, int messages) { waiting << QStringLiteral("%1:%2").arg(slot).arg(messages); });
        QObject::connect(&pass, &AutomaticPass::mailboxFailed,
                         [this](int slot, const QString &, const QString &message) {
                             failed << slot;
                             failures << message;
                         });
    }

    // The countdown at one minute: the next tick runs the pass.
    void dueAtNextTick()
    {
        // One minute left means the next tmCheckForMailTimer counts down to zero and runs the
        // pass. Clearing the captions lets the assertions see only what the pass itself sets.
        automatic.setEnabled(true, 1);
        captions.clear();
    }

    // The countdown run out: CheckAllMailBoxes walks the mailboxes, unattended as
    // the tick runs it.
    void dueNow()
    {
        // Zero minutes and the unattended flag recreate the state in which the tick runs the pass.
        // The tests can then call CheckAllMailBoxes directly and read its Result.
        automatic.setEnabled(true, 0);
        automatic.setUnattendedCheck(true);
        captions.clear();
    }

    GeneralOptions general;
    // pass holds references to general and to the base fixture's parts, so it must be declared
    // after general.
    AutomaticPass pass{AutomaticPass::Parts{automatic, run, mailboxes, list, client, general}};
    QStringList captions;
    QStringList waiting;
    QList<int> failed;
    QStringList failures;
};

TEST_F(AutomaticPassTest, TicksCountDownWithTheMinutesInTheCaption)
{
    automatic.setEnabled(true, 3);
    // Starting from 3, two ticks leave 1. The caption says "1 minute" in the singular and "2
    // minutes" in the plural.
    pass.tmCheckForMailTimer();
    pass.tmCheckForMailTimer();
    EXPECT_EQ(automatic.minutesToNextCheck(), 1);
    EXPECT_EQ(captions.last(), QStringLiteral("Tarnwell - next e-mail check in 1 minute"));
    EXPECT_TRUE(captions.contains(QStringLiteral("Tarnwell - next e-mail check in 2 minutes")));
    EXPECT_THAT(recorder.calls, IsEmpty()) << "no mailbox is checked before the countdown ends";
}

TEST_F(AutomaticPassTest, TheCountdownReachingZeroRunsThePassAndStartsAgainAtTheSetting)
{
    mailboxWith(1, testMessages(2));
    dueAtNextTick();

    // The countdown goes from 1 to 0 and runs the pass. Afterwards it restarts at general.minutes
    // (3), the unattended flag is cleared and the tick resumes.
    pass.tmCheckForMailTimer();

    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(automatic.minutesToNextCheck(), 3);
    EXPECT_EQ(captions.last(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
    EXPECT_TRUE(captions.contains(QStringLiteral("Tarnwell - Now checking e-mail for ") + client.userName()))
        << captions.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(automatic.isUnattendedCheck());
    EXPECT_TRUE(automatic.isTicking()) << "the tick runs again after the pass";
    EXPECT_THAT(waiting, IsEmpty());
}

TEST_F(AutomaticPassTest, MarkedMailInTheSecondOfThreeMailboxesEndsThePassThere)
{
    mailboxWith(1, testMessages(1));
    const Pop3Account second = mailboxWith(2, messagesWithSpam(3, 1));
    const Pop3Account third = mailboxWith(3, messagesWithSpam(2, 2));
    dueAtNextTick();

    // Mailbox 1 has no spam and mailbox 2 has one of three marked, so the pass stops at 2 and
    // reports "2:3". Mailbox 3 is all spam but is left unchecked.
    pass.tmCheckForMailTimer();

    EXPECT_THAT(waiting, ElementsAre("2:3"));
    EXPECT_EQ(run.currentMailbox(), 2);
    EXPECT_EQ(list.count(), 3) << "the list shown is mailbox 2's";
    EXPECT_EQ(captions.last(), QStringLiteral("Tarnwell - MailBox %1 - 3 messages").arg(second.userName));
    EXPECT_FALSE(captions.contains(QStringLiteral("Tarnwell - Now checking e-mail for ") + third.userName))
        << "mailbox 3 waits for the next pass";
    EXPECT_EQ(automatic.minutesToNextCheck(), 3);
}

TEST_F(AutomaticPassTest, SlotsWithoutTheCheckBoxServerOrUserNameArePassedOverSilently)
{
    // Slot 1 stays empty but ticked; slot 2, unticked, names a user the server does not know.
    storeMailbox(*store, 2, dovecot().plainServer(), QStringLiteral("unticked"), QStringLiteral("pw"), false);
    const Pop3Account fourth = mailboxWith(4, testMessages(1));
    reread();
    // Empty slot 1 is still ticked, so it is skipped for lacking a server or user name, not for
    // its check box.
    ASSERT_TRUE(mailboxes.account(1).check);
    dueNow();

    EXPECT_EQ(pass.CheckAllMailBoxes(), Result::NothingWaiting);

    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_THAT(failed, IsEmpty());
    // Only mailbox 4 runs a check, so exactly one checkEnded is recorded.
    EXPECT_EQ(recorder.callsStartingWith(QStringLiteral("checkEnded")).size(), 1);
    EXPECT_EQ(list.count(), 1) << "only mailbox 4 was listed";
    EXPECT_EQ(run.currentMailbox(), 4);
    EXPECT_EQ(client.userName(), fourth.userName);
}

TEST_F(AutomaticPassTest, AFailingMailboxInAHiddenPassShowsNothingAndThePassGoesOn)
{
    // A wrong password makes mailbox 1 fail at login while mailbox 2 still gets checked.
    mailboxWith(1, testMessages(1), QStringLiteral("wrong password"));
    mailboxWith(2, messagesWithSpam(1, 1));
    dueNow();

    // The result is Failed even though mailbox 2 reported marked mail, so a failure outranks
    // marked-waiting in the result.
    EXPECT_EQ(pass.CheckAllMailBoxes(), Result::Failed);

    EXPECT_THAT(prompter.texts(), IsEmpty()) << "no message box while nobody looks";
    EXPECT_THAT(failed, ElementsAre(1));
    EXPECT_THAT(waiting, ElementsAre("2:1"));
    ASSERT_EQ(failures.size(), 1);
    EXPECT_FALSE(failures.first().isEmpty()) << "the failure is worded for the log and the caption";
}

TEST_F(AutomaticPassTest, AMailboxFailingThreePassesInARowRaisesOneAlert)
{
    const Pop3Account account = mailboxWith(1, testMessages(1), QStringLiteral("wrong password"));
    QStringList alerts;
    QObject::connect(&pass, &AutomaticPass::failingRepeatedly,
                     [&](int slot, const QString &alert) { alerts << QStringLiteral("%1 %2").arg(slot).arg(alert); });

    // The alert is raised once, on the third failing pass in a row, and not again on the fourth.
    for (int passes = 1; passes <= 4; ++passes) {
        dueNow();
        EXPECT_EQ(pass.CheckAllMailBoxes(), Result::Failed);
        EXPECT_EQ(alerts.size(), passes < 3 ? 0 : 1) << "after pass " << passes;
    }
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().startsWith(QStringLiteral("1 Tarnwell could not check %1: ").arg(account.userName)))
        << alerts.first().toStdString();
    // mid(2) strips the "1 " slot prefix added in the handler, leaving the alert text that the
    // caption must still show.
    EXPECT_EQ(captions.last(), alerts.first().mid(2)) << "the caption keeps the alert";
    EXPECT_THAT(prompter.texts(), IsEmpty());

    // Checked again: the streak and the alert end.
    mailboxWith(1, testMessages(1));
    dueNow();
    EXPECT_EQ(pass.CheckAllMailBoxes(), Result::NothingWaiting);
    EXPECT_EQ(captions.last(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
}

TEST_F(AutomaticPassTest, KillOnDeletesInEveryMailboxAndTheWindowStaysHidden)
{
    for (int slot = 1; slot <= 3; ++slot)
        mailboxWith(slot, messagesWithSpam(3, slot - 1));
    general.kill = true;
    QList<int> deletedIn;
    pass.setDeletion([&] {
        deletedIn << run.currentMailbox();
        return OperationOutcome{OperationOutcome::Result::Done, {}};
    });
    dueNow();

    // With kill on, marked mail is deleted instead of left waiting, so the pass visits all three
    // mailboxes and ends with nothing waiting.
    EXPECT_EQ(pass.CheckAllMailBoxes(), Result::NothingWaiting);

    EXPECT_THAT(deletedIn, ElementsAre(2, 3)) << "mailbox 1 had nothing marked";
    EXPECT_THAT(waiting, IsEmpty());
    EXPECT_EQ(captions.last(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
}

// deletes says whether the brake lets mailbox 1's marked mail be deleted.
struct BrakeCase
{
    const char *name;
    int messages;
    int marked;
    bool deletes;
};

// "Kill" on over two mailboxes; the first is the one the brake looks at.
class SafetyBrakePassTest : public AutomaticPassTest, public ::testing::WithParamInterface<BrakeCase>
{
};

TEST_P(SafetyBrakePassTest, MoreMarkedThanTheLimitDeletesNothingAndShowsThatMailbox)
{
    const BrakeCase &c = GetParam();
    const Pop3Account first = mailboxWith(1, messagesWithSpam(c.messages, c.marked));
    // Mailbox 2 has one of two marked, so its absence from deletedIn shows the pass ended at
    // mailbox 1.
    mailboxWith(2, messagesWithSpam(2, 1));
    general.kill = true;
    QList<int> deletedIn;
    pass.setDeletion([&] {
        deletedIn << run.currentMailbox();
        return OperationOutcome{OperationOutcome::Result::Done, {}};
    });
    QStringList stops;
    QObject::connect(&pass, &AutomaticPass::safetyStopped, [&](const SafetyStop &stop) {
        // The expected percent is 50 in every stopping case, including 12 of 12. The value
        // reported is therefore the configured limit, not the share that was measured.
        stops << QStringLiteral("%1 %2 of %3 %4 %5 %6")
                     .arg(stop.slot)
                     .arg(stop.marked)
                     .arg(stop.messages)
                     .arg(stop.userName, stop.server)
                     .arg(stop.percent);
    });
    dueNow();

    const Result result = pass.CheckAllMailBoxes();

    if (c.deletes) {
        EXPECT_EQ(result, Result::NothingWaiting);
        EXPECT_THAT(deletedIn, ElementsAre(1, 2));
        EXPECT_THAT(stops, IsEmpty());
        EXPECT_THAT(waiting, IsEmpty());
        EXPECT_EQ(captions.last(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
        return;
    }
    EXPECT_EQ(result, Result::MarkedWaiting);
    EXPECT_THAT(deletedIn, IsEmpty()) << "mailbox 2 waits for the next pass";
    EXPECT_THAT(stops, ElementsAre(QStringLiteral("1 %1 of %2 %3 %4 50")
                                       .arg(c.marked)
                                       .arg(c.messages)
                                       .arg(first.userName, dovecot().plainServer())));
    EXPECT_THAT(waiting, ElementsAre(QStringLiteral("1:%1").arg(c.messages)));
    EXPECT_EQ(run.currentMailbox(), 1);
    EXPECT_EQ(list.count(), c.messages) << "the list shown is the held-back mailbox's";
    EXPECT_EQ(list.markedCount(), c.marked);
    EXPECT_EQ(captions.last(), QStringLiteral("Tarnwell - MailBox %1 - %2 messages").arg(first.userName).arg(c.messages));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

// With the default options, 6 of 10 (60%) stops and 5 of 10 (50%) deletes, so the brake trips only
// above 50%. 9 of 9 deletes because nine messages are under the minimum mailbox size, while ten
// are not.
INSTANTIATE_TEST_SUITE_P(Limits, SafetyBrakePassTest,
                         ::testing::Values(BrakeCase{"SixOfTenStops", 10, 6, false},
                                           BrakeCase{"FiveOfTenDeletes", 10, 5, true},
                                           BrakeCase{"NineOfNineIsBelowTheMinimumSize", 9, 9, true},
                                           BrakeCase{"AllOfTwelveStops", 12, 12, false}),
                         [](const ::testing::TestParamInfo<BrakeCase> &info) { return std::string(info.param.name); });

TEST_F(AutomaticPassTest, TheBrakeFollowsTheOptionsAndIsOffAtAHundredPercent)
{
    mailboxWith(1, messagesWithSpam(4, 3));
    general.kill = true;
    int deletions = 0;
    pass.setDeletion([&] {
        ++deletions;
        return OperationOutcome{OperationOutcome::Result::Done, {}};
    });
    struct Setting
    {
        int percent;
        int minimum;
        Result result;
    };
    // 3 of 4 marked is 75%. Limits of 50% and 74% stop, while 75% lets the mail be deleted. A
    // minimum of 5 exceeds the four messages and disables the brake. 0% with a minimum of 1 stops,
    // and 100% never trips.
    for (const Setting &setting : {Setting{50, 4, Result::MarkedWaiting}, Setting{75, 4, Result::NothingWaiting},
                                   Setting{74, 4, Result::MarkedWaiting}, Setting{50, 5, Result::NothingWaiting},
                                   Setting{0, 1, Result::MarkedWaiting}, Setting{100, 1, Result::NothingWaiting}}) {
        general.safetyPercent = setting.percent;
        general.safetyMinimum = setting.minimum;
        deletions = 0;
        dueNow();
        EXPECT_EQ(pass.CheckAllMailBoxes(), setting.result) << setting.percent << " % of " << setting.minimum;
        // There is exactly one deletion when the brake lets the mail through, and none when it
        // holds the mailbox back.
        EXPECT_EQ(deletions, setting.result == Result::NothingWaiting ? 1 : 0);
    }
}

TEST_F(AutomaticPassTest, ATickDuringARunningPassIsIgnored)
{
    mailboxWith(1, testMessages(2));
    dueAtNextTick();
    int nestedTicks = 0;
    // Inside the pass the judge calls the tick again. The nested tick must neither count down nor
    // start a second pass, so only one check ends.
    recorder.onJudge = [&](int index) {
        // Only the call for row 0 re-enters, so the nested tick happens once.
        if (index != 0)
            return;
        ++nestedTicks;
        const int before = automatic.minutesToNextCheck();
        EXPECT_FALSE(automatic.isTicking()) << "the pass holds the tick";
        pass.tmCheckForMailTimer();
        EXPECT_EQ(automatic.minutesToNextCheck(), before);
    };

    pass.tmCheckForMailTimer();

    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(recorder.callsStartingWith(QStringLiteral("checkEnded")).size(), 1);
}

TEST_F(AutomaticPassTest, TheTickRestsDuringAModalDialogAndAManualCheck)
{
    mailboxWith(1, testMessages(1));
    automatic.setEnabled(true, 5);
    {
        // The pause lives only for this scope, and its destruction restores the tick.
        const AutomaticChecking::Pause dialog = automatic.pause();
        EXPECT_FALSE(automatic.isTicking());
    }
    EXPECT_TRUE(automatic.isTicking());
    bool tickingDuringCheck = true;
    recorder.onJudge = [&](int) { tickingDuringCheck = automatic.isTicking(); };
    // The window is shown so that the manual check runs attended, and the judge samples isTicking
    // in the middle of that check.
    recorder.shown = true;
    ASSERT_EQ(run.check(CheckRun::MailboxChoice::KeepCurrent).result, OperationOutcome::Result::Done);
    EXPECT_FALSE(tickingDuringCheck);
    EXPECT_TRUE(automatic.isTicking());
}

} // namespace

} // namespace tarnwell::test
