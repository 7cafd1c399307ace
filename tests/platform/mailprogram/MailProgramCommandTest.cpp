/*
 * Tests how a mail program setting becomes a program and its arguments, and how that program is
 * started. A setting may be a bare path that contains spaces, a quoted path, or a desktop-entry
 * command line whose field codes are dropped. A Netscape program also gets "-mail".
 * FakeMailProgram creates an executable in the temporary home and reports the arguments it was
 * started with, so each start is checked against what the program actually received.
 */
#include "platform/mailprogram/MailProgramCommand.h"
#include "platform/mailprogram/MailProgramStart.h"

#include "support/FakeMailProgram.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tarnwell;
using test::FakeMailProgram;

namespace {

// "-mail" is added only for a Netscape name, whatever its case, path or quotes, and only if the
// setting does not already end with -mail in any case. "/usr/bin/thunderbird" and "mailer-mail"
// name no Netscape program, so they get nothing.
TEST(MailProgramParameters, NetscapeGetsMailUnlessItHasIt)
{
    struct Case
    {
        const char *setting;
        QStringList parameters;
    } cases[] = {
        {"C:\\Program Files\\Netscape\\netscape.exe", {"-mail"}},
        {"\"C:\\PROGRAM FILES\\NETSCAPE 6\\NETSCP6.EXE\"", {"-mail"}},
        {"/opt/Netscape/netscape", {"-mail"}},
        {"/opt/netscape/netscape -mail", {}},
        {"/opt/netscape/netscape -MAIL", {}},
        {"/usr/bin/thunderbird", {}},
        {"mailer-mail", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mailProgramParameters(QString::fromUtf8(c.setting)), c.parameters) << c.setting;
}

// HomeTest supplies the temporary home used for the fake programs.
class MailProgramCommandTest : public test::HomeTest
{};

TEST_F(MailProgramCommandTest, APathIsTakenWholeEvenWithSpaces)
{
    const FakeMailProgram program(home.path() + "/My Programs", "mail reader");
    const auto command = mailProgramCommand(program.path());
    ASSERT_TRUE(command);
    // The whole path, including its spaces, is one program with no arguments.
    EXPECT_EQ(*command, (MailProgramCommand{program.path(), {}}));
    // Quoted as the system's mail command quotes it.
    EXPECT_EQ(mailProgramCommand('"' + program.path() + '"'), command);
    EXPECT_EQ(mailProgramCommand("  " + program.path() + "\n"), command);
}

TEST_F(MailProgramCommandTest, ACommandLineIsSplitLikeADesktopEntry)
{
    // A standalone field code such as %u or %U is dropped. Quotes keep "/no such/dir/mailer" as
    // one word, even though that path does not exist.
    EXPECT_EQ(mailProgramCommand("thunderbird %u"), (MailProgramCommand{"thunderbird", {}}));
    EXPECT_EQ(mailProgramCommand("\"/no such/dir/mailer\" -compose %U"),
              (MailProgramCommand{"/no such/dir/mailer", {"-compose"}}));
    // Command-line parsing also applies the Netscape rule, so the program gets "-mail" after %u
    // has been removed.
    EXPECT_EQ(mailProgramCommand("/opt/netscape/netscape %u"),
              (MailProgramCommand{"/opt/netscape/netscape", {"-mail"}}));
}

TEST_F(MailProgramCommandTest, NothingToStart)
{
    // Each of these settings leaves no program: an empty or blank setting, a setting that is only
    // a field code, or an empty quoted program name followed by an argument.
    for (const char *setting : {"", "   ", "%u", "\"\" -x"})
        EXPECT_FALSE(mailProgramCommand(QString::fromUtf8(setting))) << setting;
}

TEST_F(MailProgramCommandTest, StartsThePathWithoutArguments)
{
    const FakeMailProgram program(home.path() + "/bin", "my mailer");
    ASSERT_TRUE(startMailProgram(program.path()));
    EXPECT_EQ(program.waitForArguments(), QStringList{});
}

TEST_F(MailProgramCommandTest, StartsADesktopCommandLineWithoutItsFieldCodes)
{
    const FakeMailProgram program(home.path() + "/bin");
    // A field code inside an argument is removed and the rest of the argument is kept, so
    // "--mailto=%u" becomes "--mailto=". A standalone %U disappears entirely.
    ASSERT_TRUE(startMailProgram('"' + program.path() + "\" --mailto=%u %U -x"));
    EXPECT_EQ(program.waitForArguments(), (QStringList{"--mailto=", "-x"}));
}

TEST_F(MailProgramCommandTest, ANetscapeProgramIsStartedWithMail)
{
    // The file is named netscp6, so the Netscape rule adds "-mail" even though the setting has no
    // arguments.
    const FakeMailProgram program(home.path() + "/netscape", "netscp6");
    ASSERT_TRUE(startMailProgram(program.path()));
    EXPECT_EQ(program.waitForArguments(), QStringList{"-mail"});
}

TEST_F(MailProgramCommandTest, AProgramThatCannotRunIsAFailure)
{
    // Each of these must return false rather than seem to start: a missing file, a command not on
    // PATH, an empty setting, a file without execute permission, and a folder.
    EXPECT_FALSE(startMailProgram(home.path() + "/missing-mailer"));
    EXPECT_FALSE(startMailProgram("no-such-mail-program-anywhere %u"));
    EXPECT_FALSE(startMailProgram(""));
    // A file that is not executable.
    home.write("notes.txt", "not a program");
    EXPECT_FALSE(startMailProgram(home.file("notes.txt")));
    // A folder.
    QDir(home.path()).mkdir("folder");
    EXPECT_FALSE(startMailProgram(home.file("folder")));
}

} // namespace
