/*
 * Drives CheckRun::check against a real dovecot server or a scripted POP3 server, then checks the
 * Outcome together with the recorder's ordered log, the message list, the prompter and the client.
 * Each test starts from the fixture's fresh home; mailboxWith stores a slot and rereads the
 * settings before check runs. Parameterized suites cover refusals, when the picker is asked and
 * when the program leaves. Judge hooks let a test act in the middle of a listing: mark a row,
 * cancel, start a nested check or hold a pause.
 */
#include "CheckRunFixture.h"

#include "support/pop3/ScriptedPop3Server.h"
#include "support/pop3/TestMessages.h"

#include "accounts/SettingsCipher.h"
#include "message/MailDate.h"

#include <QTimer>

#include <gmock/gmock.h>

#include <optional>
#include <ostream>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using Result = CheckRun::Outcome::Result;

// Position of the first exact match in the log, used to compare the order of two events.
qsizetype indexOf(const QStringList &calls, const QString &call)
{
    return calls.indexOf(call);
}

using CheckRunTest = CheckRunFixture;

TEST_F(CheckRunTest, OneEnabledMailboxIsListedRowByRowInServerOrder)
{
    const Pop3Account account = mailboxWith(1, testMessages(3));
    const QString server = dovecot().plainServer();
    // Marking row 1 when it is judged makes the final totals report one marked row.
    recorder.onJudge = [this](int index) {
        if (index == 1)
            list.setMark(1, kDeleteMark);
    };

    const CheckRun::Outcome outcome = run.check();

    // The outcome's message is streamed so a failed check shows why.
    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("picker")), IsEmpty());
    ASSERT_EQ(list.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        EXPECT_EQ(list.row(i).subject, "Message " + n);
        EXPECT_EQ(list.row(i).sender, "sender" + n + "@example.net");
        EXPECT_EQ(list.row(i).realName, "Sender " + n);
        // The size column is compared with the size dovecot reports on the wire, not with the raw
        // test message length.
        EXPECT_EQ(list.row(i).size, DovecotServer::wireSize(testMessage(i + 1)));
        EXPECT_EQ(list.row(i).date, dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", formats));
    }
    // count is what the list holds; rowCount is what views have been told about.
    EXPECT_EQ(list.rowCount(), 3) << "views hear of every row once the listing is done";

    // The classifier judges each row as it arrives, then all rows once more.
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("judge")),
                ElementsAre("judge 0", "judge 1", "judge 2", "judge -1"));

    const QString user = account.userName;
    const QStringList statuses = recorder.statuses();
    EXPECT_THAT(statuses, ::testing::Contains(QStringLiteral("Opening connection for %1 on %2").arg(user, server)));
    EXPECT_THAT(statuses, ::testing::Contains(QStringLiteral("Updating headers")));
    EXPECT_THAT(statuses, ::testing::Contains(QStringLiteral("Checking message 2 of 3 total waiting messages")));
    EXPECT_THAT(statuses, ::testing::Contains(QStringLiteral("3 msg(s) for %1 on %2").arg(user, server)));
    EXPECT_EQ(statuses.last(), QStringLiteral("Message Total: 3 Number Marked: 1"));

    const QStringList &calls = recorder.calls;
    const QStringList progress = recorder.callsStartingWith(QStringLiteral("progress "));
    // The first progress line carries the server before the user.
    EXPECT_EQ(progress.first(), QStringLiteral("progress show Retrieving messages ... standby | %1 %2").arg(server, user));
    EXPECT_THAT(progress, ::testing::Contains(QStringLiteral("progress message Opening connection ... ")));
    EXPECT_THAT(progress, ::testing::Contains(QStringLiteral("progress message Message 3 of 3")));
    EXPECT_THAT(progress, ::testing::Contains(QStringLiteral("progress bar 3/3")));
    EXPECT_EQ(progress.last(), QStringLiteral("progress hide"));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("row")), ElementsAre("row 0", "row 1", "row 2"));

    // Busy around the listing, idle after it, then the totals and the end of the check.
    const QString ended = QStringLiteral("checkEnded 3 %1 %2").arg(user, server);
    EXPECT_EQ(calls.first(), QStringLiteral("busy"));
    // The final judge pass over all rows comes before the operation goes idle.
    EXPECT_LT(indexOf(calls, QStringLiteral("judge -1")), indexOf(calls, QStringLiteral("idle")));
    EXPECT_EQ(calls.count(QStringLiteral("idle")), 1);
    EXPECT_LT(indexOf(calls, QStringLiteral("idle")), indexOf(calls, QStringLiteral("status Message Total: 3 Number Marked: 1")));
    EXPECT_EQ(calls.last(), ended);
    EXPECT_FALSE(operation.isBusy());
    // The checked slot also becomes the selected row of the mailbox list.
    EXPECT_EQ(mailboxes.selectedSlot(), 1);
}

