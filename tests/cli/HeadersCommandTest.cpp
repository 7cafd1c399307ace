/*
 * Runs `headers` and `trust` against a shared loopback Dovecot server, or against a scripted POP3
 * server for error replies. Each test stores one or more mailbox slots through the same
 * `MailboxStore` save path the Mailboxes page uses. It then runs the program and compares its
 * tab-separated output byte for byte. The tests check: the preferred mailbox versus --mailbox,
 * flattening of line breaks and tabs in values, failure text on stderr, control characters
 * replaced by U+FFFD before they reach a terminal, and the trust-a-certificate flow.
 */
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "message/MailDate.h"
#include "platform/RegionalFormats.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/ScopedEnvironment.h"
#include "support/pop3/ScriptedPop3Server.h"
#include "support/pop3/TestMessages.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class HeadersCommandTest : public test::HomeTest
{
protected:
    // Every test needs the shared server, so a failed start stops each test with the server's own
    // error text.
    void SetUp() override { ASSERT_TRUE(dovecot.isRunning()) << dovecot.errorText().toStdString(); }

    // Stores one mailbox slot as the Mailboxes page would, and makes it preferred.
    void storeMailbox(int slot, const test::Pop3Account &account, const QString &password, bool preferred)
    {
        storeMailbox(slot, dovecot.plainServer(), account.userName, password, preferred);
    }

    // Reads every stored slot first, so that saving writes this slot back without changing the
    // others. On a failed save, the prompter's recorded texts explain why.
    void storeMailbox(int slot, const QString &server, const QString &userName, const QString &password, bool preferred)
    {
        auto settings = home.settings();
        test::RecordingPrompter prompter;
        MailboxStore store(*settings, prompter);
        MailboxList list;
        store.readServerSettings(list);
        MailboxAccount &a = list.account(slot);
        a.server = server;
        a.mailbox = userName;
        a.password = password;
        a.check = true;
        if (preferred) {
            list.setWhich(slot);
            list.selectSlot(slot);
        }
        ASSERT_FALSE(store.saveServerSettings(list).has_value()) << prompter.texts().join(u'|').toStdString();
        store.markCurrentFormat();
    }

    // One server for the whole test program; fresh user names keep the tests apart.
    test::DovecotServer &dovecot = test::DovecotServer::shared();
};

TEST_F(HeadersCommandTest, PrintsOneLinePerWaitingMessageOfThePreferredMailbox)
{
    const auto account = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("pw1"), test::testMessages(3));
    const auto other = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("pw2"), test::testMessages(1));
    storeMailbox(1, other, QStringLiteral("pw2"), false);
    // Slot 4 is preferred, so a bare `headers` lists the three-message account rather than slot 1.
    storeMailbox(4, account, QStringLiteral("pw1"), true);

    const auto result = runCli(home.path(), {"headers"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The date column is built with the same formatting the program uses, so the expected text
    // follows the regional settings.
    const QByteArray date = dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", RegionalFormats());
    QByteArray expected;
    for (int n = 1; n <= 3; ++n) {
        const QByteArray number = QByteArray::number(n);
        // Each line holds the zero-based index, the size on the wire, the subject, the sender
        // address, the sender name and the date.
        expected += QByteArray::number(n - 1) + '\t' + QByteArray::number(test::DovecotServer::wireSize(test::testMessage(n)))
                    + "\tMessage " + number + "\tsender" + number + "@example.net\tSender " + number + '\t' + date + '\n';
    }
    EXPECT_EQ(result.out, expected);

    // --mailbox overrides the preferred slot: slot 1 holds one message, so exactly one line.
    const auto first = runCli(home.path(), {"headers", "--mailbox", "1"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith("0\t")) << first.out.toStdString();
    EXPECT_EQ(first.out.count('\n'), 1);
}

TEST_F(HeadersCommandTest, LineBreaksAndTabsInsideValuesBecomeSpaces)
{
    // "a<TAB>b<CR><LF>c" as an encoded word, and a folded sender name.
    const QByteArray message = "From: \"Two\tParts\" <x@example.net>\r\nSubject: =?utf-8?B?YQliDQpj?=\r\n"
                               "Date: not a date\r\n\r\nbody\r\n";
    const auto account = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("pw"), {message});
    storeMailbox(2, account, QStringLiteral("pw"), true);
    const auto result = runCli(home.path(), {"headers", "--mailbox", "2"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Worked example: the subject decodes to a, TAB, b, CR, LF, c. Each of those three control
    // characters becomes one space, giving "a b  c". An unparsable Date is printed as it stands.
    EXPECT_EQ(result.out, "0\t" + QByteArray::number(test::DovecotServer::wireSize(message))
                              + "\ta b  c\tx@example.net\tTwo Parts\tnot a date\n");
}

TEST_F(HeadersCommandTest, AFailurePrintsTheClientsTextAndExitsOne)
{
    const auto account = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("right"), test::testMessages(1));
    storeMailbox(3, account, QStringLiteral("wrong"), true);
    const auto result = runCli(home.path(), {"headers"});
    EXPECT_EQ(result.exitCode, 1);
    // A wrong password makes the server's own error line the whole of stderr.
    EXPECT_EQ(result.err, "-ERR [AUTH] Authentication failed.\n");
    EXPECT_TRUE(result.out.isEmpty());

    // Slot 7 was never stored, so the check fails before any connection.
    const auto empty = runCli(home.path(), {"headers", "--mailbox", "7"});
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.err, "Server property is required\n");
}

TEST_F(HeadersCommandTest, UsageErrors)
{
    // Slot 13, a non-number, a missing value and an extra argument are all usage errors.
    for (const QStringList &arguments : {QStringList{"headers", "--mailbox", "13"}, QStringList{"headers", "--mailbox", "x"},
                                         QStringList{"headers", "--mailbox"}, QStringList{"headers", "extra"}}) {
        const auto result = runCli(home.path(), arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains("headers [--mailbox N]")) << result.err.toStdString();
    }
}

namespace {
const QByteArray kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The bytes that steer a terminal: ESC, BEL, CR, and C1 CSI in UTF-8.
bool steersTheTerminal(const QByteArray &bytes)
{
    return bytes.contains('\x1b') || bytes.contains('\x07') || bytes.contains('\r') || bytes.contains("\xC2\x9B");
}
} // namespace

TEST_F(HeadersCommandTest, ControlCharactersFromAHeaderNeverReachTheTerminal)
{
    // The sender name carries the C1 CSI as encoded UTF-8. The subject carries ESC and BEL through
    // a Q-encoded word.
    const QByteArray message = "From: =?utf-8?q?Evil=C2=9B2J?= <x@example.net>\r\n"
                               "Subject: =?us-ascii?Q?Hi=1B]0;PWNED=07=1B[31mRED?=\r\n"
                               "Date: Tue, 5 Mar 2024 14:03:09 +0100\r\n\r\nbody\r\n";
    const auto account = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("pw"), {message});
    storeMailbox(5, account, QStringLiteral("pw"), true);

    const auto result = runCli(home.path(), {"headers"});

    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(steersTheTerminal(result.out)) << result.out.toStdString();
    // Each control character becomes one U+FFFD. ESC, BEL and then ESC again give one, two and
    // then the printable remainder.
    EXPECT_TRUE(result.out.contains("\tHi" + kReplacement + "]0;PWNED" + kReplacement + kReplacement + "[31mRED\t"))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("\tEvil" + kReplacement + "2J\t")) << result.out.toStdString();
}

