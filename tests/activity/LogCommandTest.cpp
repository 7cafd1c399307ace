/*
 * Runs the command-line tool in a temporary home to test the 'log entries' subcommand. It prints
 * each check and deletion record of an activity log as one tab-separated line, in file order. With
 * no file given, it reads the path stored under General/Logfile. It exits with 1 and a message
 * when no log is set or the file can't be read. Each test writes its log into the home before
 * calling runCli, because the tool reads the file from there.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class LogCommandTest : public HomeTest
{
protected:
    // The fixture has two checks, one five-line deletion record and an error line. Only the three
    // records become output lines, and the error line prints nothing.
    const QByteArray log = "MAIL CHECK 2 msg(s) for \"alice\" on server pop.a at Wed 1/5/2000 3:05 PM\r\n"
                           "DELETE SPAM on Wed 1/5/2000 3:10 PM\r\n"
                           "   Server:  pop.a Mailbox: alice\r\n"
                           "   Subject: s\r\n"
                           "   Sender:  X@Y.example Real Name\r\n"
                           "   Size:    10  Date: d\r\n"
                           "ERROR boom FOR alice ON pop.a AT Wed 1/5/2000 3:11 PM\r\n"
                           "MAIL CHECK 0 msg(s) for \"bob\" on server pop.b at Wed 1/5/2000 3:12 PM\r\n";
};

TEST_F(LogCommandTest, PrintsBothKindsInFileOrder)
{
    home.write("named.txt", log);
    const CliResult result = runCli(home.path(), {"log", "entries", home.file("named.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The output ends with a newline, so splitting leaves a final empty element. In the deletion
    // line the sender is lower-cased, and the domain keeps the real name after it.
    EXPECT_THAT(result.out.split('\n'),
                ElementsAre("check\t2\talice\tpop.a\t1/5/2000\t3:05 PM",
                            "delete\talice\tpop.a\t1/5/2000\t3:10 PM\t10\tx@y.example real name\ty.example real name",
                            "check\t0\tbob\tpop.b\t1/5/2000\t3:12 PM", ""));
}

TEST_F(LogCommandTest, ReadsTheConfiguredLogByDefault)
{
    home.write("configured.txt", log);
    // The path is stored in the same home, so the later, separate run of the log command finds it
    // there.
    ASSERT_EQ(runCli(home.path(), {"settings", "set", "General/Logfile", home.file("configured.txt")}).exitCode, 0);
    const CliResult result = runCli(home.path(), {"log", "entries"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Three newlines mean three printed records, the same count as when the path is given
    // explicitly.
    EXPECT_EQ(result.out.count('\n'), 3);
}

TEST_F(LogCommandTest, AMissingLogOrNoneSetFailsWithAMessage)
{
    CliResult result = runCli(home.path(), {"log", "entries"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("No activity log is set"));
    result = runCli(home.path(), {"log", "entries", home.file("absent.txt")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err.toStdString(), HasSubstr("Cannot read the log file"));
    // A bare 'log' with no subcommand exits with 2, which tells it apart from the 1 of a failed
    // read.
    EXPECT_EQ(runCli(home.path(), {"log"}).exitCode, 2);
}

} // namespace

} // namespace tarnwell::test
