/*
 * Drives the CLI's "rules" subcommands (add, delete, move, import, show) against a temporary home
 * and compares the tab-separated table that "rules show" prints after each step. Within one test
 * the cases share the same home and build on each other, so their order matters. Exit code 1 marks
 * an edit refused with a message and 2 a usage error. The tests also check the on-disk grid layout
 * of a rule file, and that refused or corrupt input leaves the files untouched.
 */
#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

namespace {

class RuleEditCommandsTest : public test::HomeTest
{
protected:
    test::CliResult run(const QStringList &arguments) { return runCli(home.path(), arguments); }

    // Runs a command that must succeed.
    QByteArray ok(const QStringList &arguments)
    {
        const test::CliResult result = run(arguments);
        // EXPECT rather than ASSERT, so the remaining cases still run; the output is returned even
        // when the command failed.
        EXPECT_EQ(result.exitCode, 0) << arguments.join(' ').toStdString() << ": " << result.err.toStdString();
        return result.out;
    }

    // The table argument is the word the CLI takes, such as "subject" or "except".
    QByteArray show(const char *table) { return ok({"rules", "show", table}); }
};

} // namespace

TEST_F(RuleEditCommandsTest, AddWritesTheEditorsRowsFillingThePlaceholderFirst)
{
    struct Case
    {
        QStringList arguments;
        const char *table;
        // Rows accumulate: each case expects what the earlier cases added to the same table as
        // well.
        QByteArray rows; // the table after the command
    };
    // The first add to a new table fills its empty placeholder row, so one rule gives one row. The
    // expectations also show that " Free Money " is trimmed, that "Equals (exact match)" is shown
    // as "Equals", that text after "All numeric" is dropped, and that an except rule without
    // --image ends in 3.
    const Case cases[] = {
        {{"rules", "add", "subject", "Equals (exact match)", " Free Money ", "--case"}, "subject",
         "\tEquals\tFree Money\tYes\tYes\t0\n"},
        {{"rules", "add", "subject", "Is blank or empty", "--question"}, "subject",
         "\tEquals\tFree Money\tYes\tYes\t0\n\tIs blank\t\tNo\tNo\t0\n"},
        {{"rules", "add", "sender", "Domain name", "Ends with", ".CN"}, "sender", "\tDomain name\tEnds with\t.CN\tYes\t0\n"},
        {{"rules", "add", "sender", "E-mail address", "All numeric", "ignored"}, "sender",
         "\tDomain name\tEnds with\t.CN\tYes\t0\n\tE-mail address\tAll numeric\t\tYes\t0\n"},
        {{"rules", "add", "header", "--to-missing", "me@example.org", "--mailbox", "3"}, "header",
         "\tTo does not contain\tme@example.org - MailBox #3\tNo\tYes\t0\n"},
        {{"rules", "add", "header", "--reply-to-mismatch", "--question"}, "header",
         "\tTo does not contain\tme@example.org - MailBox #3\tNo\tYes\t0\n"
         "\tSender\tdoes not match Reply-to\tNo\tNo\t0\n"},
        {{"rules", "add", "except", "domain", "example.org", "--image", "7"}, "except",
         "Domain name\tEquals\texample.org\tNo\t0\t\t7\n"},
        {{"rules", "add", "except", "line", "CC:", "Contains", "list@", "--case"}, "except",
         "Domain name\tEquals\texample.org\tNo\t0\t\t7\nCC:\tContains\tlist@\tYes\t0\t\t3\n"},
    };
    for (const Case &c : cases) {
        // Labels any failure with the command line of the case that produced it.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ok(c.arguments);
        EXPECT_EQ(show(c.table), c.rows);
    }
    // The file on disk is the grid layout, with CR LF lines.
    EXPECT_EQ(home.read("from.lst"), "6,3\r\ncw 0,64\r\ncw 1,64\r\ncw 2,64\r\ncw 3,64\r\ncw 4,64\r\ncw 5,64\r\n"
                                     "1,0,What\r\n2,0,Condition\r\n3,0,Matches\r\n4,0,Del?\r\n5,0,Hits\r\n"
                                     "1,1,Domain name\r\n2,1,Ends with\r\n3,1,.CN\r\n4,1,Yes\r\n5,1,0\r\n"
                                     "1,2,E-mail address\r\n2,2,All numeric\r\n4,2,Yes\r\n5,2,0\r\n");
}

TEST_F(RuleEditCommandsTest, EditorChecksRefuseWithTheirTextsAndChangeNothing)
{
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QByteArray err;
    };
    // Exit 1 cases must print the editor's exact text, and whitespace such as " " or "\r\n" counts
    // as blank. Exit 2 cases are rejected as usage, for example a condition the table does not
    // offer, "--mailbox 13", a missing --mailbox, an unknown option or an unknown table.
    const Case cases[] = {
        {{"rules", "add", "subject", "Contains", " "}, 1, "The subject line cannot be blank\n"},
        {{"rules", "add", "subject", "Contains"}, 1, "The subject line cannot be blank\n"},
        {{"rules", "add", "sender", "Real name", "Equals"}, 1, "The Sender field cannot be left blank.\n"},
        {{"rules", "add", "header", "Contains", ""}, 1, "The header text cannot be blank\n"},
        {{"rules", "add", "header", "--to-missing", "", "--mailbox", "1"}, 1, "The TO field cannot be blank\n"},
        {{"rules", "add", "except", "address", ""}, 1, "The email line cannot be blank\n"},
        {{"rules", "add", "except", "domain", "\r\n"}, 1, "The domain line cannot be blank\n"},
        {{"rules", "add", "except", "line", "To:", "Equals", ""}, 1, "The subject line cannot be blank\n"},
        {{"rules", "add", "subject", "Matches", "x"}, 2, {}},
        {{"rules", "add", "header", "Is blank", "x"}, 2, {}},
        {{"rules", "add", "sender", "Address", "Equals", "x"}, 2, {}},
        {{"rules", "add", "header", "--to-missing", "me", "--mailbox", "13"}, 2, {}},
        {{"rules", "add", "header", "--to-missing", "me"}, 2, {}},
        {{"rules", "add", "except", "address", "a@b", "--image", "2"}, 2, {}},
        {{"rules", "add", "except", "line", "From:", "Equals", "x"}, 2, {}},
        {{"rules", "add", "subject", "Contains", "x", "--frob"}, 2, {}},
        {{"rules", "add", "nothing", "Contains", "x"}, 2, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const test::CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // An empty err in a case means any non-empty message is accepted.
        if (!c.err.isEmpty())
            EXPECT_EQ(result.err, c.err);
        else
            EXPECT_FALSE(result.err.isEmpty());
    }
    // No case got as far as writing, so neither rule file exists.
    EXPECT_FALSE(QFile::exists(home.file("subj.lst")));
    EXPECT_FALSE(QFile::exists(home.file("except.lst")));
}

