// tarnwell-cli view, why and add against the loopback dovecot.
#include "MailboxSetup.h"

#include "support/CliRunner.h"
#include "support/FileMode.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "classify/rules/RuleColumns.h"
#include "classify/rules/SpamSettingsFiles.h"
#include "platform/DataFolder.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::HasSubstr;

// A multipart message whose plain part is quoted-printable ISO-8859-1 and whose HTML part is
// ignored by `view`.
const QByteArray kLunch = "From: Anna <anna@mail.example.co.uk>\r\nTo: me@example.net\r\nSubject: Re: Lunch\r\n"
                          "MIME-Version: 1.0\r\nContent-Type: multipart/alternative; boundary=\"b\"\r\n\r\n"
                          "--b\r\nContent-Type: text/plain; charset=ISO-8859-1\r\n"
                          "Content-Transfer-Encoding: quoted-printable\r\n\r\nCaf=E9 at noon?\r\n"
                          "--b\r\nContent-Type: text/html\r\n\r\n<p>Caf&eacute;</p>\r\n--b--\r\n";
// A single-part message from a .com sender, used by `why` and the quick-add rules.
const QByteArray kOffer = "From: Deals <deals@promo.example.com>\r\nTo: me@example.net\r\nSubject: Offer\r\n\r\n"
                          "Buy now\r\n";

class ListMenuCommandsTest : public HomeTest
{
protected:
    // Puts both messages, in this order, into mailbox slot 1 on the shared Dovecot server.
    void SetUp() override { storeDovecotMailbox(*home.settings(), 1, {kLunch, kOffer}, QStringLiteral("cliview")); }

    // Every run through this helper must leave stderr empty; failing cases call `runCli` directly.
    CliResult run(const QStringList &arguments)
    {
        CliResult result = runCli(home.path(), arguments);
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        return result;
    }

    // Reads the rule tables back from the data folder in the same way the program loads them.
    RuleTables savedTables()
    {
        RuleTables saved;
        SpamOptions options;
        RecordingPrompter reader;
        readSettings(saved, options, home.folder(), reader);
        return saved;
    }
};

TEST_F(ListMenuCommandsTest, ViewPrintsTheHeaderBlockOrTheTextBody)
{
    const CliResult headers = run({"view", "--mailbox", "1", "0", "--headers"});
    EXPECT_EQ(headers.exitCode, 0);
    const QList<QByteArray> lines = headers.out.split('\n');
    ASSERT_GE(lines.size(), 5);
    // The header block is framed by two lines of 38 asterisks around a summary line.
    EXPECT_EQ(lines[0], QByteArray(38, '*'));
    EXPECT_EQ(lines[1], "Subject : Re: Lunch Sender : anna@mail.example.co.uk");
    EXPECT_EQ(lines[2], QByteArray(38, '*'));
    EXPECT_EQ(lines[3], "From: Anna <anna@mail.example.co.uk>");

    const CliResult body = run({"view", "--mailbox", "1", "0"});
    EXPECT_EQ(body.exitCode, 0);
    // The plain part is shown, and its =E9 in ISO-8859-1 comes out as the UTF-8 bytes C3 A9.
    EXPECT_EQ(body.out, QByteArray("Caf\xc3\xa9 at noon?\n"));
    const QString saved = home.folder().file(QStringLiteral("msg_0.eml"));
    // Viewing saves the message as msg_<index>.eml, readable by its owner only.
    EXPECT_EQ(fileMode(saved), 0600);

    // Only indexes 0 and 1 exist.
    const CliResult missing = runCli(home.path(), {"view", "--mailbox", "1", "2"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err.toStdString(), HasSubstr("There is no message 2"));
}

TEST_F(ListMenuCommandsTest, WhyIsExplainUnderTheMenusName)
{
    const CliResult why = run({"why", "--mailbox", "1", "1"});
    EXPECT_EQ(why.exitCode, 0);
    // The same command line under the name `why` must give the same output as `explain`.
    EXPECT_EQ(why.out, run({"explain", "--mailbox", "1", "1"}).out);
    EXPECT_TRUE(why.out.startsWith("Message from deals@promo.example.com\n"));
}

TEST_F(ListMenuCommandsTest, AddSavesTheQuickAddRules)
{
    EXPECT_EQ(run({"add", "domain", "--mailbox", "1", "1"}).out, "1 rule(s) added\n");
    EXPECT_EQ(run({"add", "country", "--mailbox", "1", "0", "1"}).out, "1 rule(s) added\n") << ".com adds none";
    EXPECT_EQ(run({"add", "exception", "--mailbox", "1", "0"}).out, "1 rule(s) added\n");
    // Adding the message gives two rules: its sender and its subject.
    EXPECT_EQ(run({"add", "message", "--mailbox", "1", "--no-name", "0"}).out, "2 rule(s) added\n");

    const RuleTables saved = savedTables();
    const RuleTable &from = saved.gridFrom;
    // Three sender rules: the message's sender, the domain rule and the country rule.
    ASSERT_EQ(from.ruleRowCount(), 3);
    EXPECT_EQ(from.cell(1, SenderColumn::Matches), "anna@mail.example.co.uk") << "the dialog's rule on top";
    EXPECT_EQ(from.cell(1, SenderColumn::Hits), "1");
    EXPECT_EQ(from.cell(2, SenderColumn::Matches), "example.com");
    // The domain rule matches the whole domain exactly, while the country rule only matches the
    // ending.
    EXPECT_EQ(from.cell(2, SenderColumn::Condition), "Equals");
    EXPECT_EQ(from.cell(3, SenderColumn::Matches), ".uk");
    EXPECT_EQ(from.cell(3, SenderColumn::Condition), "Ends with");
    EXPECT_EQ(saved.gridSubject.cell(1, SubjectColumn::Matches), "Lunch") << "without its Re:";
    EXPECT_EQ(saved.gridExcept.cell(1, WhiteListColumn::Matches), "anna@mail.example.co.uk");

    const CliResult wrong = runCli(home.path(), {"add", "message", "--no-such", "0"});
    // An unknown option is a usage error.
    EXPECT_EQ(wrong.exitCode, 2);
}

} // namespace

} // namespace tarnwell::test
