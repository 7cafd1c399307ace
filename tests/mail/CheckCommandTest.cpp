/*
 * Runs the command-line program in a temporary home against the loopback dovecot and checks its
 * check command. The output is one tab-separated line per message, with the index, a second
 * column, the wire size, subject, sender address, sender name and date, followed by a totals line.
 * Other tests cover: each session ending with QUIT, rule hit counts being saved, a corrupt sender
 * file being reported while the other rule files still apply and deleting is refused, mailbox
 * choice by --mailbox or the preferred slot, failure wording and exit code 1, log lines, and exit
 * code 2 with the usage text for bad arguments.
 */
#include "MailboxSetup.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/TestMessages.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/RuleTableEdits.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "message/MailDate.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

#include <QTcpServer>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CheckCommandTest : public HomeTest
{
protected:
    DovecotServer &dovecot() { return runningDovecot(); }

    Pop3Account mailbox(int slot, const QList<QByteArray> &messages, const QString &password = QStringLiteral("pw"))
    {
        // The password defaults to "pw". Tests pass another value to make the login fail.
        return storeDovecotMailbox(*home.settings(), slot, messages, QStringLiteral("cli"), password);
    }
};

TEST_F(CheckCommandTest, PrintsOneLinePerMessageThenTheTotals)
{
    QByteArray awkward = testMessage(2);
    // A TAB inside a subject would split the output columns. The expected line shows it printed as
    // a space.
    awkward.replace("Subject: Message 2", "Subject: tab\there");
    mailbox(1, {testMessage(1), awkward});

    const CliResult result = runCli(home.path(), {"check"});

    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The program's own locale, as the child process sees it.
    const QByteArray date = dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", RegionalFormats());
    // Sizes are the server's wire sizes, which can differ from the raw message lengths.
    const QByteArray size1 = QByteArray::number(DovecotServer::wireSize(testMessage(1)));
    const QByteArray size2 = QByteArray::number(DovecotServer::wireSize(awkward));
    // With the default options a subject ending in digits gets the delete mark and a
    // TAB counts as a non-English character (the question mark).
    EXPECT_THAT(result.out.split('\n'),
                ElementsAre("0\t0\t" + size1 + "\tMessage 1\tsender1@example.net\tSender 1\t" + date,
                            "1\t1\t" + size2 + "\ttab here\tsender2@example.net\tSender 2\t" + date,
                            "Message Total: 2 Number Marked: 1", ""));
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
}

// With only mailbox 1 the connection is kept after the listing; the command
// still ends its session with QUIT before it exits.
TEST_F(CheckCommandTest, EverySessionEndsWithQuit)
{
    const Pop3Account account = mailbox(1, testMessages(2));
    for (const char *command : {"check", "headers"}) {
        const CliResult result = runCli(home.path(), {command});
        ASSERT_EQ(result.exitCode, 0) << command << ": " << result.err.toStdString();
    }
    // Each of the two runs, check and headers, must log in once and log out once.
    EXPECT_EQ(dovecot().loginCount(account.userName), 2);
    EXPECT_EQ(dovecot().logoutCount(account.userName, 2), 2) << dovecot().log().toStdString();
}

TEST_F(CheckCommandTest, TheClassifierMarksTheRowsAndTheHitCountsAreSaved)
{
    mailbox(1, testMessages(3));
    RuleTables tables;
    SpamOptions options;
    // This rule in row 1 deletes subjects containing "Message 2" regardless of case. Its hits
    // start at "0", so a saved value other than "0" proves the check wrote the count back.
    tables.gridSubject.setCell(1, SubjectColumn::What, "Contains");
    tables.gridSubject.setCell(1, SubjectColumn::Matches, "Message 2");
    tables.gridSubject.setCell(1, SubjectColumn::Case, "No");
    tables.gridSubject.setCell(1, SubjectColumn::Delete, "Yes");
    tables.gridSubject.setCell(1, SubjectColumn::Hits, "0");
    options.spellOn = false; // "Message N" ends with digits
    ASSERT_TRUE(Savesettings(tables, options, home.folder()));

    const CliResult result = runCli(home.path(), {"check"});

    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QList<QByteArray> lines = result.out.split('\n');
    ASSERT_EQ(lines.size(), 5);
    // Only row 1, the one subject the rule matches, shows 0 in the second column. The other rows
    // show -1.
    EXPECT_TRUE(lines.at(0).startsWith("0\t-1\t")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith("1\t0\t")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith("2\t-1\t")) << lines.at(2).toStdString();
    EXPECT_EQ(lines.at(3), "Message Total: 3 Number Marked: 1");

    RuleTables saved;
    RecordingPrompter prompter;
    ASSERT_TRUE(readSettings(saved, options, home.folder(), prompter));
    EXPECT_NE(saved.gridSubject.cell(1, SubjectColumn::Hits), "0") << "the check counted its hit";
}

