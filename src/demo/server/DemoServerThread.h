#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

namespace tarnwell {

class DemoPop3Server;

// The demo POP3 server on a thread of its own, so it answers whatever the thread of
// the window or of the command line is doing (waiting on a socket included).
class DemoServerThread
{
public:
    DemoServerThread() = default;
    ~DemoServerThread();
    DemoServerThread(const DemoServerThread &) = delete;
    DemoServerThread &operator=(const DemoServerThread &) = delete;

    // Starts serving `maildir` on a free port of 127.0.0.1. False, with the reason in
    // errorString(), when it cannot listen.
    bool start(const QString &maildir, const QByteArray &userName, const QByteArray &password);
    void stop();

    quint16 port() const { return m_port; }
    const QString &errorString() const { return m_error; }

private:
    QThread m_thread;
    DemoPop3Server *m_server = nullptr; // lives in m_thread
    quint16 m_port = 0;
    QString m_error;
};

} // namespace tarnwell
