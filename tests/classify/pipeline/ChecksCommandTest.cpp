/*
 * Drives the tarnwell-cli check, explain, domain and spell commands end to end, against a loopback
 * dnsmasq that knows only known.test and the shared dovecot POP3 server. The suite starts the DNS
 * server once. Each test's SetUp adds a fresh POP3 user holding three messages, stores that
 * mailbox in slot 1 of the home's settings, and writes a tarnwell.ini that turns the known-domain
 * check on with that server's address. run() executes the CLI in the temporary home and hands back
 * its output lines. The tests compare printed marks and explanations, read counters the CLI saved
 * to tarnwell.ini, and count the questions the DNS server received.
 */
#include "MailboxSetup.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/dns/DnsmasqServer.h"
#include "support/pop3/DovecotServer.h"

#include "classify/rules/IniDocument.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Builds a CRLF message from the caller's header lines, a fixed To, the subject and a Date,
// followed by an empty line and a one-line body. The headers must not end in CRLF, because one is
// prepended to the To line.
QByteArray message(const QByteArray &headers, const QByteArray &subject)
{
    return headers + "\r\nTo: me@example.net\r\nSubject: " + subject +
           "\r\nDate: Tue, 5 Mar 2024 14:03:09 +0100\r\n\r\nBody\r\n";
}

// Subject of message 0. It holds bytes above 0x7F and the word zzqx, which the spell command
// reports as misspelled, so this one subject trips both the non-English check and the spelling
// check.
const QByteArray kGarbled = "Gr\xc3\xbc\xc3\x9f" "e zzqx offer";

// tarnwell-cli check and explain with the three checks on, against the loopback
// dovecot and dnsmasq.
class ChecksCommandTest : public HomeTest
{
protected:
    static void SetUpTestSuite()
    {
        dns = new DnsmasqServer({"known.test"});
        // The outcome is kept rather than asserted here, so that each test's SetUp can assert on
        // it and print the server's error text.
        dnsStarted = dns->start();
    }
    static void TearDownTestSuite()
    {
        delete dns;
        dns = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(dnsStarted) << dns->errorText().toStdString();
        DovecotServer &dovecot = DovecotServer::shared();
        ASSERT_TRUE(dovecot.isRunning()) << dovecot.errorText().toStdString();
        // Message order fixes the indexes used below. Index 0 comes from the unknown gone.test
        // with the garbled subject. Index 1 comes from known.test. Index 2 comes from known.test
        // with a Reply-To in the unknown elsewhere.test.
        const Pop3Account account = dovecot.addUser(
            dovecot.freshUserName(QStringLiteral("checks")), QStringLiteral("pw"),
            {message("From: Deals <deals@gone.test>", kGarbled),
             message("From: Ann <ann@known.test>", "Lunch on Friday"),
             message("From: Bob <bob@known.test>\r\nReply-To: <bob@elsewhere.test>", "Invoice attached")});
        storeMailbox(*home.settings(), 1, dovecot.plainServer(), account.userName, QStringLiteral("pw"));
        // Rewriting the file in every test means counters saved by an earlier test do not carry
        // over.
        home.write("tarnwell.ini", "[Known]\r\nValid=1\r\nNameServer=" + dns->address().toLatin1() + "\r\n");
    }

    QList<QByteArray> run(const QStringList &arguments)
    {
        const CliResult result = runCli(home.path(), arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QList<QByteArray> lines = result.out.split('\n');
        // Output ends with a newline, so the split leaves one empty last element; it is checked
        // and dropped.
        EXPECT_EQ(lines.takeLast(), "");
        return lines;
    }

    static inline DnsmasqServer *dns = nullptr;
    static inline bool dnsStarted = false;
};

} // namespace

TEST_F(ChecksCommandTest, CheckMarksByTheThreeChecksAndSavesTheirCounters)
{
    const QList<QByteArray> lines = run({"check"});
    // Three message rows, then the summary line.
    ASSERT_EQ(lines.size(), 4);
    // Misspelled words ask for the delete mark, an unknown domain for the question mark.
    EXPECT_THAT(lines.at(0).toStdString(), StartsWith("0\t0\t"));
    EXPECT_THAT(lines.at(1).toStdString(), StartsWith("1\t-1\t"));
    EXPECT_THAT(lines.at(2).toStdString(), StartsWith("2\t1\t"));
    EXPECT_EQ(lines.at(3), "Message Total: 3 Number Marked: 1");

    const IniDocument ini = IniDocument::parse(home.read("tarnwell.ini"));
    EXPECT_EQ(ini.value("Known", "Num"), "2") << "gone.test and elsewhere.test";
    EXPECT_EQ(ini.value("Ascii", "Num"), "1");
    EXPECT_EQ(ini.value("Known", "NameServer"), dns->address().toLatin1()) << "the setting is kept";
    EXPECT_EQ(dns->questionsFor(QStringLiteral("gone.test")), 1);
    EXPECT_EQ(dns->questionsFor(QStringLiteral("known.test")), 1) << "one lookup for two messages";
}

TEST_F(ChecksCommandTest, ExplainPrintsTheReasonsOfTheThreeChecks)
{
    EXPECT_THAT(run({"explain", "0"}),
                ElementsAre("Message from deals@gone.test", "Subject of   " + kGarbled, "",
                            "Question :  Subject (" + kGarbled
                                + ")  contains one or more \"Non-English (garbled) characters\" ",
                            "Question :  Reply to or From (gone.test)  is an \"Unknown domain\" ",
                            "Delete   :  In subject, at least 1 word is mispelled"));
    EXPECT_THAT(run({"explain", "2"}),
                ElementsAre("Message from bob@known.test", "Subject of   Invoice attached", "",
                            "Question :  Reply to or From (elsewhere.test)  is an \"Unknown domain\" "));
}

TEST_F(ChecksCommandTest, DomainAndSpellAnswerAsTheChecksDo)
{
    EXPECT_THAT(run({"domain", "known.test", "x@mail.known.test", "GONE.test"}),
                ElementsAre("known.test\tknown", "x@mail.known.test\tknown", "GONE.test\tunknown"));
    EXPECT_THAT(run({"spell", "offer", "zzqx", "don", "t", "2.0"}),
                ElementsAre("offer\tok", "zzqx\tmisspelled", "don\tok", "t\tok", "2.0\tok"));
    run({"spell", "--add", "zzqx"});
    EXPECT_THAT(run({"spell", "zzqx"}), ElementsAre("zzqx\tok"));
}

TEST_F(ChecksCommandTest, DomainWithoutAnAnswerSaysWhy)
{
    // Replaces the settings with a NameServer that is no address, so the domain command prints why
    // it did not check instead of an answer.
    home.write("tarnwell.ini", "[Known]\r\nNameServer=not-an-address\r\n");
    EXPECT_THAT(run({"domain", "known.test"}),
                ElementsAre("known.test\tnot checked (the name server \"not-an-address\" in tarnwell.ini is not an "
                            "address)"));
}

} // namespace tarnwell::test