TEST_F(CheckRunTest, ListsWithoutAJudgeOrAPicker)
{
    mailboxWith(1, testMessages(2));
    // With no judge and no picker the listing still completes and no row gets a mark.
    rowSink.setJudge(nullptr);
    run.setMailboxPicker(nullptr);

    const CheckRun::Outcome outcome = run.check();

    EXPECT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(recorder.statuses().last(), QStringLiteral("Message Total: 2 Number Marked: 0"));
    EXPECT_EQ(list.row(1).mark, kNoMark);
}

// One refused setup: the server and user written to slot 1, whether slot 1 is enabled, and the
// message the refusal must give.
struct Precondition
{
    // Also used as the generated test name.
    const char *name;
    const char *server;
    const char *userName;
    bool check;
    const char *message;
};

// gtest prints a parameter with this; only the name is printed.
void PrintTo(const Precondition &c, std::ostream *os)
{
    *os << c.name;
}

class CheckRunPreconditionTest : public CheckRunFixture, public ::testing::WithParamInterface<Precondition>
{
protected:
    // Writes the keys directly rather than through storeMailbox so that blank values can be
    // stored; the password is enciphered as the store reads it.
    void storeSlotOne()
    {
        const Precondition &p = GetParam();
        store->setText(QStringLiteral("Server"), QStringLiteral("Server1"), QString::fromLatin1(p.server));
        store->setText(QStringLiteral("Server"), QStringLiteral("Mailbox1"), QString::fromLatin1(p.userName));
        store->setFlag(QStringLiteral("Server"), QStringLiteral("Check1"), p.check);
        store->setText(QStringLiteral("Server"), QStringLiteral("Passwd1"), SettingsCipher::encipher(QStringLiteral("pw")));
        store->setText(QStringLiteral("Server"), QStringLiteral("Version161"), QStringLiteral("161"));
        reread();
    }
};

TEST_P(CheckRunPreconditionTest, RefusesWithItsMessageAndOpensTheGeneralSettings)
{
    storeSlotOne();
    // A row already in the list shows the refusal leaves it untouched.
    list.append(MessageRow{"kept", {}, {}, 1, {}, kNoMark});

    const CheckRun::Outcome outcome = run.check();

    EXPECT_EQ(outcome.result, Result::Refused);
    EXPECT_EQ(outcome.message, QString::fromLatin1(GetParam().message));
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error), ElementsAre(QString::fromLatin1(GetParam().message)));
    EXPECT_THAT(recorder.calls, ::testing::Contains(QStringLiteral("settingsMissing")));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("checkEnded")), IsEmpty()) << "a refused check is not logged";
    EXPECT_EQ(list.count(), 1) << "the list stays as it was";
}