TEST_F(RuleEditCommandsTest, DeleteMoveAndTheirRowChecks)
{
    for (const char *word : {"a", "b", "c"})
        ok({"rules", "add", "subject", "Contains", word});
    // move prints the rule's new row: row 3 up becomes 2, giving a c b; row 1 up stays 1 because
    // it is already first; row 3 down stays 3 because it is last.
    EXPECT_EQ(ok({"rules", "move", "subject", "3", "up"}), "2\n");
    EXPECT_EQ(ok({"rules", "move", "subject", "1", "up"}), "1\n");
    EXPECT_EQ(ok({"rules", "move", "subject", "3", "down"}), "3\n");
    EXPECT_EQ(show("subject"), "\tContains\ta\tNo\tYes\t0\n\tContains\tc\tNo\tYes\t0\n\tContains\tb\tNo\tYes\t0\n");

    // Row 4 lies past the three rules and row 0 before the first, so both are refused with 1; an
    // unknown direction is a usage error, 2.
    EXPECT_EQ(run({"rules", "delete", "subject", "4"}).exitCode, 1);
    EXPECT_EQ(run({"rules", "delete", "subject", "0"}).exitCode, 1);
    EXPECT_EQ(run({"rules", "move", "subject", "1", "sideways"}).exitCode, 2);
    // Deleting row 2 (c) and then row 1 (a) leaves only b.
    ok({"rules", "delete", "subject", "2"});
    ok({"rules", "delete", "subject", "1"});
    EXPECT_EQ(show("subject"), "\tContains\tb\tNo\tYes\t0\n");
    // The last rule leaves the empty placeholder row; deleting that changes nothing.
    ok({"rules", "delete", "subject", "1"});
    EXPECT_EQ(show("subject"), "\t\t\t\t\t\n");
    ok({"rules", "delete", "subject", "1"});
    EXPECT_EQ(show("subject"), "\t\t\t\t\t\n");
    // The new rule fills the placeholder, so add reports row 1.
    EXPECT_EQ(ok({"rules", "add", "subject", "Contains", "new"}), "1\n");
}

TEST_F(RuleEditCommandsTest, ImportDropsNeighbouringDuplicatesAndBlankLines)
{
    // Only neighbouring duplicates are dropped, so the second "free" goes but the one after "cash"
    // stays. Empty and blank lines are skipped and " Win $ " is trimmed, which leaves 4 rules,
    // each stored as "Contains (whole word)".
    home.write("words.txt", "free\r\nfree\r\n\r\ncash\nfree\n  \n Win $ \n");
    EXPECT_EQ(ok({"rules", "import", "subject", home.file("words.txt")}), "4\n");
    EXPECT_EQ(show("subject"), "\tContains (whole word)\tfree\tNo\tYes\t0\n"
                               "\tContains (whole word)\tcash\tNo\tYes\t0\n"
                               "\tContains (whole word)\tfree\tNo\tYes\t0\n"
                               "\tContains (whole word)\tWin $\tNo\tYes\t0\n");

    home.write("friends.txt", "ann@example.org\nann@example.org\nbob@example.org");
    // Imported lines become E-mail address Equals rules; the repeated ann is dropped, and bob
    // counts even without a final line end.
    EXPECT_EQ(ok({"rules", "import", "except", home.file("friends.txt")}), "2\n");
    EXPECT_EQ(show("except"), "E-mail address\tEquals\tann@example.org\tNo\t0\t\t3\n"
                              "E-mail address\tEquals\tbob@example.org\tNo\t0\t\t3\n");

    // The header table has no import, so this is a usage error.
    EXPECT_EQ(run({"rules", "import", "header", home.file("words.txt")}).exitCode, 2);
    const test::CliResult missing = run({"rules", "import", "subject", home.file("none.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.startsWith("Cannot open file ")) << missing.err.toStdString();
}

TEST_F(RuleEditCommandsTest, ACorruptRuleFileIsReportedAndLeftAlone)
{
    // A file holding only a line end counts as corrupt: the add fails with 1, the file keeps its
    // bytes, and no other rule file is created.
    home.write("subj.lst", "\r\n");
    const test::CliResult result = run({"rules", "add", "subject", "Contains", "x"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith("File contains no data or corrupt file ")) << result.err.toStdString();
    EXPECT_EQ(home.read("subj.lst"), "\r\n");
    EXPECT_FALSE(QFile::exists(home.file("except.lst")));
}