TEST_F(HeadersCommandTest, ControlCharactersInAServersErrorNeverReachTheTerminal)
{
    test::ScriptedPop3Server server;
    ASSERT_TRUE(server.listen());
    // The error reply to PASS carries ESC, BEL and CR, which would otherwise reach stderr.
    server.script("PASS", test::ScriptedPop3Server::Action::error("-ERR locked\x1b]0;PWNED\x07\rgone\x1b[2J"));
    storeMailbox(6, QStringLiteral("pop3://127.0.0.1:%1").arg(server.port()), QString::fromLatin1(server.userName()),
                 QString::fromLatin1(server.password()), true);

    // The scripted server answers on this test's event loop, so the program is
    // waited for without blocking it.
    QProcess process;
    process.start(test::cliPath(), {"--home", home.path(), "headers"});
    // Gives up after 60 seconds; `qWait` keeps processing events so the scripted server can answer
    // meanwhile.
    QDeadlineTimer deadline(60000);
    while (process.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    ASSERT_EQ(process.state(), QProcess::NotRunning);
    const QByteArray err = process.readAllStandardError();

    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_FALSE(steersTheTerminal(err)) << err.toStdString();
    // CR is replaced like ESC and BEL, so "gone" follows a replacement character, not a line
    // return.
    EXPECT_EQ(err, "-ERR locked" + kReplacement + "]0;PWNED" + kReplacement + kReplacement + "gone" + kReplacement
                       + "[2J\n");
}

// The command line never asks about a certificate: it names the trust command,
// which shows the certificate and pins it once the user says yes.
TEST_F(HeadersCommandTest, AnUntrustedServerIsTrustedWithTheTrustCommand)
{
    const test::Pop3Account account =
        dovecot.addUser(dovecot.freshUserName(QStringLiteral("trust")), QStringLiteral("pw"), test::testMessages(2));
    storeMailbox(1, account, QStringLiteral("pw"), true);
    // With no CA file set, the Dovecot certificate is not trusted, and the first `headers` run is
    // refused.
    const auto untrusted = test::ScopedEnvironment::unset("TARNWELL_CA_FILE");
    // The server as the program names it in its advice and in its answers.
    const QString server = QStringLiteral("localhost:%1").arg(dovecot.plainPort());

    const test::CliResult refused = runCli(home.path(), {"headers"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("To see it and trust it, run: tarnwell-cli trust " + server.toUtf8()))
        << refused.err.toStdString();

    // Answering "n" on stdin declines the certificate; the details are still printed first.
    const test::CliResult declined = runCli(home.path(), {"trust", server}, "n\n");
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_TRUE(declined.out.contains("SHA-256 fingerprint: ")) << declined.out.toStdString();
    EXPECT_TRUE(declined.out.contains("Subject: ")) << declined.out.toStdString();
    EXPECT_TRUE(declined.out.contains("Trust this certificate for localhost? [y/N]"));
    EXPECT_TRUE(declined.out.contains("Not trusted."));
    EXPECT_EQ(runCli(home.path(), {"headers"}).exitCode, 1) << "nothing was pinned";

    const test::CliResult trusted = runCli(home.path(), {"trust", server}, "y\n");
    EXPECT_EQ(trusted.exitCode, 0) << trusted.err.toStdString();
    EXPECT_TRUE(trusted.out.contains("Trusted for " + server.toUtf8() + "."));
    const test::CliResult listed = runCli(home.path(), {"headers"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // Once the certificate is pinned, the account's two messages list as two lines.
    EXPECT_EQ(listed.out.count('\n'), 2);

    // No input is given: a certificate already trusted needs no answer.
    const test::CliResult again = runCli(home.path(), {"trust", server});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains("This certificate is trusted for " + server.toUtf8() + " already"));
    EXPECT_EQ(runCli(home.path(), {"trust", QStringLiteral("pop3://localhost:%1").arg(dovecot.plainPort())}).exitCode,
              1)
        << "a plain server has no certificate";
}