TEST_P(CheckRunPreconditionTest, UnattendedRefusalShowsNothing)
{
    // Hidden window plus an unattended check: no prompt and no settingsMissing, yet the outcome
    // still carries the message.
    storeSlotOne();
    recorder.shown = false;
    automatic.setUnattendedCheck(true);

    const CheckRun::Outcome outcome = run.check();

    EXPECT_EQ(outcome.result, Result::Refused);
    EXPECT_EQ(outcome.message, QString::fromLatin1(GetParam().message));
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_THAT(recorder.calls, ::testing::Not(::testing::Contains(QStringLiteral("settingsMissing"))));
}

// Whitespace-only values (" \r\n", " ") count as blank, just as an empty value would.
INSTANTIATE_TEST_SUITE_P(
    Preconditions, CheckRunPreconditionTest,
    ::testing::Values(Precondition{"NoMailboxEnabled", "pop.example.com", "joe", false,
                                   "At least ONE mailbox needs to be checked."},
                      Precondition{"BlankUserName", "pop.example.com", " \r\n", true,
                                   "You need to enter your e-mail username in the settings."},
                      Precondition{"BlankServer", " ", "joe", true,
                                   "You need to enter the name of your mail server in the settings."}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST_F(CheckRunTest, SeveralEnabledMailboxesAskAndCancelLeavesTheListAsItWas)
{
    mailboxWith(1, testMessages(1));
    mailboxWith(2, testMessages(2));
    // The current mailbox becomes the picker's preselection.
    run.setCurrentMailbox(2);
    // No picker answers are queued, so the picker returns nullopt (Cancel) and the run is refused
    // with the list unchanged.
    list.append(MessageRow{"kept", {}, {}, 1, {}, kNoMark});

    const CheckRun::Outcome outcome = run.check();

    EXPECT_EQ(outcome.result, Result::Refused);
    EXPECT_THAT(recorder.pickerPreselections, ElementsAre(2));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.row(0).subject, "kept");
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("checkEnded")), IsEmpty());
}

TEST_F(CheckRunTest, ThePickedMailboxIsLoadedAndChecked)
{
    mailboxWith(1, testMessages(1));
    const Pop3Account tenth = mailboxWith(10, testMessages(3));
    // The picker chooses slot 10, which then becomes the current mailbox, the selected row and the
    // client's account.
    recorder.pickerAnswers = {10};

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(run.currentMailbox(), 10);
    EXPECT_EQ(mailboxes.selectedSlot(), 10) << "the preferred row follows the choice";
    EXPECT_EQ(client.userName(), tenth.userName);
    EXPECT_EQ(list.count(), 3);
    // serverToIndex maps the loaded client back to slot 10.
    EXPECT_EQ(run.serverToIndex(), 10);
}

