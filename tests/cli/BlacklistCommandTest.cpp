/*
 * Runs `blacklist add`, `remove` and `show` against a known.lst file written into a temporary data
 * folder, then compares the file's exact bytes afterwards. The file uses CRLF line ends, while
 * `show` prints one entry per LF line. A missing list is an error, and no command creates it.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class BlacklistCommandTest : public test::HomeTest
{
};

TEST_F(BlacklistCommandTest, AddSortsDropsDuplicatesAndNumericAddresses)
{
    // Starts from two entries, so the test can check merging with what is already stored.
    home.write("known.lst", "spam.example\r\nb.example\r\n");
    const auto added = runCli(home.path(), {"blacklist", "add", "SPAM.EXAMPLE", "a.example", "123_4@x.example",
                                            "@x.example", "Sales@a.example", "a.example"});
    EXPECT_EQ(added.exitCode, 0) << added.err.toStdString();
    EXPECT_TRUE(added.err.contains("123_4@x.example")) << added.err.toStdString();
    EXPECT_EQ(home.read("known.lst"), "a.example\r\nb.example\r\nSales@a.example\r\nspam.example\r\n");

    const auto shown = runCli(home.path(), {"blacklist", "show"});
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_EQ(shown.out, "a.example\nb.example\nSales@a.example\nspam.example\n");
}

TEST_F(BlacklistCommandTest, RemoveIgnoresCaseAndReportsWhatWasNotListed)
{
    home.write("known.lst", "a.example\r\nb.example\r\nc.example\r\n");
    const auto removed = runCli(home.path(), {"blacklist", "remove", "B.Example", "z.example"});
    // Exit 1 because z.example was not listed, but B.Example still removes b.example.
    EXPECT_EQ(removed.exitCode, 1);
    EXPECT_EQ(removed.err, "Not on the blacklist: z.example\n");
    EXPECT_EQ(home.read("known.lst"), "a.example\r\nc.example\r\n");
}

TEST_F(BlacklistCommandTest, AMissingListIsReportedAndNotCreated)
{
    // Both a read and a write report the missing list the same way.
    for (const QStringList &args : {QStringList{"blacklist", "show"}, QStringList{"blacklist", "add", "x.example"}}) {
        const auto result = runCli(home.path(), args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "Could not locate the known spammer blacklist!\n");
    }
    EXPECT_FALSE(QFile::exists(home.file("known.lst")));
    // `add` with no names is a usage error.
    EXPECT_EQ(runCli(home.path(), {"blacklist", "add"}).exitCode, 2);
}
