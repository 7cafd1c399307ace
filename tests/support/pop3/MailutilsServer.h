#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

class QTcpSocket;

namespace tarnwell::test {

// GNU mailutils' pop3d as a second real server beside dovecot: one mbox for one
// user of a virtual domain, served on a free loopback port. pop3d runs in inetd
// mode, one process per connection, with this object relaying the socket to it.
// It offers no STLS, so the client is pointed at it with pop3://.
class MailutilsServer
{
public:
    MailutilsServer();
    ~MailutilsServer();
    MailutilsServer(const MailutilsServer &) = delete;
    MailutilsServer &operator=(const MailutilsServer &) = delete;

    static bool isInstalled();

    // Writes the user's mbox with these messages (CR LF or LF line ends) and listens.
    bool start(const QList<QByteArray> &messages);
    const QString &errorText() const { return m_error; }

    QString server() const; // pop3://127.0.0.1:PORT
    QString userName() const { return QStringLiteral("reader@test.example"); }
    QString password() const { return QStringLiteral("mu-secret"); }
    // What pop3d wrote on its standard error, for failure messages.
    const QByteArray &log() const { return m_log; }

private:
    void relay(QTcpSocket *socket);

    QTemporaryDir m_dir;
    QTcpServer m_listener;
    QString m_error;
    QByteArray m_log;
    QList<QPointer<QProcess>> m_sessions;
};

} // namespace tarnwell::test
