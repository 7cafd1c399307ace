/*
 * Gives one POP3 connection calls that block their caller by running a nested QEventLoop until a
 * condition holds. waitFor() drives each wait: pump() moves socket bytes into the reply reader,
 * then the caller's predicate is asked. Socket signals and the single-shot timer end each loop
 * turn through wake(). send() counts one awaited reply and queues its deadline, and receiveReply()
 * pops both once the reader returns a whole reply, so deadlines stay matched to commands in order.
 * fail() keeps the first failure, after which calls that talk to the server return false at once;
 * open() resets per-connection state and comes first.
 */
#include "Pop3Connection.h"

#include "platform/ByteText.h"
#include "platform/pop3/Pop3Texts.h"
#include "platform/pop3/TlsTrust.h"

#include <QEventLoop>

namespace tarnwell {

namespace {

// Bytes taken from the socket ahead of the reply being read. Beyond this the
// socket keeps them, and beyond its own buffer the kernel holds the server back.
constexpr qsizetype kMaxAhead = 2 * 1024 * 1024;
constexpr qint64 kSocketBuffer = 1024 * 1024;
// Each read takes at most this much, so pump() rechecks kMaxAhead between chunks; the reader can
// hold at most kMaxAhead plus one chunk less a byte.
constexpr qint64 kReadChunk = 64 * 1024;

} // namespace

Pop3Connection::Pop3Connection(TlsTrust &trust, QObject *parent) : QObject(parent), m_trust(trust)
{
    m_timer.setSingleShot(true);
    // The message comes from m_timeOutText, which the running waitFor() sets, so the same timer
    // reports a missing greeting or a late reply as needed.
    connect(&m_timer, &QTimer::timeout, this, [this] { fail(Pop3FailureKind::Network, m_timeOutText); });
    connect(&m_socket, &QSslSocket::readyRead, this, &Pop3Connection::onReadyRead);
    connect(&m_socket, &QSslSocket::errorOccurred, this, &Pop3Connection::onSocketError);
    connect(&m_socket, &QSslSocket::sslErrors, this, &Pop3Connection::onSslErrors);
    connect(&m_socket, &QSslSocket::disconnected, this, &Pop3Connection::onDisconnected);
    // Connecting and encrypting only end the loop turn; the predicate given to waitFor() then
    // checks the socket state itself.
    connect(&m_socket, &QSslSocket::connected, this, &Pop3Connection::wake);
    connect(&m_socket, &QSslSocket::encrypted, this, &Pop3Connection::wake);
    m_socket.setReadBufferSize(kSocketBuffer);
}

Pop3Connection::~Pop3Connection()
{
    // Drops the socket without QUIT, so the server discards this session's deletions.
    m_socket.abort();
}

bool Pop3Connection::isOpen() const
{
    // False once the server hung up or close() was called, even while the socket still reports
    // ConnectedState.
    return !m_peerClosed && !m_closing && m_socket.state() == QAbstractSocket::ConnectedState;
}

bool Pop3Connection::open(const ServerAddress &address, Pop3Reply &greeting)
{
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    m_reader.reset();
    m_outstanding = 0;
    m_deadlines.clear();
    m_peerClosed = false;
    m_closing = false;
    m_closeText.clear();
    m_host = address.host;
    m_server = address.hostAndPort(true);
    // m_failure is not reset above, so after an earlier failure open() returns false here until
    // clearFailure() is called.
    if (failed())
        return false;
    if (!address.isValid()) {
        fail(Pop3FailureKind::Network, Pop3Texts::cannotResolve());
        return false;
    }

    // Connecting asks for the greeting, which may come with the connection itself.
    ++m_outstanding;
    // One deadline covers the TCP connect and, for TLS, the handshake too.
    const QDeadlineTimer connecting = deadline(m_timeOutMs);
    const bool tls = address.transport == Pop3Transport::Tls;
    if (tls) {
        if (!configureTls())
            return false;
        m_socket.connectToHostEncrypted(address.host, address.port);
        if (!waitFor([this] { return m_socket.isEncrypted(); }, connecting, Pop3Texts::timedOut()))
            return false;
    } else {
        m_socket.connectToHost(address.host, address.port);
        if (!waitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, connecting,
                     Pop3Texts::timedOut()))
            return false;
    }
    // A server that says nothing may be waiting for a TLS handshake.
    m_deadlines.push_back(deadline(m_timeOutMs > 0 ? qMin(m_timeOutMs, kGreetingMs) : kGreetingMs));
    // Only the plain transport passes host and port to the no-greeting text; TLS passes an empty
    // string.
    return receiveReply(Pop3ReplyReader::Shape::Status, greeting, {},
                        Pop3Texts::noGreeting(tls ? QString() : address.hostAndPort(/*withPort=*/true)));
}

QDeadlineTimer Pop3Connection::deadline(int milliseconds) const
{
    // Zero or a negative value means no time limit.
    return milliseconds > 0 ? QDeadlineTimer(milliseconds) : QDeadlineTimer(QDeadlineTimer::Forever);
}

