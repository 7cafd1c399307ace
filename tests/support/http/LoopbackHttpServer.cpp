/*
 * Serves canned HTTP responses from a Worker object living on its own QThread. The constructor
 * moves the Worker to that thread and blocks until listen() returns the port. Each connection
 * collects its request up to the blank line, takes the path from the request line, and asks the
 * owner's responseFor(), which records the path and picks the response under the mutex; so the
 * test thread can set responses and read requests while the server runs. The destructor quits the
 * thread, whose finished signal deletes the worker.
 */
#include "LoopbackHttpServer.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace tarnwell::test {

namespace {
// A request still incomplete past 64 KiB gets its connection aborted.
constexpr qint64 kMaxRequest = 64 * 1024;
// An endless body is written in 64 KiB chunks, and at most four chunks are queued at a time.
constexpr qint64 kEndlessChunk = 64 * 1024;

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

class LoopbackHttpServer::Worker : public QObject
{
public:
    explicit Worker(LoopbackHttpServer &owner) : m_owner(owner) {}

    quint16 listen()
    {
        // Parented to the worker, so it lives on the server thread and is deleted with the worker.
        m_server = new QTcpServer(this);
        if (!m_server->listen(QHostAddress::LocalHost, 0))
            return 0;
        connect(m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several connections, so every pending one is taken.
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
        return m_server->serverPort();
    }

private:
    void serve(QTcpSocket *socket)
    {
        // The socket deletes itself on disconnect, and the lambdas that use it as context go with
        // it.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The buffer is shared by the lambda's calls and freed with the lambda when the socket
        // goes.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            // After an answer the buffer has been truncated to end at the blank line, which marks
            // the request as done.
            if (request->endsWith("\r\n\r\n"))
                return; // answered already; more bytes are ignored
            *request += socket->readAll();
            if (request->size() > kMaxRequest) {
                socket->abort();
                return;
            }
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Drops anything after the headers. "GET /a HTTP/1.1\r\nHost: x\r\n\r\n" splits its
            // first line into three parts, giving path "/a"; a first line without a space gives an
            // empty path.
            request->truncate(end + 4);
            const QList<QByteArray> first = request->left(request->indexOf("\r\n")).split(' ');
            const QString path = first.size() >= 2 ? QString::fromLatin1(first.at(1)) : QString();
            answer(socket, m_owner.responseFor(path));
        });
    }

    void answer(QTcpSocket *socket, const Response &response)
    {
        switch (response.kind) {
        case Response::Kind::Silent:
            return;
        case Response::Kind::Whole:
            socket->write("HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status)
                          + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                          + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n"
                          + response.body);
            // disconnectFromHost closes only after the queued bytes are written, so the whole
            // response goes out.
            socket->disconnectFromHost();
            return;
        case Response::Kind::Endless: {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(kEndlessChunk, 'x');
            // Writes a chunk only while fewer than four are queued. bytesWritten fires as data
            // drains, so the body keeps coming until the client disconnects, after which the state
            // check stops further writes.
            const auto more = [socket, chunk] {
                if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * kEndlessChunk)
                    socket->write(chunk);
            };
            connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            return;
        }
        }
    }

    LoopbackHttpServer &m_owner;
    QTcpServer *m_server = nullptr;
};

LoopbackHttpServer::LoopbackHttpServer() : m_thread(std::make_unique<QThread>())
{
    m_worker = new Worker(*this);
    m_worker->moveToThread(m_thread.get());
    // Once the thread's loop stops, the worker is deleted through its deleteLater.
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
    // A blocking queued call runs listen() on the server thread and waits for it, so m_port is
    // known when the constructor returns; it is 0 if listening failed.
    QMetaObject::invokeMethod(m_worker, [this] { return m_worker->listen(); }, Qt::BlockingQueuedConnection,
                              &m_port);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_thread->quit();
    // Waiting for the thread keeps this object, which the worker refers to, alive until serving
    // has stopped.
    m_thread->wait();
}

void LoopbackHttpServer::setResponse(const QString &path, const Response &response)
{
    QMutexLocker lock(&m_mutex);
    m_responses.insert(path, response);
}

LoopbackHttpServer::Response LoopbackHttpServer::responseFor(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_requests << path;
    // Every request's path is recorded, whether or not a response is set for it; an unset path
    // gets a 404 with body "not here".
    return m_responses.value(path, Response{404, "not here"});
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

QStringList LoopbackHttpServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

quint16 LoopbackHttpServer::closedPort()
{
    // Listens on a port the system picks, then closes it, so nothing listens there when it is
    // returned; another program may still take it later.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace tarnwell::test