// One way a check can start, and whether the picker is expected to be asked.
struct ChoiceCase
{
    const char *name;
    bool automatic;
    // Passed to AutomaticChecking::setEnabled with the automatic flag.
    int minutesToNextCheck;
    bool shown;
    bool unattended;
    bool asks;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckRunChoiceTest : public CheckRunFixture, public ::testing::WithParamInterface<ChoiceCase>
{
};

// The queued answer equals the current mailbox, so the second account is checked whether or not
// the picker is asked; only the preselection count differs.
TEST_P(CheckRunChoiceTest, AsksOnlyForManualOrInteractiveChecks)
{
    const ChoiceCase &c = GetParam();
    mailboxWith(1, testMessages(1));
    const Pop3Account second = mailboxWith(2, testMessages(2));
    options.automatic = c.automatic;
    automatic.setEnabled(c.automatic, c.minutesToNextCheck);
    recorder.shown = c.shown;
    automatic.setUnattendedCheck(c.unattended);
    run.setCurrentMailbox(2);
    recorder.pickerAnswers = {2};

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(recorder.pickerPreselections.size(), c.asks ? 1 : 0);
    EXPECT_EQ(client.userName(), second.userName);
    EXPECT_EQ(list.count(), 2);
}

// In these cases the picker is skipped exactly when the check is unattended; a countdown at zero
// or a hidden window alone still asks.
INSTANTIATE_TEST_SUITE_P(
    Choices, CheckRunChoiceTest,
    ::testing::Values(ChoiceCase{"Manual", false, 10, true, false, true},
                      ChoiceCase{"ManualEvenWithTheCountdownAtZero", false, 0, true, false, true},
                      ChoiceCase{"AutomaticFromTheWindow", true, 5, true, false, true},
                      ChoiceCase{"AutomaticFromTheTrayWhileHidden", true, 5, false, false, true},
                      ChoiceCase{"TimerPass", true, 0, false, true, false},
                      ChoiceCase{"TimerPassWithTheWindowUp", true, 0, true, true, false},
                      ChoiceCase{"UnattendedAndHidden", true, 5, false, true, false}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// Only slot 3 is enabled, so it is taken without asking even though the current mailbox is 1.
TEST_F(CheckRunTest, OneEnabledAmongSeveralFilledIsTakenWithoutAsking)
{
    storeMailbox(*store, 1, dovecot().plainServer(), QStringLiteral("unused"), QStringLiteral("pw"), false);
    const Pop3Account third = mailboxWith(3, testMessages(2));
    run.setCurrentMailbox(1);

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_THAT(recorder.pickerPreselections, IsEmpty());
    EXPECT_EQ(run.currentMailbox(), 3);
    EXPECT_EQ(client.userName(), third.userName);
}

TEST_F(CheckRunTest, AWrongPasswordGivesTheMailboxMessageWithTheServersReply)
{
    // The account is stored with a password the server will not accept.
    const Pop3Account account = mailboxWith(1, testMessages(1), QStringLiteral("wrong"));

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Failed);
    // The server's own reply text is quoted at the start of the message.
    const QString reply = client.lastFailure().text;
    EXPECT_THAT(reply.toStdString(), HasSubstr("Authentication failed"));
    const QString expected = QLatin1Char('"') + reply + QStringLiteral("\"  Unable to connect to your mailbox - \"")
                             + account.userName
                             + QStringLiteral("\".  Either your UserName/Mailbox or Password is incorrect.  "
                                              "Go to the General Settings screen to correct your mailbox or password.");
    EXPECT_EQ(outcome.message, expected);
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error), ElementsAre(expected));
    // A failed login leaves the client disconnected, and the check is still logged with 0
    // messages.
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(recorder.calls.last(), QStringLiteral("checkEnded 0 %1 %2").arg(account.userName, dovecot().plainServer()));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("error")), IsEmpty()) << "a -ERR reply is no client error";
}

// A host that cannot be resolved is a client error, so unlike the -ERR case it produces an error
// line and a status.
TEST_F(CheckRunTest, AnUnresolvableHostGivesThePopServerMessageAndAnErrorLine)
{
    storeMailbox(*store, 1, QStringLiteral("no.such.host.invalid"), QStringLiteral("joe"), QStringLiteral("pw"));
    reread();

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Failed);
    const QString expected = QStringLiteral(
        "\"Error resolving remote host\"  Unable to connect to your remote POP Server - \"no.such.host.invalid\".  "
        "Your remote POP server is either unavailable or incorrectly specified.  "
        "Go to the General Settings screen to correct the POP server.");
    EXPECT_EQ(outcome.message, expected);
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error), ElementsAre(expected));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("error")),
                ElementsAre(QStringLiteral("error Error resolving remote host | joe no.such.host.invalid")));
    EXPECT_THAT(recorder.statuses(), ::testing::Contains(QStringLiteral("Error resolving remote host")));
    // Back to idle whatever happened, and before the message box.
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("busy")), ElementsAre("busy"));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("idle")), ElementsAre("idle"));
    EXPECT_EQ(recorder.callsStartingWith(QStringLiteral("progress ")).last(), QStringLiteral("progress hide"));
    EXPECT_FALSE(operation.isBusy());
    EXPECT_FALSE(operation.isRunning());
}