bool Pop3Connection::configureTls()
{
    QString error;
    // On refusal the trust store's error text becomes the failure.
    if (!m_trust.configure(m_socket, m_host, &error)) {
        fail(Pop3FailureKind::Network, error);
        return false;
    }
    return true;
}

bool Pop3Connection::startTls()
{
    if (failed())
        return false;
    // Plain-text bytes that came after the STLS reply would otherwise be read as
    // if they had come through TLS.
    if (m_reader.pending() > 0 || m_socket.bytesAvailable() > 0) {
        fail(Pop3FailureKind::Network, QStringLiteral("The server sent data before the TLS handshake"));
        return false;
    }
    if (!configureTls())
        return false;
    m_socket.startClientEncryption();
    if (!waitFor([this] { return m_socket.isEncrypted(); }, deadline(m_timeOutMs), Pop3Texts::timedOut()))
        return false;
    // Starts the reader afresh so no scan or line state from the plain-text phase carries into the
    // encrypted one.
    m_reader.reset();
    return true;
}

void Pop3Connection::send(const QByteArray &command)
{
    if (failed())
        return;
    // Only queued here; the bytes leave when the event loop runs inside the next wait.
    m_socket.write(command + "\r\n");
    ++m_outstanding;
    // Each reply's deadline starts when its command is queued, so in a pipeline a later reply
    // cannot gain time by waiting behind earlier ones.
    m_deadlines.push_back(deadline(m_timeOutMs));
}

bool Pop3Connection::receive(Pop3ReplyReader::Shape shape, Pop3Reply &reply, Limit limit)
{
    return receiveReply(shape, reply, limit, Pop3Texts::timedOut());
}

bool Pop3Connection::receiveReply(Pop3ReplyReader::Shape shape, Pop3Reply &reply, Limit limit,
                                  const QString &timeOutText)
{
    // With no queued deadline, deadline(0) means the wait has no time limit.
    const QDeadlineTimer due = m_deadlines.empty() ? deadline(0) : m_deadlines.front();
    bool ready = false;
    const bool ok = waitFor(
        [&] {
            // The reader keeps a half-built reply between calls, so NeedMore here simply lets the
            // next loop turn carry on from where it stopped.
            const auto result = m_reader.read(shape, reply, limit.maxBlock, limit.excess);
            if (result == Pop3ReplyReader::Result::Failed)
                fail(Pop3FailureKind::Network, m_reader.error());
            ready = result == Pop3ReplyReader::Result::Ready;
            return ready;
        },
        due, timeOutText);
    // Only a completed reply releases its count and deadline; after a failure they stay, which the
    // sticky failure makes harmless.
    if (ok && ready) {
        --m_outstanding;
        if (!m_deadlines.empty())
            m_deadlines.pop_front();
    }
    return ok && ready;
}

bool Pop3Connection::command(const QByteArray &command, Pop3ReplyReader::Shape shape, Pop3Reply &reply)
{
    send(command);
    return receive(shape, reply);
}

bool Pop3Connection::pipeline(int count, int window, Pop3ReplyReader::Shape shape,
                              const std::function<QByteArray(int)> &commandFor,
                              const std::function<bool(int, const Pop3Reply &)> &handle,
                              const std::function<Limit(int)> &limitFor)
{
    // A window of 0 or less sends strictly one command at a time.
    window = qMax(1, window);
    int sent = 0;
    for (int received = 0; received < count; ++received) {
        // With count 4 and window 2: commands 0 and 1 go out, reply 0 is read, command 2 goes out,
        // reply 1 is read, and so on; sent minus received never exceeds the window.
        while (sent < count && sent - received < window) {
            const QByteArray line = commandFor(sent);
            // commandFor() may itself fail the connection, so it is checked before anything is
            // sent.
            if (failed())
                return false;
            send(line);
            ++sent;
        }
        Pop3Reply reply;
        if (!receive(shape, reply, limitFor ? limitFor(received) : Limit{}))
            return false;
        // handle() may call fail() and still return true; failed() catches that case.
        if (!handle(received, reply) || failed())
            return false;
    }
    return true;
}

void Pop3Connection::abort()
{
    m_timer.stop();
    m_socket.abort();
    m_outstanding = 0;
    m_deadlines.clear();
    // m_failure, m_peerClosed and m_closing are left as they are; open() resets the last two.
    m_reader.reset();
}

void Pop3Connection::close()
{
    m_timer.stop();
    // No reply is awaited any more; with m_closing set, onReadyRead() drops whatever still
    // arrives.
    m_outstanding = 0;
    m_deadlines.clear();
    m_closing = true;
    m_reader.reset();
    // Lets a queued QUIT go out first.
    m_socket.disconnectFromHost();
}

void Pop3Connection::quitAndClose(int milliseconds)
{
    if (isOpen()) {
        // Set before the write so a reply that reaches onReadyRead() is dropped, not taken as
        // unasked-for data.
        m_closing = true;
        m_socket.write("QUIT\r\n");
        m_socket.flush();
        // The server answers and hangs up; the answer is dropped as it comes.
        m_socket.disconnectFromHost();
        // Waits only when the socket has not already closed.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(milliseconds);
    }
    // Runs whether or not the socket closed in time, and also when the connection was not open, so
    // the state always ends reset.
    abort();
}

