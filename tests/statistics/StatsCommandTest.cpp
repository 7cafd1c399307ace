/*
 * Runs the command-line "stats" command against a small hand-written activity log and checks the
 * tab-separated lines it prints. linesOf picks out the lines of one kind, such as "weekday",
 * "halfhour", "day", "topdomain", "topsender" or "pie", so each kind can be compared on its own.
 * The fixture's log spans three days and two mailboxes, and also holds an error line and an
 * automatic-mode line. The tests reuse that one log for the full output, for the mailbox and date
 * filters, for a stored empty log, and for wrong arguments, where only standard error and the exit
 * code carry anything.
 */
#include "StatisticsLog.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDate>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The numbers in the regional formats the log was written with.
class StatsCommandTest : public HomeTest
{
protected:
    // Dates in the log and in --from/--to are read and printed in this locale's short format,
    // M/d/yyyy, which the error message in the last test names; the destructor removes the
    // variable again.
    StatsCommandTest() { qputenv("LC_ALL", "en_US.UTF-8"); }
    ~StatsCommandTest() override { qunsetenv("LC_ALL"); }

    // The output's lines of one kind, without the kind.
    static QStringList linesOf(const QByteArray &out, const QString &kind)
    {
        QStringList found;
        for (const QString &line : QString::fromUtf8(out).split('\n')) {
            // The tab after the kind keeps "day" from matching "weekday" lines, since "weekday\t"
            // does not start with "day\t".
            if (line.startsWith(kind + '\t'))
                found.append(line.mid(kind.size() + 1));
        }
        return found;
    }

    // 1/7/2001 is a Sunday.
    const QByteArray log = checkLine(3, "alice", "Sun 1/7/2001 8:05 AM", "pop.a") +
                           deletionRecord("Sun 1/7/2001 8:06 AM", "alice", "Seller@Spam.Example Best Seller", "pop.a") +
                           deletionRecord("Sun 1/7/2001 8:45 AM", "alice", "seller@spam.example Best Seller", "pop.a") +
                           deletionRecord("Mon 1/8/2001 8:07 AM", "Bob", "x@other.example", "pop.b") +
                           "ERROR Operation timed out FOR bob ON pop.b AT Mon 1/8/2001 9:00 PM\r\n" +
                           checkLine(0, "BOB", "Mon 1/8/2001 9:01 PM", "pop.b") +
                           "Automatic mode enabled at Mon 1/8/2001 9:02 PM\r\n" +
                           checkLine(2, "alice", "Sat 1/13/2001 11:59 PM", "pop.a");
};

TEST_F(StatsCommandTest, PrintsEveryNumberTheChartsDraw)
{
    home.write("log.txt", log);
    const CliResult result = runCli(home.path(), {"stats", "--log", home.file("log.txt")});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Each row is found, deleted, checks: Sunday has the check finding 3, the deletions at 8:06
    // and 8:45, and one check. The error line at 9:00 PM counts as no check, so Monday's single
    // check is the 9:01 PM one.
    EXPECT_THAT(linesOf(result.out, "weekday"),
                ElementsAre("Sunday\t3\t2\t1", "Monday\t0\t1\t1", "Tuesday\t0\t0\t0", "Wednesday\t0\t0\t0",
                            "Thursday\t0\t0\t0", "Friday\t0\t0\t0", "Saturday\t2\t0\t1"));
    const QStringList halfHours = linesOf(result.out, "halfhour");
    ASSERT_EQ(halfHours.size(), 48);
    for (int slot = 0; slot < 48; ++slot) {
        // Slots are half hours from midnight: 8:05, 8:06 and Monday's 8:07 fall in slot 16 (8:00
        // to 8:29), 8:45 in 17, 9:01 PM in 42 and 11:59 PM in 47.
        const QString counts = slot == 16   ? "3\t2\t1"
                               : slot == 17 ? "0\t1\t0"
                               : slot == 42 ? "0\t0\t1"
                               : slot == 47 ? "2\t0\t1"
                                            : "0\t0\t0";
        EXPECT_EQ(halfHours.at(slot), QString::number(slot) + '\t' + counts);
    }
    // Days with nothing of a kind are left out, so Monday's check that found 0 gives no "found"
    // row.
    EXPECT_THAT(linesOf(result.out, "day"),
                ElementsAre("found\t1/7/2001\t3", "found\t1/13/2001\t2", "deleted\t1/7/2001\t2", "deleted\t1/8/2001\t1",
                            "checks\t1/7/2001\t1", "checks\t1/8/2001\t1", "checks\t1/13/2001\t1"));
    // Senders are lowercased before counting, so the two differently cased spam addresses add up
    // to 2. The domain is everything after the "@", trailing words included.
    EXPECT_THAT(linesOf(result.out, "topdomain"), ElementsAre("2\tspam.example best seller", "1\tother.example"));
    EXPECT_THAT(linesOf(result.out, "topsender"),
                ElementsAre("2\tseller@spam.example best seller", "1\tx@other.example"));
    EXPECT_THAT(linesOf(result.out, "pie"), ElementsAre("2\t3"));
}

