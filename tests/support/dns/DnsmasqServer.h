#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

namespace tarnwell::test {

// Debian's dnsmasq as a name server on 127.0.0.1 and a free port, with nothing but
// what a test gives it: no upstream servers, no hosts file. MX records come from
// mxHosts ("known.test" gets "mail.known.test"); every other name under the local
// domains (".test" by default) is answered "no such name". Each question is logged,
// so a test can count what reached the server.
class DnsmasqServer
{
public:
    DnsmasqServer(QStringList mxHosts, QStringList localDomains = {QStringLiteral("test")});
    ~DnsmasqServer();
    DnsmasqServer(const DnsmasqServer &) = delete;
    DnsmasqServer &operator=(const DnsmasqServer &) = delete;

    bool start();
    void stop();
    const QString &errorText() const { return m_error; }

    quint16 port() const { return m_port; }
    // "127.0.0.1:PORT", as "[Known] NameServer=" takes it.
    QString address() const;
    // MX questions for this name (lower case) that dnsmasq has logged.
    int questionsFor(const QString &name) const;

private:
    bool launch();
    bool waitUntilServing();
    QString log() const;

    QStringList m_mxHosts;
    QStringList m_localDomains;
    QTemporaryDir m_dir;
    QString m_error;
    pid_t m_pid = 0;
    quint16 m_port = 0;
};

} // namespace tarnwell::test