TEST_F(CheckCommandTest, ACorruptSenderFileStillLoadsTheWhiteListPrintsTheRowsAndExitsOne)
{
    mailbox(1, testMessages(3));
    RuleTables tables;
    appendRule(tables.gridSubject, {"", "Contains", "Message", "No", "Yes", "0"});
    appendRule(tables.gridExcept, {"E-mail address", "Equals", "sender2@example.net", "No", "0", "", "7"});
    ASSERT_TRUE(Savesettings(tables, SpamOptions(), home.folder()));
    // The file is content that fails to parse, not an empty file. It must be reported as corrupt
    // and left unchanged on disk.
    const QByteArray corrupt = "\r\ngarbage\r\n";
    home.write("from.lst", corrupt);

    const CliResult result = runCli(home.path(), {"check"});

    // The exit code is 1 although the rows are printed, because the rejected file leaves the rules
    // incomplete.
    EXPECT_EQ(result.exitCode, 1);
    const QList<QByteArray> lines = result.out.split('\n');
    ASSERT_EQ(lines.size(), 5) << result.out.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith("0\t0\t")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith("1\t7\t")) << "the white list after the corrupt file: " << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(2).startsWith("2\t0\t")) << lines.at(2).toStdString();
    // The subject rule matches all three subjects. Row 1 is excepted by the white list, leaving 2
    // marked.
    EXPECT_EQ(lines.at(3), "Message Total: 3 Number Marked: 2");
    const QByteArray rejection = "File contains no data or corrupt file " + home.folder().file("from.lst").toUtf8();
    EXPECT_THAT(result.err.toStdString(), HasSubstr((rejection + "\n").toStdString()));
    EXPECT_THAT(result.err.toStdString(), HasSubstr("Deleting is refused while the rules are incomplete: "));
    EXPECT_EQ(home.read("from.lst"), corrupt);
    RuleTables saved;
    SpamOptions options;
    RecordingPrompter prompter;
    readSettings(saved, options, home.folder(), prompter);
    EXPECT_EQ(saved.gridExcept.cell(1, WhiteListColumn::Hits), "2") << "the good files were saved as usual";
}

TEST_F(CheckCommandTest, ChecksTheMailboxAskedForOrElseThePreferredOne)
{
    mailbox(1, testMessages(1));
    mailbox(3, testMessages(3));

    // --mailbox 3 picks slot 3 without any preferred slot being stored.
    const CliResult third = runCli(home.path(), {"check", "--mailbox", "3"});
    ASSERT_EQ(third.exitCode, 0) << third.err.toStdString();
    // Every "Message N" ends with digits: the spelling check marks them all.
    EXPECT_THAT(third.out.toStdString(), HasSubstr("Message Total: 3 Number Marked: 3"));

    // Server/Which stores the preferred slot, which is used when no --mailbox is given.
    home.settings()->setInteger(QStringLiteral("Server"), QStringLiteral("Which"), 3);
    const CliResult preferred = runCli(home.path(), {"check"});
    ASSERT_EQ(preferred.exitCode, 0) << preferred.err.toStdString();
    EXPECT_THAT(preferred.out.toStdString(), HasSubstr("Message Total: 3 Number Marked: 3"));

    home.settings()->setInteger(QStringLiteral("Server"), QStringLiteral("Which"), 1);
    const CliResult first = runCli(home.path(), {"check"});
    // With slot 1 preferred, the one-message mailbox is the one checked.
    EXPECT_THAT(first.out.toStdString(), HasSubstr("Message Total: 1 Number Marked: 1"));
}

