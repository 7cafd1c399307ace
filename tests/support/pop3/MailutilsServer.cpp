/*
 * Serves one mbox through mailutils' pop3d in inetd mode. start() hashes the password with
 * openssl, writes a virtual-domain passwd file, the INBOX mbox and a pop3d configuration into a
 * temporary folder, then listens on a loopback port. Each accepted connection gets its own pop3d
 * process. Signal connections copy socket bytes to its stdin and its stdout back to the socket,
 * and add its stderr to a log shared by all sessions. The destructor waits for sessions that are
 * still running.
 */
#include "MailutilsServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>

#include <unistd.h>

namespace tarnwell::test {

namespace {

QString pop3dPath()
{
    // Looks only in /usr/sbin and /usr/bin, not in PATH.
    return QStandardPaths::findExecutable(QStringLiteral("pop3d"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An mbox as a delivery agent writes it: a "From " line before each message, LF
// line ends, a blank line after each.
QByteArray mbox(const QList<QByteArray> &messages)
{
    QByteArray box;
    for (const QByteArray &message : messages) {
        QByteArray lf = message;
        lf.replace("\r\n", "\n");
        // Every message gets the same From line. For example, "Subject: x\r\n\r\nhi" becomes that
        // line, then "Subject: x\n\nhi", then a newline that ends the last line, then the blank
        // separator line.
        box += "From sender@example.net Sat Dec 12 10:00:00 2026\n" + lf;
        if (!lf.endsWith('\n'))
            box += '\n';
        box += '\n';
    }
    return box;
}

} // namespace

MailutilsServer::MailutilsServer() = default;

MailutilsServer::~MailutilsServer()
{
    // Closes the listener first, so no new session starts while the old ones end. QPointer skips
    // any process already deleted along with its socket.
    m_listener.close();
    // A session the client has just ended with QUIT may not have seen its exit yet.
    for (const QPointer<QProcess> &process : std::as_const(m_sessions)) {
        if (process) {
            // End of input asks pop3d to finish; it gets two seconds before it is killed.
            process->closeWriteChannel();
            if (!process->waitForFinished(2000))
                process->kill();
            process->waitForFinished(1000);
        }
    }
}

bool MailutilsServer::isInstalled()
{
    return !pop3dPath().isEmpty();
}

bool MailutilsServer::start(const QList<QByteArray> &messages)
{
    if (!m_dir.isValid() || !isInstalled()) {
        m_error = QStringLiteral("pop3d (mailutils-pop3d) is not installed");
        return false;
    }
    QProcess hash;
    // openssl passwd -6 prints a SHA-512 crypt hash, the form stored in the passwd line below.
    hash.start(QStringLiteral("openssl"), {QStringLiteral("passwd"), QStringLiteral("-6"), password()});
    if (!hash.waitForFinished(10000) || hash.exitCode() != 0) {
        m_error = QStringLiteral("openssl passwd failed");
        return false;
    }
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString passwdDir = m_dir.filePath(QStringLiteral("domains"));
    QDir().mkpath(home);
    QDir().mkpath(passwdDir);
    // A virtual-domain passwd line: the user's mailbox is HOME/INBOX.
    const QByteArray user = "reader:" + hash.readAllStandardOutput().trimmed() + ':' + QByteArray::number(getuid()) + ':' +
                            QByteArray::number(getgid()) + ":Reader:" + home.toUtf8() + ":/bin/sh\n";
    const QByteArray config = "auth { authorization virtdomain; authentication generic; };\n"
                              "virtdomain { passwd-dir \"" + passwdDir.toUtf8() + "\"; };\n"
                              "logging { syslog no; };\n";
    if (!writeFile(passwdDir + QStringLiteral("/test.example"), user) ||
        !writeFile(home + QStringLiteral("/INBOX"), mbox(messages)) ||
        !writeFile(m_dir.filePath(QStringLiteral("pop3d.conf")), config)) {
        m_error = QStringLiteral("could not write the pop3d files");
        return false;
    }
    // Connected before listen so that no connection is missed; each signal drains every pending
    // socket.
    QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
        while (QTcpSocket *socket = m_listener.nextPendingConnection())
            relay(socket);
    });
    if (!m_listener.listen(QHostAddress::LocalHost, 0)) {
        m_error = m_listener.errorString();
        return false;
    }
    return true;
}

void MailutilsServer::relay(QTcpSocket *socket)
{
    // The process is a child of the socket, so deleting the socket after a disconnect also deletes
    // the process, and its QPointer in m_sessions turns null.
    auto *process = new QProcess(socket);
    m_sessions.append(process);
    QObject::connect(socket, &QTcpSocket::readyRead, process, [socket, process] { process->write(socket->readAll()); });
    QObject::connect(socket, &QTcpSocket::disconnected, process, [process] { process->closeWriteChannel(); });
    QObject::connect(process, &QProcess::readyReadStandardOutput, socket,
                     [socket, process] { socket->write(process->readAllStandardOutput()); });
    QObject::connect(process, &QProcess::readyReadStandardError, socket,
                     [this, process] { m_log += process->readAllStandardError(); });
    // Sends any output still unread when pop3d ends, then closes the client's connection.
    QObject::connect(process, &QProcess::finished, socket, [socket, process] {
        socket->write(process->readAllStandardOutput());
        socket->disconnectFromHost();
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // --inetd makes pop3d serve a single session over its stdin and stdout.
    process->start(pop3dPath(), {QStringLiteral("--config-file=") + m_dir.filePath(QStringLiteral("pop3d.conf")),
                                 QStringLiteral("--inetd")});
}

QString MailutilsServer::server() const
{
    return QStringLiteral("pop3://127.0.0.1:") + QString::number(m_listener.serverPort());
}

} // namespace tarnwell::test
