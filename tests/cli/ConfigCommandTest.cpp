/*
 * Runs `config set` and `config get` through the command-line program on a temporary data folder.
 * Keys are either "Section/Value" or a bare top-level value. The tests check that an unset key
 * prints the default the program itself uses, or exits 1 when there is none. Reading through
 * `home.settings()` confirms that the command writes the same store the engine reads. Malformed
 * invocations exit 2 with the usage text on stderr.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class ConfigCommandTest : public test::HomeTest
{
};

TEST_F(ConfigCommandTest, SetThenGetWithSectionsAndTopLevelValues)
{
    EXPECT_EQ(runCli(home.path(), {"config", "set", "General/Logfile", "/var/log/t.txt"}).exitCode, 0);
    EXPECT_EQ(runCli(home.path(), {"config", "set", "FormTop", "77"}).exitCode, 0);

    // Section and key are matched without regard to case: "general/LOGFILE" finds
    // "General/Logfile".
    const auto logfile = runCli(home.path(), {"config", "get", "general/LOGFILE"});
    EXPECT_EQ(logfile.exitCode, 0);
    EXPECT_EQ(logfile.out, "/var/log/t.txt\n");
    EXPECT_EQ(runCli(home.path(), {"config", "get", "FormTop"}).out, "77\n");
    // The same store as the engine reads.
    EXPECT_EQ(home.settings()->integer("", "FormTop", 10), 77);
}

TEST_F(ConfigCommandTest, AnUnsetValuePrintsTheDefaultTheProgramReads)
{
    struct Case
    {
        const char *path;
        QByteArray out;
    };
    // Slot-numbered keys such as Check3 and Version161 have defaults. Server12 has an empty
    // default, which prints as an empty line with exit 0.
    const Case cases[] = {
        {"General/Minutes", "10\n"}, {"general/ask", "1\n"},     {"Server/Check3", "1\n"},
        {"Server/Server12", "\n"},    {"Column/COL4", "40\n"},    {"FormWidth", "640\n"},
        {"Logfile/Asis", "1\n"},      {"Server/Version161", "xx\n"},
    };
    for (const Case &c : cases) {
        const auto result = runCli(home.path(), {"config", "get", c.path});
        EXPECT_EQ(result.exitCode, 0) << c.path;
        EXPECT_EQ(result.out, c.out) << c.path;
        EXPECT_TRUE(result.err.isEmpty()) << c.path;
    }
    // A stored value wins over its default.
    ASSERT_EQ(runCli(home.path(), {"config", "set", "General/Minutes", "25"}).exitCode, 0);
    EXPECT_EQ(runCli(home.path(), {"config", "get", "General/Minutes"}).out, "25\n");
}

TEST_F(ConfigCommandTest, AnUnsetValueWithoutADefaultSaysSoAndExitsOne)
{
    // Server13 and Check0 have no default, unlike Server12 and Check3. A bare "Minutes" has none
    // either, though General/Minutes does.
    for (const char *path : {"General/Nothing", "Server/Server13", "Server/Check0", "Minutes"}) {
        const auto missing = runCli(home.path(), {"config", "get", path});
        EXPECT_EQ(missing.exitCode, 1) << path;
        EXPECT_TRUE(missing.out.isEmpty()) << path;
        EXPECT_EQ(missing.err, QByteArray(path) + " is not set and has no default.\n");
    }
}

TEST_F(ConfigCommandTest, UsageErrorsExitTwoWithUsageOnStandardError)
{
    // Covers no arguments, a missing subcommand, an unknown subcommand, an unknown command, and a
    // key with an empty value name.
    const QStringList bad[] = {{}, {"config"}, {"config", "get"}, {"config", "frob", "x"}, {"no-such-command"},
                               {"config", "set", "General/", "x"}};
    for (const QStringList &args : bad) {
        const auto result = runCli(home.path(), args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains("usage:")) << args.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}