TEST_F(CheckRunTest, AnUnattendedFailureShowsNoMessage)
{
    storeMailbox(*store, 1, QStringLiteral("no.such.host.invalid"), QStringLiteral("joe"), QStringLiteral("pw"));
    reread();
    recorder.shown = false;
    automatic.setUnattendedCheck(true);
    // An automatic, unattended check from a hidden window: no message box and no progress window,
    // but the check is still logged once.
    options.automatic = true;
    automatic.setEnabled(true, 0);

    const CheckRun::Outcome outcome = run.check();

    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_THAT(outcome.message.toStdString(), StartsWith("\"Error resolving remote host\""));
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("progress show")), IsEmpty());
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("checkEnded")), ::testing::SizeIs(1));
}

// The scripted server stalls on TOP 2, so only the first row arrives. When row 0 is judged, a
// cancel is scheduled 50 ms later on the client's context; it fires from the event loop while the
// check waits on the stall.
class CheckRunCancelTest : public CheckRunFixture
{
protected:
    void SetUp() override
    {
        // ASSERT in SetUp stops the test if the server cannot listen.
        ASSERT_TRUE(scripted.listen());
        scripted.setMessages(testMessages(3));
        scripted.script("TOP 2", ScriptedPop3Server::Action::stall());
        storeMailbox(*store, 1, scripted.server(), QString::fromLatin1(ScriptedPop3Server::userName()),
                     QString::fromLatin1(ScriptedPop3Server::password()));
        reread();
        // The first row has arrived and the listing stalls: the user cancels.
        recorder.onJudge = [this](int index) {
            if (index == 0)
                QTimer::singleShot(50, &client, [this] { operation.cancel(); });
        };
    }

    ScriptedPop3Server scripted;
};

TEST_F(CheckRunCancelTest, EmptiesTheListAndSaysSo)
{
    const CheckRun::Outcome outcome = run.check();

    // A canceled check counts as failed, and its list is emptied.
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.message, QStringLiteral("Operation has been canceled"));
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error), ElementsAre(QStringLiteral("Operation has been canceled")));
    EXPECT_EQ(list.count(), 0);
    EXPECT_THAT(recorder.statuses(), ::testing::Contains(QStringLiteral("Operation has been canceled")));
    // The rows go before the window hears that the server is idle again.
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("idle")), ElementsAre("idle"));
    // The cancel is reported before the operation goes idle.
    EXPECT_LT(indexOf(recorder.calls, QStringLiteral("canceled")), indexOf(recorder.calls, QStringLiteral("idle")));
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("checkEnded")),
                ElementsAre(QStringLiteral("checkEnded 0 alice %1").arg(scripted.server())));
    // Only row 0 was judged; the final pass over all rows never happens.
    EXPECT_THAT(recorder.callsStartingWith(QStringLiteral("judge")), ElementsAre("judge 0"));
    EXPECT_THAT(recorder.calls, ::testing::Not(::testing::Contains(QStringLiteral("leave"))));
}

TEST_F(CheckRunCancelTest, WithExitAfterCheckingTheProgramLeaves)
{
    // The cancel leaves no rows, and with exit-when-empty on the run also asks to leave.
    options.exitWhenEmpty = true;

    run.check();

    EXPECT_THAT(recorder.calls, ::testing::Contains(QStringLiteral("leave")));
}

// One check's options and message count, and whether the run must signal leave.
struct LeaveCase
{
    const char *name;
    bool automatic;
    bool exitWhenEmpty;
    int messages;
    bool leaves;
};

