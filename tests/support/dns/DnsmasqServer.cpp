/*
 * Runs dnsmasq as a child process on loopback for one test. start() picks a free UDP port,
 * launches dnsmasq with arguments built from the MX hosts and local domains, and polls its log
 * until the startup line appears, trying up to five ports. The same log file records the questions
 * that questionsFor() counts. stop(), also called by the destructor, ends the process and clears
 * the pid so a later start() launches afresh.
 */
#include "DnsmasqServer.h"

#include "support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUdpSocket>

#include <unistd.h>


namespace tarnwell::test {

namespace {

quint16 freeUdpPort()
{
    // Binding to port 0 lets the system pick a free port. The socket closes when probe goes out of
    // scope, leaving the port for dnsmasq. It returns 0 when no bind is possible.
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

// Counts occurrences of "query[MX] <name> from" in the whole log, so each logged MX question for
// exactly that name counts once; two lookups of known.test give 2, and sub.known.test does not
// match because the name must follow the "] " directly.
int DnsmasqServer::questionsFor(const QString &name) const
{
    // "query[MX] name from 127.0.0.1"
    return int(log().count(QStringLiteral("query[MX] %1 from").arg(name)));
}

bool DnsmasqServer::start()
{
    // A pid above zero means a server is already running, so a second start() changes nothing.
    if (m_pid > 0)
        return true;
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot make a temporary folder");
        return false;
    }
    // Another program may take the port between the probe and dnsmasq's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = freeUdpPort();
        // When launching or waiting fails, m_error is set; stop() then ends any half-started
        // process before the next attempt on a newly probed port.
        if (m_port != 0 && launch() && waitUntilServing())
            return true;
        stop();
    }
    // Whatever the last attempt reported is kept, and the log is appended so the failure shows
    // what dnsmasq itself wrote.
    if (m_error.isEmpty())
        m_error = QStringLiteral("dnsmasq did not start");
    m_error += QStringLiteral("\n--- dnsmasq log ---\n") + log();
    return false;
}

bool DnsmasqServer::launch()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("dnsmasq"));
    // /usr/sbin is searched second because it is often missing from an unprivileged user's PATH.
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
    // When started as root, dnsmasq otherwise switches to an unprivileged user; staying root lets
    // it keep writing its log in this temporary folder.
    if (geteuid() == 0)
        arguments.append(QStringLiteral("--user=root"));
    // "--local=/test/" makes dnsmasq answer names under that domain from its own data only, so a
    // name without records gets "no such name" instead of being forwarded.
    for (const QString &domain : m_localDomains)
        arguments.append(QStringLiteral("--local=/%1/").arg(domain));
    // For example, host known.test gives "--mx-host=known.test,mail.known.test,10": one MX record
    // with preference 10.
    for (const QString &host : m_mxHosts)
        arguments.append(QStringLiteral("--mx-host=%1,mail.%1,10").arg(host));

    m_pid = ServerProcess::start(program, arguments, m_dir.filePath(QStringLiteral("dnsmasq.out")), &m_error);
    return m_pid > 0;
}

bool DnsmasqServer::waitUntilServing()
{
    // Polls every 20 ms for up to 10 s. An early exit is reported with dnsmasq's captured output,
    // and readiness is the "started, version" line dnsmasq writes to its log.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (ServerProcess::hasExited(m_pid)) {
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
    ServerProcess::stop(m_pid);
    // Clearing the pid lets start() launch a new process next time.
    m_pid = 0;
}

} // namespace tarnwell::test
