/*
 * Tests the password prompt of tarnwell-cli's "mailbox set" command by giving it a pseudo-terminal
 * as standard input. The tests check that the typed password is stored, that it is not echoed, and
 * that echo comes back afterwards, even after an interrupt. In each terminal test
 * startAtTheirPrompt must run first: it opens the pty, starts the process and reads standard error
 * until "Password: " appears. terminalEchoes and drainTerminal then inspect the terminal through
 * its master side. TearDown kills a child that is still running and closes the master, and a third
 * test feeds standard input from a pipe instead.
 */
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
#include <signal.h>
#include <termios.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace tarnwell;

namespace {

// tarnwell-cli with a terminal as its standard input, as when a user types.
class PasswordPromptTest : public test::HomeTest
{
protected:
    // After a failed assertion the child may still be waiting at its prompt, so it is killed and
    // reaped here rather than left behind.
    void TearDown() override
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        if (m_master >= 0)
            ::close(m_master);
    }

    // Starts "mailbox set 3 ..." on a new terminal and waits for its prompt.
    void startAtTheirPrompt()
    {
        int slave = -1;
        // The master stays in m_master for the test to type into and inspect; the slave end is
        // only for the child.
        ASSERT_EQ(::openpty(&m_master, &slave, nullptr, nullptr, nullptr), 0);
        ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // Runs in the child after fork: a new session whose controlling terminal is the slave,
        // duplicated onto stdin, makes the CLI see a real terminal, so it prompts and switches
        // echo off.
        m_process.setChildProcessModifier([slave] {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, STDIN_FILENO);
        });
        m_process.start(test::cliPath(), {"--home", home.path(), "mailbox", "set", "3", "--server",
                                          "pop3://pop.example.net", "--user", "carol"});
        ::close(slave);
        ASSERT_TRUE(m_process.waitForStarted());

        // Polls standard error in 100 ms steps for up to 30 s, and stops early if the process
        // exits, so a CLI that fails before prompting shows its stderr in the assertion below.
        QDeadlineTimer deadline(30000);
        while (!m_err.contains("Password: ") && !deadline.hasExpired() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            m_err += m_process.readAllStandardError();
        }
        ASSERT_TRUE(m_err.contains("Password: ")) << m_err.toStdString();
    }

    bool terminalEchoes() const
    {
        termios settings{};
        // The ECHO flag is read through the master, which shares the terminal settings the child
        // changed on the slave.
        return ::tcgetattr(m_master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    }

    // Everything the terminal showed so far: what it echoed of the typing.
    QByteArray drainTerminal()
    {
        QByteArray shown;
        char buffer[256];
        ssize_t n = 0;
        // Reads until read returns 0 or -1; with O_NONBLOCK set, an empty buffer gives -1 at once
        // instead of blocking.
        while ((n = ::read(m_master, buffer, sizeof buffer)) > 0)
            shown.append(buffer, n);
        return shown;
    }

    int m_master = -1;
    QProcess m_process;
    QByteArray m_err;
};

TEST_F(PasswordPromptTest, AtATerminalThePasswordIsAskedForAndNotEchoed)
{
    startAtTheirPrompt();
    // An ASSERT inside the helper returns only from the helper, so HasFailure is what stops the
    // test here.
    ASSERT_FALSE(HasFailure());
    // Typed only once the prompt is there, so the echo is already off.
    ASSERT_EQ(::write(m_master, "t0p-secret\n", 11), 11);
    ASSERT_TRUE(m_process.waitForFinished(30000));
    EXPECT_EQ(m_process.exitCode(), 0) << (m_err + m_process.readAllStandardError()).toStdString();

    EXPECT_FALSE(drainTerminal().contains("t0p-secret")) << "the terminal echoed the password";
    EXPECT_TRUE(terminalEchoes()) << "the echo was not turned back on";
    test::RecordingPrompter prompter;
    auto settings = home.settings();
    // Reads the password back from the same home, so the check proves the CLI saved exactly what
    // was typed.
    const auto loaded = MailboxStore(*settings, prompter).GetRemotePOPSettings(3);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->password, "t0p-secret");
}

TEST_F(PasswordPromptTest, InterruptedAtThePromptTheTerminalEchoesAgain)
{
    startAtTheirPrompt();
    ASSERT_FALSE(HasFailure());
    // Echo must be off while the prompt is showing, or the later check that it is on again would
    // prove nothing.
    ASSERT_FALSE(terminalEchoes());

    ::kill(pid_t(m_process.processId()), SIGINT);
    ASSERT_TRUE(m_process.waitForFinished(30000));

    // CrashExit means the process was ended by the signal instead of returning an exit code.
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit) << "ended by the signal, as without a prompt";
    EXPECT_TRUE(terminalEchoes());
    // The interrupt came before any password, so nothing for mailbox 3 may have been written.
    EXPECT_FALSE(home.settings()->value(QStringLiteral("Server"), QStringLiteral("Mailbox3")).has_value());
}

TEST_F(PasswordPromptTest, FromAPipeTheFirstLineIsReadWithoutAPrompt)
{
    // The third argument becomes the CLI's standard input: the CR LF after "piped" is stripped and
    // the second line is never read as the password.
    const auto result = test::runCli(home.path(), {"mailbox", "set", "3", "--server", "pop.example.net", "--user", "carol"},
                                     "piped\r\nsecond\n");
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains("Password")) << result.err.toStdString();
    test::RecordingPrompter prompter;
    auto settings = home.settings();
    EXPECT_EQ(MailboxStore(*settings, prompter).GetRemotePOPSettings(3)->password, "piped");
}

} // namespace
