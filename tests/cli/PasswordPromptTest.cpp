#include "accounts/MailboxStore.h"

#include "support/CliRunner.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace tarnwell;

namespace {

// tarnwell-cli with a terminal as its standard input, as when a user types.
class PasswordPromptTest : public test::HomeTest
{
protected:
    void TearDown() override
    {
        if (m_master >= 0)
            ::close(m_master);
    }

    // Everything the terminal showed so far: what it echoed of the typing.
    QByteArray drainTerminal()
    {
        QByteArray shown;
        char buffer[256];
        ssize_t n = 0;
        while ((n = ::read(m_master, buffer, sizeof buffer)) > 0)
            shown.append(buffer, n);
        return shown;
    }

    int m_master = -1;
};

TEST_F(PasswordPromptTest, AtATerminalThePasswordIsAskedForAndNotEchoed)
{
    int slave = -1;
    ASSERT_EQ(::openpty(&m_master, &slave, nullptr, nullptr, nullptr), 0);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    QProcess process;
    process.setChildProcessModifier([slave] {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        ::dup2(slave, STDIN_FILENO);
    });
    process.start(test::cliPath(), {"--home", home.path(), "mailbox", "set", "3", "--server", "pop3://pop.example.net",
                                    "--user", "carol"});
    ::close(slave);
    ASSERT_TRUE(process.waitForStarted());

    // Typed only once the prompt is there, so the echo is already off.
    QByteArray err;
    QDeadlineTimer deadline(30000);
    while (!err.contains("Password: ") && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(100);
        err += process.readAllStandardError();
    }
    ASSERT_TRUE(err.contains("Password: ")) << err.toStdString();
    ASSERT_EQ(::write(m_master, "t0p-secret\n", 11), 11);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << (err + process.readAllStandardError()).toStdString();

    EXPECT_FALSE(drainTerminal().contains("t0p-secret")) << "the terminal echoed the password";
    test::RecordingPrompter prompter;
    auto settings = home.settings();
    const auto loaded = MailboxStore(*settings, prompter).GetRemotePOPSettings(3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->password, "t0p-secret");
}

TEST_F(PasswordPromptTest, FromAPipeTheFirstLineIsReadWithoutAPrompt)
{
    const auto result = test::runCli(home.path(), {"mailbox", "set", "3", "--server", "pop.example.net", "--user", "carol"},
                                     "piped\r\nsecond\n");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains("Password")) << result.err.toStdString();
    test::RecordingPrompter prompter;
    auto settings = home.settings();
    EXPECT_EQ(MailboxStore(*settings, prompter).GetRemotePOPSettings(3)->password, "piped");
}

} // namespace
