#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QThread;

namespace tarnwell::test {

// A small HTTP/1.1 server on 127.0.0.1 for the tests: each path answers as set
// (unknown paths with 404). It runs on its own thread, so it answers while the test
// thread waits, for instance on a tarnwell-cli it started.
class LoopbackHttpServer
{
public:
    struct Response
    {
        enum class Kind {
            Whole,   // status line, Content-Length and the body
            Endless, // a 200 without length whose body never ends
            Silent,  // reads the request and never answers
        };
        int status = 200;
        QByteArray body;
        Kind kind = Kind::Whole;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer &) = delete;
    LoopbackHttpServer &operator=(const LoopbackHttpServer &) = delete;

    void setResponse(const QString &path, const Response &response);
    void setBody(const QString &path, const QByteArray &body) { setResponse(path, Response{200, body}); }

    quint16 port() const { return m_port; }
    // http://127.0.0.1:port + path
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // Paths asked for, in order.
    QStringList requests() const;

    // A loopback port on which nothing listens.
    static quint16 closedPort();

    // Used by the server thread.
    Response responseFor(const QString &path);

private:
    class Worker;
    std::unique_ptr<QThread> m_thread;
    Worker *m_worker = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QHash<QString, Response> m_responses;
    QStringList m_requests;
};

} // namespace tarnwell::test
