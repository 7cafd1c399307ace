/*
 * Tests SingleInstance, which lets one running copy claim each data folder through a Unix socket
 * in the private runtime folder. A later claim on the same folder fails and makes the first copy
 * emit raiseRequested, while copies on different folders both succeed. The socket is removed when
 * its owner is destroyed. A socket file that nobody answers on, or one held by a listener of
 * another user, is taken over rather than counted as a running copy.
 */
#include "platform/SingleInstance.h"

#include "support/pop3/ScopedEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarnwell::test {

namespace {

// Every socket goes into a private runtime folder of the test's own, removed after it.
class SingleInstanceTest : public ::testing::Test
{
protected:
    QTemporaryDir runtime;
    // Declared after runtime, so the runtime folder exists before XDG_RUNTIME_DIR is pointed at
    // it.
    ScopedEnvironment xdg{"XDG_RUNTIME_DIR", runtime.path().toUtf8()};
    QTemporaryDir home;
};

TEST_F(SingleInstanceTest, SecondClaimAsksTheFirstToRaiseItself)
{
    SingleInstance first(home.path());
    ASSERT_TRUE(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(home.path());
    EXPECT_FALSE(second.claim());
    // wait() runs the event loop for up to five seconds so the first copy can accept the second's
    // request.
    EXPECT_TRUE(raised.wait(5000));
}

TEST_F(SingleInstanceTest, TheSocketLiesInTheUsersPrivateRuntimeFolder)
{
    // socketPath is static and can be computed before any claim.
    const QString path = SingleInstance::socketPath(home.path());
    EXPECT_TRUE(path.startsWith(runtime.path() + QLatin1Char('/'))) << path.toStdString();
    {
        SingleInstance first(home.path());
        ASSERT_TRUE(first.claim());
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path)) << "the socket goes with the running copy";
}

TEST_F(SingleInstanceTest, OtherDataFoldersRunSideBySide)
{
    QTemporaryDir other;
    SingleInstance first(home.path());
    SingleInstance second(other.path());
    EXPECT_TRUE(first.claim());
    EXPECT_TRUE(second.claim());
    EXPECT_NE(SingleInstance::socketPath(home.path()), SingleInstance::socketPath(other.path()));
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsTakenOver)
{
    const QString path = SingleInstance::socketPath(home.path());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zero-initialised address and the length limit of sizeof - 1 keep the path terminated by
    // a zero byte.
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    // Bound but never listening, so the socket file exists but connections to it are refused, as
    // if left behind by a crash.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd); // bound, never listened: nobody answers

    SingleInstance first(home.path());
    EXPECT_TRUE(first.claim());
    SingleInstance second(home.path());
    // The second claim fails, which shows the first really took the path over and is listening.
    EXPECT_FALSE(second.claim()) << "the new copy listens in its place";
}

// A process of another user listens at the very path (as if it had got into the
// folder). It is not a running copy: the start goes on and takes the path over.
TEST_F(SingleInstanceTest, ASocketOfAnotherUserIsNotARunningCopy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "running a listener as another user needs root";
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath(home.path()));

    // The child writes one byte into this pipe once it is listening as the other user.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        // The group is dropped before the user, since after setuid the process may no longer
        // change its group. Any failed step ends the child without writing to the pipe.
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::chown(path.constData(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0
            || ::listen(fd, 8) != 0)
            ::_exit(1);
        (void)!::write(ready[1], "r", 1);
        // Accepts and closes every connection until the parent kills it, so connects succeed but
        // nothing ever answers.
        for (;;) {
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer >= 0)
                ::close(peer);
        }
    }
    ::close(ready[1]);
    char byte = 0;
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);

    bool started = false;
    // Starts true so that a skipped block would fail the check on it, although the ASSERT on
    // listening comes first.
    bool secondStarted = true;
    bool raisedFirst = false;
    // All the claims happen before any ASSERT, so the child is always killed and reaped before a
    // failed assertion can return early.
    if (listening) {
        SingleInstance first(home.path());
        started = first.claim();
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        SingleInstance second(home.path());
        secondStarted = second.claim();
        raisedFirst = raised.wait(5000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    ASSERT_TRUE(listening) << "the other user's listener did not start";
    EXPECT_TRUE(started) << "another user's socket stopped the start";
    EXPECT_FALSE(secondStarted) << "the copy that started listens in its place";
    EXPECT_TRUE(raisedFirst);
}

} // namespace

} // namespace tarnwell::test