void PrintTo(const LeaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class CheckRunLeaveTest : public CheckRunFixture, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(CheckRunLeaveTest, LeavesOnlyAfterAnEmptyManualCheck)
{
    const LeaveCase &c = GetParam();
    mailboxWith(1, testMessages(c.messages));
    options.automatic = c.automatic;
    options.exitWhenEmpty = c.exitWhenEmpty;

    const CheckRun::Outcome outcome = run.check();

    ASSERT_EQ(outcome.result, Result::Done) << outcome.message.toStdString();
    EXPECT_EQ(recorder.calls.contains(QStringLiteral("leave")), c.leaves);
    // The check's end comes after it in any case.
    EXPECT_THAT(recorder.calls.last().toStdString(), StartsWith("checkEnded"));
}

// Leaving happens only when all three hold: a manual check, exit-when-empty on, and zero messages.
INSTANTIATE_TEST_SUITE_P(Leaving, CheckRunLeaveTest,
                         ::testing::Values(LeaveCase{"EmptyManualWithExitOn", false, true, 0, true},
                                           LeaveCase{"MailWaiting", false, true, 2, false},
                                           LeaveCase{"Automatic", true, true, 0, false},
                                           LeaveCase{"ExitOff", false, false, 0, false}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

// The connection stays open after the check, but the next check logs in afresh:
// a session's message list is fixed at its login.
TEST_F(CheckRunTest, OnlyMailboxOneKeepsTheConnectionYetTheNextCheckSeesNewMail)
{
    const Pop3Account account = mailboxWith(1, testMessages(2));

    ASSERT_EQ(run.check().result, Result::Done);
    // With only slot 1 filled, the client keeps the connection open after the check.
    EXPECT_TRUE(client.keepConnected());
    EXPECT_TRUE(client.IsConnected());
    // A message delivered between checks shows up only because the second check logs in again.
    dovecot().deliver(account, {testMessage(3)});
    ASSERT_EQ(run.check().result, Result::Done);

    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(dovecot().loginCount(account.userName), 2);
    // Closes the connection the check kept open.
    client.Disconnect();
}

TEST_F(CheckRunTest, ASecondFilledRowClosesTheConnection)
{
    mailboxWith(1, testMessages(1));
    // Any second filled slot, even a disabled one, means the connection is closed after the check.
    storeMailbox(*store, 2, QStringLiteral("pop.example.com"), QStringLiteral("other"), QStringLiteral("pw"), false);
    reread();

    ASSERT_EQ(run.check().result, Result::Done);

    EXPECT_FALSE(client.keepConnected());
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(CheckRunTest, ASecondStartDuringACheckIsIgnored)
{
    mailboxWith(1, testMessages(2));
    std::optional<CheckRun::Outcome> nested;
    // The nested check starts while the outer one is running and must return Ignored without its
    // own checkEnded.
    recorder.onJudge = [&](int index) {
        if (index == 0) {
            EXPECT_TRUE(operation.isRunning());
            nested = run.check();
        }
    };

    ASSERT_EQ(run.check().result, Result::Done);

    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->result, Result::Ignored);
    EXPECT_EQ(recorder.callsStartingWith(QStringLiteral("checkEnded")).size(), 1);
    EXPECT_FALSE(operation.isRunning());
}

TEST_F(CheckRunTest, TheCheckTickPausesAndComesBackAsItWas)
{
    mailboxWith(1, testMessages(1));
    // The loop runs with the timer enabled and then disabled; the tick is stopped during the check
    // either way and restored to its earlier state after it.
    for (const bool enabled : {true, false}) {
        automatic.setEnabled(enabled, 10);
        bool tickingDuring = true;
        recorder.onJudge = [&](int) { tickingDuring = automatic.isTicking(); };

        ASSERT_EQ(run.check().result, Result::Done);

        EXPECT_FALSE(tickingDuring);
        EXPECT_EQ(automatic.isTicking(), enabled);
    }
}

TEST_F(CheckRunTest, ADialogOpenedDuringTheCheckKeepsTheTickStoppedUntilItCloses)
{
    mailboxWith(1, testMessages(2));
    automatic.setEnabled(true, 10);
    // A Pause held here stands for a modal dialog and releases when reset.
    std::optional<AutomaticChecking::Pause> dialog;
    bool tickingAfterTheDialogClosed = true;
    recorder.onJudge = [&](int index) {
        if (index == 0)
            dialog.emplace(automatic.pause()); // a modal dialog opens while rows arrive
        if (index == 1) {
            dialog.reset(); // and closes before the listing ends
            tickingAfterTheDialogClosed = automatic.isTicking();
        }
    };

    ASSERT_EQ(run.check().result, Result::Done);
    // The tick resumes only when every pause is released: first the dialog's while the check still
    // runs, then the check's own.
    EXPECT_FALSE(tickingAfterTheDialogClosed) << "the check still holds its pause";
    EXPECT_TRUE(automatic.isTicking());

    // The other way round: the check ends while the dialog is still open.
    recorder.onJudge = [&](int index) {
        if (index == 0)
            dialog.emplace(automatic.pause());
    };
    ASSERT_EQ(run.check().result, Result::Done);
    // Here the check releases first and the dialog's pause still holds the tick.
    EXPECT_FALSE(automatic.isTicking()) << "the dialog still holds its pause";
    dialog.reset();
    EXPECT_TRUE(automatic.isTicking());
}

TEST_F(CheckRunTest, CancelOutsideACheckLeavesTheListAlone)
{
    list.append(MessageRow{"kept", {}, {}, 1, {}, kNoMark});

    // Nothing is running, so the cancel emits nothing and clears nothing.
    operation.cancel();

    EXPECT_EQ(list.count(), 1);
    EXPECT_THAT(recorder.calls, IsEmpty()) << "nothing was busy, nothing changes";
}

TEST_F(CheckRunTest, LoadsASlotsSettingsIntoTheClient)
{
    // No reread is needed: loadMailbox reads the slot from the store itself.
    storeMailbox(*store, 4, QStringLiteral("pop.example.com:1110"), QStringLiteral("joe"), QStringLiteral("secret"));

    EXPECT_TRUE(run.loadMailbox(4));
    EXPECT_EQ(client.server(), QStringLiteral("pop.example.com:1110"));
    EXPECT_EQ(client.userName(), QStringLiteral("joe"));
    EXPECT_EQ(client.password(), QStringLiteral("secret"));
    // Slots 0 and 13 are refused, while slot 4 loads.
    EXPECT_FALSE(run.loadMailbox(0));
    EXPECT_FALSE(run.loadMailbox(13));
}

TEST_F(CheckRunTest, TheFirstLoadOnAnUnmarkedStoreLoadsNothing)
{
    store->setText(QStringLiteral("Server"), QStringLiteral("Server1"), QStringLiteral("pop.example.com"));
    store->setText(QStringLiteral("Server"), QStringLiteral("Mailbox1"), QStringLiteral("joe"));

    // The first load of this store reports false and leaves the client empty; the second succeeds.
    EXPECT_FALSE(run.loadMailbox(1));
    EXPECT_TRUE(client.server().isEmpty());
    EXPECT_TRUE(run.loadMailbox(1));
    EXPECT_EQ(client.server(), QStringLiteral("pop.example.com"));
}

TEST_F(CheckRunTest, ServerToIndexFindsTheRowOfTheLoadedAccountIgnoringCase)
{
    // Slot 2 matches the user only and slot 5 matches both, so the case-insensitive lookup gives
    // 5.
    storeMailbox(*store, 2, QStringLiteral("pop.example.com"), QStringLiteral("Joe"), QStringLiteral("pw"));
    storeMailbox(*store, 5, QStringLiteral("pop.example.org"), QStringLiteral("joe"), QStringLiteral("pw"));
    reread();

    client.setServer(QStringLiteral("POP.EXAMPLE.ORG"));
    client.setUserName(QStringLiteral("JOE"));
    EXPECT_EQ(run.serverToIndex(), 5);
    client.setServer(QStringLiteral("pop.example.net"));
    // With no slot matching the server and user, the lookup gives 0.
    EXPECT_EQ(run.serverToIndex(), 0);
}

} // namespace

} // namespace tarnwell::test
