/*
 * Starts a server as a forked child in its own session, sends its output to a file, polls whether
 * it has exited, and kills it together with its group. The caller keeps the pid returned by start
 * and passes it to hasExited or stop.
 */
#include "ServerProcess.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace tarnwell::test::ServerProcess {

pid_t start(const QString &program, const QStringList &arguments, const QString &outputFile, QString *error)
{
    // Everything the child needs is made before the fork: it only calls async-signal-safe functions.
    const QByteArray binary = QFile::encodeName(program);
    // argv[0] is only the program's file name. The byte arrays in storage must outlive argv, which
    // points into their data.
    std::vector<QByteArray> storage{QFile::encodeName(QFileInfo(program).fileName())};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : storage)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const QByteArray output = QFile::encodeName(outputFile);

    const pid_t pid = fork();
    if (pid < 0) {
        *error = QStringLiteral("fork failed");
        return 0;
    }
    if (pid == 0) {
        // A new session makes the child's pid its process group id, which is what kill(-pid) in
        // stop relies on.
        setsid();
        // On Linux the child gets SIGKILL when the parent thread that forked it dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // If the output file cannot be opened, the child keeps the parent's standard output and
        // error.
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execv(binary.constData(), argv.data());
        // execv does not search PATH, so program must be a path. _exit skips the parent's copied
        // atexit handlers and buffers.
        _exit(127);
    }
    return pid;
}

bool hasExited(pid_t pid)
{
    int status = 0;
    // With WNOHANG, a child still running gives 0. An exited child is reaped here, so a later call
    // gets -1 and returns false.
    return waitpid(pid, &status, WNOHANG) == pid;
}

void stop(pid_t pid)
{
    // The guard matters because start returns 0 on failure, and kill(-0) would signal the caller's
    // own process group.
    if (pid <= 0)
        return;
    // The group kill also reaches the server's children. The direct kill covers the child before
    // setsid has run.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace tarnwell::test::ServerProcess
