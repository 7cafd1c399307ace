#include "DemoPop3Server.h"

#include "Pop3ServerSession.h"

#include <QTcpSocket>
#include <QTimer>

namespace tarnwell {

// One client: its socket, its session and its idle timer; gone when the socket closes.
class DemoPop3Server::Connection : public QObject
{
public:
    Connection(QTcpSocket *socket, const Maildrop &maildrop, const QByteArray &userName, const QByteArray &password)
        : QObject(socket), m_socket(socket), m_session(maildrop, userName, password)
    {
        // Qt stops taking bytes from the system once this much waits unread, so a
        // client cannot make the server hold more than a few lines of it.
        m_socket->setReadBufferSize(4 * kLongestLine);
        m_idle.setSingleShot(true);
        m_idle.setInterval(kIdleTimeOutMs);
        connect(&m_idle, &QTimer::timeout, this, [this] { hangUp("-ERR [IN-USE] idle for too long\r\n"); });
        connect(m_socket, &QTcpSocket::readyRead, this, &Connection::readCommands);
        connect(m_socket, &QTcpSocket::bytesWritten, this, &Connection::readCommands);
        connect(m_socket, &QTcpSocket::disconnected, m_socket, &QObject::deleteLater);
        m_socket->write(Pop3ServerSession::greeting());
        m_idle.start();
    }

private:
    void readCommands()
    {
        while (!m_closing && m_socket->bytesToWrite() < kMostUnsent) {
            const QByteArray waiting = m_socket->peek(kLongestLine);
            const qsizetype end = waiting.indexOf('\n');
            if (end < 0) {
                if (waiting.size() >= kLongestLine)
                    hangUp("-ERR line too long\r\n");
                return;
            }
            QByteArray line = m_socket->read(end + 1);
            line.chop(line.endsWith("\r\n") ? 2 : 1);
            m_idle.start();
            const Pop3ServerSession::Reply reply = m_session.answer(line);
            m_socket->write(reply.bytes);
            if (reply.close)
                hangUp({});
        }
    }

    void hangUp(const QByteArray &last)
    {
        m_closing = true;
        m_idle.stop();
        if (!last.isEmpty())
            m_socket->write(last);
        // Sends what is queued, then closes.
        m_socket->disconnectFromHost();
    }

    QTcpSocket *m_socket;
    Pop3ServerSession m_session;
    QTimer m_idle;
    bool m_closing = false;
};

DemoPop3Server::DemoPop3Server(QString maildir, QByteArray userName, QByteArray password, QObject *parent)
    : QObject(parent),
      m_maildrop(std::move(maildir)),
      m_userName(std::move(userName)),
      m_password(std::move(password)),
      m_server(this) // a child, so that it moves to the server's thread with it
{
    connect(&m_server, &QTcpServer::newConnection, this, &DemoPop3Server::accept);
}

DemoPop3Server::~DemoPop3Server() = default;

bool DemoPop3Server::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void DemoPop3Server::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        new Connection(socket, m_maildrop, m_userName, m_password);
    }
}

} // namespace tarnwell
