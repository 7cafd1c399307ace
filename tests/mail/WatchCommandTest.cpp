/*
 * Runs the command-line "watch" subcommand against dovecot mailboxes stored in slots of a
 * temporary home. With --once it makes one pass over the mailboxes and exits 0 when no marked mail
 * waits, 1 when marked mail waits or a safety stop held deletion back, and 2 when a mailbox fails,
 * the only case that writes to stderr. With the Kill setting on, the pass deletes the marked mail
 * and keeps copies in the bin. Further cases cover ending a running watch with SIGTERM and an
 * unknown argument.
 */
#include "MailboxSetup.h"

#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/TestMessages.h"

#include <QFile>
#include <QProcess>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::HasSubstr;

// A message the default rules leave unmarked (no digits closing the subject).
QByteArray harmlessMessage()
{
    QByteArray message = testMessage(1);
    // The new subject no longer ends in digits, so the message stays unmarked.
    message.replace("Subject: Message 1", "Subject: Lunch plans");
    return message;
}

class WatchCommandTest : public HomeTest
{
protected:
    DovecotServer &dovecot() { return runningDovecot(); }

    Pop3Account mailbox(int slot, const QList<QByteArray> &messages, const QString &password = QStringLiteral("pw"))
    {
        // Stores the messages for the given slot; a password other than the mailbox's own makes
        // its login fail.
        return storeDovecotMailbox(*home.settings(), slot, messages, QStringLiteral("watch"), password);
    }
};

struct OncePass
{
    const char *name;
    QList<QByteArray> first;
    QString firstPassword;
    int exitCode;
    // A text expected inside the last line of stdout.
    const char *lastCaption;
};

class WatchOnceTest : public WatchCommandTest, public ::testing::WithParamInterface<OncePass>
{
};

// One pass now over two mailboxes; the exit code tells a script what it found.
TEST_P(WatchOnceTest, ExitCodeTellsWhatThePassFound)
{
    const OncePass &pass = GetParam();
    // Only mailbox 1 varies; mailbox 2 always holds one harmless message.
    mailbox(1, pass.first, pass.firstPassword);
    mailbox(2, {harmlessMessage()});

    const CliResult result = runCli(home.path(), {"watch", "--once"});

    EXPECT_EQ(result.exitCode, pass.exitCode) << result.out.toStdString() << result.err.toStdString();
    const QList<QByteArray> lines = result.out.trimmed().split('\n');
    EXPECT_THAT(lines.last().toStdString(), HasSubstr(pass.lastCaption));
    // Only a failing mailbox (exit code 2) writes to stderr.
    EXPECT_EQ(result.err.isEmpty(), pass.exitCode != 2) << result.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Passes, WatchOnceTest,
    ::testing::Values(OncePass{"NothingMarked", {harmlessMessage()}, QStringLiteral("pw"), 0,
                               "Tarnwell - No waiting spam found"},
                      OncePass{"MarkedMailWaits", {testMessage(1), harmlessMessage()}, QStringLiteral("pw"), 1,
                               "Tarnwell - MailBox watch"},
                      OncePass{"AMailboxFails", {harmlessMessage()}, QStringLiteral("wrong"), 2,
                               "Tarnwell - No waiting spam found"}),
    [](const ::testing::TestParamInfo<OncePass> &info) { return std::string(info.param.name); });

TEST_F(WatchCommandTest, WithKillOnEveryMailboxIsCleanedAndCopiesKept)
{
    // By the checks below, two of the three messages here and the single message of mailbox 2 are
    // deleted, which leaves three copies in the bin.
    const Pop3Account first = mailbox(1, testMessagesMarked(3, 2));
    const Pop3Account second = mailbox(2, testMessagesMarked(1, 1));
    // Kill on makes the pass delete marked mail instead of leaving it waiting.
    home.settings()->setFlag(QStringLiteral("General"), QStringLiteral("Kill"), true);

    const CliResult result = runCli(home.path(), {"watch", "--once"});

    EXPECT_EQ(result.exitCode, 0) << result.out.toStdString() << result.err.toStdString();
    // After the deletions nothing marked waits, so the caption and the exit code both report none.
    EXPECT_THAT(result.out.trimmed().split('\n').last().toStdString(), HasSubstr("Tarnwell - No waiting spam found"));
    EXPECT_EQ(dovecot().messages(first).size(), 1);
    EXPECT_TRUE(dovecot().messages(second).isEmpty());
    const CliResult bin = runCli(home.path(), {"bin", "list"});
    EXPECT_EQ(bin.out.count('\n'), 3) << bin.out.toStdString();
}

TEST_F(WatchCommandTest, ASafetyStopDeletesNothingLogsItAndExitsAsMarkedMailWaiting)
{
    // Six marked out of ten; the expected output shows this is enough for a safety stop.
    const Pop3Account account = mailbox(1, testMessagesMarked(10, 6));
    home.settings()->setFlag(QStringLiteral("General"), QStringLiteral("Kill"), true);
    home.settings()->setText(QStringLiteral("General"), QStringLiteral("Logfile"), home.file("log.txt"));

    const CliResult result = runCli(home.path(), {"watch", "--once"});

    // A safety stop exits 1, as when marked mail waits, and all ten messages stay on the server.
    EXPECT_EQ(result.exitCode, 1) << result.out.toStdString() << result.err.toStdString();
    EXPECT_THAT(result.out.toStdString(), HasSubstr("Safety stop: 6 of 10 messages"));
    EXPECT_EQ(dovecot().messages(account).size(), 10);
    QFile log(home.file("log.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log line quotes the mailbox user and names the server.
    EXPECT_THAT(log.readAll().toStdString(),
                HasSubstr(QStringLiteral("SAFETY STOP 6 of 10 msg(s) for \"%1\" on server %2 at ")
                              .arg(account.userName, dovecot().plainServer())
                              .toStdString()));
}

TEST_F(WatchCommandTest, SigtermEndsTheWatchCleanly)
{
    QProcess process;
    process.start(cliPath(), {QStringLiteral("--home"), home.path(), QStringLiteral("watch")});
    ASSERT_TRUE(process.waitForStarted());
    // Reads until the watch prints "Watching", so the terminate arrives after the watch has
    // started; the loop also stops if the process exits early.
    while (!process.readAllStandardOutput().contains("Watching") && process.state() == QProcess::Running)
        process.waitForReadyRead(1000);
    ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();

    // On Unix QProcess::terminate sends SIGTERM.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(30000));
    // A normal exit with code 0 and "Stopped." means the signal was handled instead of killing the
    // process.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_THAT(process.readAllStandardOutput().toStdString(), HasSubstr("Stopped."));
}

TEST_F(WatchCommandTest, AnUnknownArgumentIsAUsageError)
{
    const CliResult result = runCli(home.path(), {"watch", "--twice"});
    // Exit code 2 with the usage text, which names the accepted form of the subcommand.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("watch [--once]"));
}

} // namespace

} // namespace tarnwell::test
