/*
 * Checks that `launch` starts the mail program stored under General/Mailer, and that it fails with
 * the program's own messages when that value is empty, "<blank>" or names a missing file. A fake
 * program records the arguments it was started with.
 */
#include "support/CliRunner.h"
#include "support/FakeMailProgram.h"
#include "support/PrintTo.h"
#include "support/TempHome.h"

#include "mail/MailProgramLaunch.h"

#include <gtest/gtest.h>

using namespace tarnwell;
using test::runCli;

class LaunchCommandTest : public test::HomeTest
{
protected:
    void setMailer(const QString &mailer) { home.settings()->setText("General", "Mailer", mailer); }
};

TEST_F(LaunchCommandTest, StartsTheStoredProgram)
{
    const test::FakeMailProgram program(home.path() + "/bin", "netscape");
    setMailer(program.path() + " %U");
    const auto launch = runCli(home.path(), {"launch"});
    EXPECT_EQ(launch.exitCode, 0) << launch.err.toStdString();
    // With the command stored as the path followed by %U, the program is started with the single
    // argument -mail.
    EXPECT_EQ(program.waitForArguments(), QStringList{"-mail"});
}

TEST_F(LaunchCommandTest, NotSetOrNotStartableFails)
{
    struct Case
    {
        QString mailer;
        const char *message;
    } cases[] = {
        {"", MailProgramLaunch::kNotSpecified},
        {"<blank>", MailProgramLaunch::kNotSpecified},
        {home.file("missing"), MailProgramLaunch::kUnableToLaunch},
    };
    for (const Case &c : cases) {
        setMailer(c.mailer);
        const auto launch = runCli(home.path(), {"launch"});
        EXPECT_EQ(launch.exitCode, 1) << c.mailer.toStdString();
        // Only the trimmed text of each message constant is looked for on stderr.
        EXPECT_TRUE(launch.err.contains(QByteArray(c.message).trimmed())) << launch.err.toStdString();
    }
    // An extra argument is a usage error.
    EXPECT_EQ(runCli(home.path(), {"launch", "extra"}).exitCode, 2);
}
