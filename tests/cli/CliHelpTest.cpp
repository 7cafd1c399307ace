/*
 * Checks that help and version requests print to standard output, exit 0 and create nothing. Every
 * run points --home at a folder that does not exist, and the test then checks that the folder is
 * still absent and that the real temporary home is still empty. Other tests check that one
 * command's help leaves out the others, that the general usage text explains the columns, marks,
 * server forms and environment variables, and that help for an unknown command is a usage error.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

namespace {

class CliHelpTest : public test::HomeTest
{
protected:
    // A data folder that does not exist yet: asking for help must not create it.
    QString unmadeHome() const { return home.path() + QStringLiteral("/not-yet"); }
};

TEST_F(CliHelpTest, HelpAndVersionPrintOnStandardOutputExitZeroAndCreateNothing)
{
    struct Case
    {
        QStringList arguments;
        QByteArray expected; // a line the answer holds
    };
    // The cases cover long and short flags, the help word before or after a command name, and a
    // help flag placed after a command's own arguments.
    const Case cases[] = {
        {{"--help"}, "  tarnwell-cli [--home DIR] check [--mailbox N]\n"},
        {{"-h"}, "  tarnwell-cli [--home DIR] rules check\n"},
        {{"help"}, "  tarnwell-cli [--home DIR] mailbox list\n"},
        {{"--version"}, "tarnwell-cli 1.10.1\n"},
        {{"check", "--help"}, "  tarnwell-cli [--home DIR] check [--mailbox N]\n"},
        {{"help", "config"}, "  tarnwell-cli [--home DIR] config get Section/Value | Value\n"},
        {{"--help", "headers"}, "  tarnwell-cli [--home DIR] headers [--mailbox N]\n"},
        {{"mailbox", "set", "1", "-h"}, "  tarnwell-cli [--home DIR] mailbox list\n"},
        {{"explain", "-h"}, "  tarnwell-cli [--home DIR] explain [--mailbox N] INDEX\n"},
    };
    for (const Case &c : cases) {
        // Names the failing argument list in any failure message from this loop.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto result = runCli(unmadeHome(), c.arguments);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(result.out.contains(c.expected)) << result.out.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        // Checked inside the loop, so any single case that creates the folder is caught.
        EXPECT_FALSE(QDir(unmadeHome()).exists()) << "asking for help made the data folder";
    }
    // Even hidden entries count, so nothing at all may be written into the temporary home.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(CliHelpTest, OneCommandsHelpShowsOnlyThatCommand)
{
    const auto result = runCli(unmadeHome(), {"rules", "--help"});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.contains("rules show subject | header | sender | except"));
    EXPECT_FALSE(result.out.contains("mailbox list"));
    // The table files must be named, not only the command syntax.
    EXPECT_TRUE(result.out.contains("except.lst")) << "what each table is";
}

TEST_F(CliHelpTest, TheUsageExplainsColumnsMarksServerFormsAndEnvironment)
{
    const QByteArray out = runCli(unmadeHome(), {"--help"}).out;
    for (const char *line : {"  INDEX ", "  MARK     -1 no mark", "0 delete mark", "1 question mark", "2 blacklist mark",
                             "3..14 friend image", "  SIZE ", "host, host:port      encrypted connection required",
                             "pop3://host[:port]   plain text", "pop3s://host[:port]  TLS", "TARNWELL_HOME ",
                             "TARNWELL_CA_FILE ", "Exit status: 0"})
        EXPECT_TRUE(out.contains(line)) << line;
}

TEST_F(CliHelpTest, HelpForAnUnknownCommandIsAUsageError)
{
    // An unknown command, or an extra word after a known one, gives exit 2 with the usage text on
    // stderr only.
    for (const QStringList &arguments : {QStringList{"help", "frob"}, QStringList{"--help", "frob"},
                                         QStringList{"help", "check", "extra"}}) {
        const auto result = runCli(unmadeHome(), arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("usage:\n"));
        EXPECT_FALSE(QDir(unmadeHome()).exists());
    }
}

} // namespace
