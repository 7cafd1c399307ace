#pragma once

#include "Maildrop.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace tarnwell {

// A POP3 server on a loopback port serving one maildrop to one user. It answers
// pipelined commands in order, keeps at most kLongestLine bytes of an unfinished
// command (a client that sends more without a line end is dropped) and stops
// reading while a megabyte of answers waits to be sent. Runs on the event loop of
// the thread it lives in.
class DemoPop3Server : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kLongestLine = 1000;
    static constexpr qint64 kMostUnsent = 1 << 20;
    static constexpr int kIdleTimeOutMs = 10 * 60 * 1000;

    DemoPop3Server(QString maildir, QByteArray userName, QByteArray password, QObject *parent = nullptr);
    ~DemoPop3Server() override;

    // A free port on `address` unless one is given. False when it cannot listen.
    bool listen(const QHostAddress &address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    class Connection;

    void accept();

    Maildrop m_maildrop;
    QByteArray m_userName;
    QByteArray m_password;
    QTcpServer m_server;
};

} // namespace tarnwell
