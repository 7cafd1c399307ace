#include "DnsmasqServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUdpSocket>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace tarnwell::test {

namespace {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

} // namespace

DnsmasqServer::DnsmasqServer(QStringList mxHosts, QStringList localDomains)
    : m_mxHosts(std::move(mxHosts)), m_localDomains(std::move(localDomains))
{
}

DnsmasqServer::~DnsmasqServer()
{
    stop();
}

QString DnsmasqServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString DnsmasqServer::log() const
{
    QFile file(m_dir.filePath(QStringLiteral("dnsmasq.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

int DnsmasqServer::questionsFor(const QString &name) const
{
    // "query[MX] name from 127.0.0.1"
    return int(log().count(QStringLiteral("query[MX] %1 from").arg(name)));
}

bool DnsmasqServer::start()
{
    if (m_pid > 0)
        return true;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // Another program may take the port between the probe and dnsmasq's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freeUdpPort();
        if (m_port != 0 && launch() && waitUntilServing())
            return true;
        stop();
    }
    if (m_error.isEmpty())
        m_error = QStringLiteral("dnsmasq did not start");
    m_error += QStringLiteral("\n--- dnsmasq log ---\n") + log();
    return false;
}

bool DnsmasqServer::launch()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("dnsmasq"));
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("dnsmasq"), {QStringLiteral("/usr/sbin")});
    if (program.isEmpty()) {
        m_error = QStringLiteral("dnsmasq is not installed (package dnsmasq-base)");
        return false;
    }
    QStringList arguments{QStringLiteral("--keep-in-foreground"),
                          QStringLiteral("--conf-file=/dev/null"),
                          QStringLiteral("--no-resolv"),
                          QStringLiteral("--no-hosts"),
                          QStringLiteral("--no-poll"),
                          QStringLiteral("--pid-file="),
                          QStringLiteral("--bind-interfaces"),
                          QStringLiteral("--listen-address=127.0.0.1"),
                          QStringLiteral("--port=%1").arg(m_port),
                          QStringLiteral("--log-queries"),
                          QStringLiteral("--log-facility=%1").arg(m_dir.filePath(QStringLiteral("dnsmasq.log")))};
    if (geteuid() == 0)
        arguments.append(QStringLiteral("--user=root"));
    for (const QString &domain : m_localDomains)
        arguments.append(QStringLiteral("--local=/%1/").arg(domain));
    for (const QString &host : m_mxHosts)
        arguments.append(QStringLiteral("--mx-host=%1,mail.%1,10").arg(host));

    std::vector<QByteArray> storage{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : storage)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    const QByteArray output = QFile::encodeName(m_dir.filePath(QStringLiteral("dnsmasq.out")));

    const pid_t pid = fork();
    if (pid < 0) {
        m_error = QStringLiteral("fork failed");
        return false;
    }
    if (pid == 0) {
        // It goes when the test program goes, even after a crash.
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    m_pid = pid;
    return true;
}

bool DnsmasqServer::waitUntilServing()
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = 0;
            QFile out(m_dir.filePath(QStringLiteral("dnsmasq.out")));
            out.open(QIODevice::ReadOnly);
            m_error = QStringLiteral("dnsmasq exited at start: ") + QString::fromLocal8Bit(out.readAll());
            return false;
        }
        if (log().contains(QLatin1String("started, version")))
            return true;
        QThread::msleep(20);
    }
    m_error = QStringLiteral("dnsmasq did not start on port %1").arg(m_port);
    return false;
}

void DnsmasqServer::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGKILL);
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = 0;
}

} // namespace tarnwell::test