void Pop3Connection::fail(Pop3FailureKind kind, const QString &text)
{
    // Later failures keep the first text but still end a running wait.
    if (!failed())
        m_failure = {kind, text};
    wake();
}

void Pop3Connection::failWith(const Pop3Reply &reply)
{
    constexpr qsizetype kLongestText = 512;
    // The reply line is cut to 512 characters before conversion, so a huge status line cannot
    // flood the failure text.
    fail(Pop3FailureKind::Server, displayText(reply.status.left(kLongestText)).trimmed());
}

bool Pop3Connection::waitFor(const std::function<bool()> &done, QDeadlineTimer deadline,
                             const QString &timeOutText)
{
    if (failed())
        return false;
    // Kept for the timer's lambda, which reads it only while this wait runs.
    m_timeOutText = timeOutText;
    if (!deadline.isForever())
        m_timer.start(int(qMax<qint64>(0, deadline.remainingTime())));
    bool result = false;
    for (;;) {
        pump();
        if (failed())
            break;
        if (done()) {
            // done() may have failed the connection itself, as receiveReply()'s predicate does, so
            // failed() is checked again.
            result = !failed();
            break;
        }
        if (failed())
            break;
        // readyRead is not emitted again for bytes Qt already holds, so while the reader has room
        // the loop reads on instead of sleeping.
        if (m_socket.bytesAvailable() > 0 && m_reader.pending() < kMaxAhead)
            continue;
        // Checked only after done() fails, so a reply that fully arrived before the hang-up is
        // still returned.
        if (m_peerClosed) {
            fail(Pop3FailureKind::Network, m_closeText);
            break;
        }
        QEventLoop loop;
        // wake() quits this loop through m_loop; a fresh loop is made each turn.
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    // Stopped so a late time-out cannot fail the next wait.
    m_timer.stop();
    return result;
}

void Pop3Connection::pump()
{
    // Stops at kMaxAhead, leaving further data in the socket and then the kernel instead of
    // memory.
    while (!m_reader.failed() && m_reader.pending() < kMaxAhead && m_socket.bytesAvailable() > 0) {
        m_reader.feed(m_socket.read(kReadChunk));
        // Anything that arrives while no reply is awaited is not POP3.
        if (m_outstanding == 0) {
            fail(Pop3FailureKind::Network, QStringLiteral("The server sent data that was not asked for"));
            // Aborts at once so nothing more from this server is read.
            m_socket.abort();
            return;
        }
    }
    // A failure the reader hit earlier in read() also becomes the connection's failure here.
    if (m_reader.failed())
        fail(Pop3FailureKind::Network, m_reader.error());
}

void Pop3Connection::wake()
{
    // With no wait running, m_loop is null and nothing happens.
    if (m_loop)
        m_loop->quit();
}

void Pop3Connection::onReadyRead()
{
    if (m_closing) {
        // After close() bytes are read and thrown away so they never count as unasked-for data.
        m_socket.readAll();
        return;
    }
    // Outside any wait and with no reply awaited, bytes are pumped now so unsolicited data fails
    // the connection at once; with a reply awaited they wait for the next receive().
    if (!m_loop && m_outstanding == 0)
        pump();
    wake();
}

void Pop3Connection::onSocketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        fail(Pop3FailureKind::Network, Pop3Texts::cannotResolve());
        break;
    case QAbstractSocket::RemoteHostClosedError:
        // A hang-up by the server is not a failure by itself: it fails only a wait that still
        // needs data.
        onDisconnected();
        break;
    default: {
        const QString text = m_socket.errorString();
        fail(Pop3FailureKind::Network,
             text.isEmpty() ? QStringLiteral("Error #") + QString::number(int(error)) : text);
        break;
    }
    }
}

void Pop3Connection::onSslErrors(const QList<QSslError> &errors)
{
    // A certificate that does not verify ends the connection, unless the user
    // trusted this very certificate for this server.
    const QSslCertificate presented = m_socket.peerCertificate();
    // Pinning is by host and port, so the same certificate on another port still has to verify.
    if (m_trust.isPinned(m_server, presented)) {
        m_socket.ignoreSslErrors(errors);
        return;
    }
    // An earlier failure keeps its text, and no certificate is recorded then.
    if (failed())
        return;
    fail(Pop3FailureKind::Network, TlsTrust::describe(errors, m_host, m_server));
    // Kept with the failure so the caller can show the certificate and pin it for this server.
    m_failure.certificate = presented;
    m_failure.certificateServer = m_server;
}

void Pop3Connection::onDisconnected()
{
    // Both the disconnected signal and RemoteHostClosedError come here; only the first call
    // chooses the text.
    if (!m_peerClosed) {
        m_peerClosed = true;
        m_closeText = m_reader.inReply()
                          ? QStringLiteral("The server closed the connection in the middle of a reply")
                          : QStringLiteral("The server closed the connection");
    }
    wake();
}

} // namespace tarnwell