TEST_F(CheckCommandTest, AFailurePrintsTheWindowsMessageAndExitsOne)
{
    const Pop3Account account = mailbox(1, testMessages(1), QStringLiteral("wrong"));

    const CliResult result = runCli(home.path(), {"check"});

    EXPECT_EQ(result.exitCode, 1);
    // When the login fails nothing goes to stdout, and the message goes to stderr.
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    EXPECT_THAT(result.err.toStdString(), HasSubstr("Authentication failed"));
    EXPECT_THAT(result.err.toStdString(),
                HasSubstr(("\"  Unable to connect to your mailbox - \"" + account.userName + "\".").toStdString()));
}

TEST_F(CheckCommandTest, TheCheckLineIsLoggedAsTheWindowWritesIt)
{
    const Pop3Account account = mailbox(1, testMessages(3));
    home.settings()->setText("General", "Logfile", home.file("log/cli.txt"));

    ASSERT_EQ(runCli(home.path(), {"check"}).exitCode, 0);
    const QByteArray log = home.read("log/cli.txt");
    // The line begins with the message count, the quoted user and the server, and the time follows
    // "at ".
    EXPECT_TRUE(log.startsWith(("MAIL CHECK 3 msg(s) for \"" + account.userName + "\" on server "
                                + runningDovecot().plainServer() + " at ")
                                   .toUtf8()))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n"));
    // Exactly one CRLF-terminated line is written for the check.
    EXPECT_EQ(log.count("\r\n"), 1);

    // Read back by the parser: the count and the mailbox.
    const CliResult entries = runCli(home.path(), {"log", "entries"});
    EXPECT_TRUE(entries.out.startsWith(("check\t3\t" + account.userName + "\t").toUtf8())) << entries.out.toStdString();
}

TEST_F(CheckCommandTest, AConnectionErrorIsLoggedWithItsCheckLine)
{
    home.settings()->setText("General", "Logfile", home.file("cli.txt"));
    // Listening and then closing yields a local port that refuses connections, which causes a
    // connection error.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString server = QStringLiteral("pop3://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    storeMailbox(*home.settings(), 1, server, QStringLiteral("nobody"), QStringLiteral("pw"));

    EXPECT_EQ(runCli(home.path(), {"check"}).exitCode, 1);
    const QList<QByteArray> lines = home.read("cli.txt").split('\n');
    // Splitting on newlines gives three pieces: the ERROR line, the MAIL CHECK line with 0
    // messages, and the empty text after the final newline.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith("ERROR ")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(0).contains((" FOR nobody ON " + server + " AT ").toUtf8()));
    EXPECT_TRUE(lines.at(1).startsWith(("MAIL CHECK 0 msg(s) for \"nobody\" on server " + server).toUtf8()));
}

TEST_F(CheckCommandTest, RefusesWithoutAnEnabledMailbox)
{
    // The fresh home stores no mailbox, so nothing can be checked.
    const CliResult result = runCli(home.path(), {"check"});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "At least ONE mailbox needs to be checked.\n");
}

TEST_F(CheckCommandTest, RejectsBadArguments)
{
    // Each of these fails: a missing value, slot 13, a value that is not a number, and an extra
    // argument. Each must exit with 2 and print the usage text.
    for (const QStringList &arguments : {QStringList{"check", "--mailbox"}, QStringList{"check", "--mailbox", "13"},
                                         QStringList{"check", "--mailbox", "x"}, QStringList{"check", "extra"}}) {
        const CliResult result = runCli(home.path(), arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_THAT(result.err.toStdString(), HasSubstr("check [--mailbox N]"));
    }
}

} // namespace

} // namespace tarnwell::test
