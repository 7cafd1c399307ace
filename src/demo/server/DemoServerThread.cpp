/*
 * Runs a DemoPop3Server on m_thread. start creates the server, moves it to the thread and has it
 * listen there, and stop ends the thread, which deletes the server. port and errorString are
 * copies, read without crossing threads.
 */
#include "DemoServerThread.h"

#include "DemoPop3Server.h"

namespace tarnwell {

DemoServerThread::~DemoServerThread()
{
    stop();
}

bool DemoServerThread::start(const QString &maildir, const QByteArray &userName, const QByteArray &password)
{
    // A second start replaces a server that is already running.
    stop();
    m_server = new DemoPop3Server(maildir, userName, password);
    m_server->moveToThread(&m_thread);
    // The server and its connections are deleted on their own thread as it ends.
    QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("demo POP3 server"));
    m_thread.start();

    bool listening = false;
    // Runs listen on the server's thread and blocks until it returns, so `listening` is set on the
    // next line.
    QMetaObject::invokeMethod(
        m_server,
        [this, &listening] {
            listening = m_server->listen();
            m_port = m_server->port();
            m_error = m_server->errorString();
        },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        stop();
        return false;
    }
    m_error.clear();
    return true;
}

void DemoServerThread::stop()
{
    if (!m_thread.isRunning())
        return;
    m_thread.quit();
    m_thread.wait();
    m_server = nullptr;
    m_port = 0;
}

} // namespace tarnwell