TEST_F(StatsCommandTest, OneMailboxAndADateRange)
{
    home.write("log.txt", log);
    // "bob" matches the deletion by "Bob" and the check by "BOB", so the mailbox name is compared
    // without regard to case.
    CliResult result = runCli(home.path(), {"stats", "--log", home.file("log.txt"), "--mailbox", "bob"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_THAT(linesOf(result.out, "day"), ElementsAre("deleted\t1/8/2001\t1", "checks\t1/8/2001\t1"));
    EXPECT_THAT(linesOf(result.out, "pie"), ElementsAre("-1\t1"));

    // Both ends of the range are included: the Saturday 11:59 PM check is counted, and all of 1/7
    // is left out.
    result = runCli(home.path(), {"stats", "--log", home.file("log.txt"), "--from", "1/8/2001", "--to", "1/13/2001"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_THAT(linesOf(result.out, "day"), ElementsAre("found\t1/13/2001\t2", "deleted\t1/8/2001\t1",
                                                        "checks\t1/8/2001\t1", "checks\t1/13/2001\t1"));
    EXPECT_THAT(linesOf(result.out, "topsender"), ElementsAre("1\tx@other.example"));
}

TEST_F(StatsCommandTest, TheStoredLogByDefaultAndAnEmptyOne)
{
    home.write("empty.txt", "");
    // No --log is given below, so the command must fall back to the log file stored in the
    // settings.
    ASSERT_EQ(runCli(home.path(), {"settings", "set", "General/Logfile", home.file("empty.txt")}).exitCode, 0);
    const CliResult result = runCli(home.path(), {"stats"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // An empty log still gives all 7 weekday rows and all 48 half-hour rows, filled with zeros.
    EXPECT_EQ(linesOf(result.out, "weekday").size(), 7);
    EXPECT_EQ(linesOf(result.out, "halfhour").size(), 48);
    EXPECT_THAT(linesOf(result.out, "day"), IsEmpty());
    EXPECT_THAT(linesOf(result.out, "topsender"), IsEmpty());
    EXPECT_THAT(linesOf(result.out, "pie"), ElementsAre("0\t0"));
}

TEST_F(StatsCommandTest, WrongInputIsToldAndNothingIsPrinted)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char *message;
    } cases[] = {
        {{"stats"}, 1, "No activity log is set"},
        {{"stats", "--log", "ABSENT"}, 1, "does not exist"},
        {{"stats", "--log", "LOG", "--from", "2001-01-08"}, 2, "Not a date in the short date format (M/d/yyyy)"},
        {{"stats", "--log", "LOG", "--to"}, 2, "usage:"},
        {{"stats", "--bogus", "x"}, 2, "usage:"},
    };
    home.write("log.txt", log);
    for (Case &c : cases) {
        // The placeholders are replaced here because the paths depend on the temporary home, which
        // is not known when the table is built.
        c.arguments.replaceInStrings("ABSENT", home.file("absent.txt"));
        c.arguments.replaceInStrings("LOG", home.file("log.txt"));
        const CliResult result = runCli(home.path(), c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_THAT(result.err.toStdString(), HasSubstr(c.message)) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

} // namespace

} // namespace tarnwell::test
