/*
 * Tests the demo POP3 server, which serves a maildir from its own thread, using a blocking
 * QTcpSocket client on the test's thread. SetUp creates a maildir with two messages and starts the
 * server with user "demo" and password "secret", and each test connects to server.port(). The
 * first message has CR LF line ends and a line that starts with a dot; the second has bare LF
 * ends. The tests cover a scripted conversation, sent one command at a time and then all at once,
 * and deletion that takes effect only at QUIT. They also cover error replies and hang-ups after
 * three wrong passwords or an overlong line.
 */
#include "demo/server/DemoServerThread.h"
#include "demo/server/Maildrop.h"

#include "support/TempHome.h"

#include <QDir>
#include <QTcpSocket>

#include <gtest/gtest.h>

using namespace tarnwell;
using namespace tarnwell::test;

namespace {

// The ".hidden dot" line checks dot-stuffing: TOP and RETR must send it as "..hidden dot".
const QByteArray kFirst = "From: a@example.org\r\nSubject: first\r\n\r\nline one\r\n.hidden dot\r\nline three\r\n";
// Stored with bare LF ends: served with CR LF, and sized so.
const QByteArray kSecond = "From: b@example.org\nSubject: second\n\nbody\n";

// A plain client on the test's thread; the server answers from its own.
class Client
{
public:
    explicit Client(quint16 port)
    {
        // The greeting is read right after connecting; if the connection or the first line times
        // out after 5 s, greeting is empty.
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        m_connected = m_socket.waitForConnected(5000);
        greeting = lines(1);
    }

    bool connected() const { return m_connected; }

    void send(const QByteArray &bytes)
    {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // The reply to one command: a status line, and for a multi-line answer every line
    // to the terminating ".".
    QByteArray reply(bool multiLine)
    {
        // The status line comes first, and only a +OK reply to a multi-line command has a body, so
        // -ERR stays one line.
        QByteArray out = lines(1);
        if (multiLine && out.startsWith("+OK")) {
            // Reads one line at a time until the text ends in CR LF "." CR LF. An empty read,
            // meaning a 5 s timeout, ends the loop, so a missing terminator fails the comparison
            // instead of hanging.
            while (!out.endsWith("\r\n.\r\n")) {
                const QByteArray more = lines(1);
                if (more.isEmpty())
                    break;
                out += more;
            }
        }
        return out;
    }

    QByteArray command(const QByteArray &line, bool multiLine = false)
    {
        send(line + "\r\n");
        return reply(multiLine);
    }

    void logIn()
    {
        // The replies are not checked here; tests that need the login check the answers that
        // follow it.
        command("USER demo");
        command("PASS secret");
    }

    // Waits until the server hangs up; true when it did.
    bool hungUp()
    {
        // Discards data until the socket leaves ConnectedState; returns false if 5 s pass with no
        // data while it is still connected.
        while (m_socket.state() == QAbstractSocket::ConnectedState) {
            if (!m_socket.waitForReadyRead(5000) && m_socket.state() == QAbstractSocket::ConnectedState)
                return false;
            m_socket.readAll();
        }
        return true;
    }

    QTcpSocket &socket() { return m_socket; }
    QByteArray greeting;

private:
    QByteArray lines(int count)
    {
        QByteArray out;
        for (int i = 0; i < count; ++i) {
            // On a timeout, returns what it has so far, possibly fewer lines than were asked for.
            while (!m_socket.canReadLine()) {
                if (!m_socket.waitForReadyRead(5000))
                    return out;
            }
            out += m_socket.readLine();
        }
        return out;
    }

    QTcpSocket m_socket;
    bool m_connected = false;
};

class DemoServer : public HomeTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(drop.create());
        ASSERT_TRUE(drop.add(QStringLiteral("01-first"), kFirst));
        ASSERT_TRUE(drop.add(QStringLiteral("02-second"), kSecond));
        ASSERT_TRUE(server.start(drop.folder(), "demo", "secret")) << server.errorString().toStdString();
    }

    int messagesLeft() const { return static_cast<int>(drop.snapshot().size()); }

    // Built from home, which the base class creates first, so the maildir lies inside the test's
    // temporary home.
    Maildrop drop{home.file(QStringLiteral("maildir"))};
    DemoServerThread server;
};

// The whole conversation of a listing client, answer by answer.
const QList<std::pair<QByteArray, QByteArray>> kConversation{
    {"CAPA", "+OK Capability list follows\r\nUSER\r\nTOP\r\nUIDL\r\nPIPELINING\r\nRESP-CODES\r\n"
             "IMPLEMENTATION Tarnwell demo\r\n.\r\n"},
    {"USER demo", "+OK send the password\r\n"},
    {"PASS secret", "+OK 2 messages waiting\r\n"},
    {"STAT", "+OK 2 " + QByteArray::number(kFirst.size() + kSecond.size() + 4) + "\r\n"},
    {"LIST", "+OK scan listing follows\r\n1 " + QByteArray::number(kFirst.size()) + "\r\n2 " +
                 QByteArray::number(kSecond.size() + 4) + "\r\n.\r\n"},
    {"UIDL", "+OK unique ids follow\r\n1 01-first\r\n2 02-second\r\n.\r\n"},
    {"list 2", "+OK 2 " + QByteArray::number(kSecond.size() + 4) + "\r\n"},
    {"UIDL 1", "+OK 1 01-first\r\n"},
    {"TOP 1 0", "+OK top of message follows\r\nFrom: a@example.org\r\nSubject: first\r\n\r\n.\r\n"},
    {"TOP 1 2", "+OK top of message follows\r\nFrom: a@example.org\r\nSubject: first\r\n\r\nline one\r\n"
                "..hidden dot\r\n.\r\n"},
    {"RETR 2", "+OK " + QByteArray::number(kSecond.size() + 4) +
                   " octets\r\nFrom: b@example.org\r\nSubject: second\r\n\r\nbody\r\n.\r\n"},
    {"NOOP", "+OK\r\n"},
};

// Bare LIST and UIDL answer with a list, but with an argument ("list 2", "UIDL 1") they answer in
// one line, so only the exact verbs count. TOP and RETR always answer with a body.
bool multiLine(const QByteArray &command)
{
    const QByteArray verb = command.toUpper();
    return verb == "CAPA" || verb == "LIST" || verb == "UIDL" || verb.startsWith("TOP") || verb.startsWith("RETR");
}

} // namespace

TEST_F(DemoServer, AnswersOneCommandAtATime)
{
    Client client(server.port());
    ASSERT_TRUE(client.connected());
    EXPECT_EQ(client.greeting, "+OK Tarnwell demo mailbox ready\r\n");
    // In kConversation the second message has four bare LF ends, each served as CR LF, so its size
    // is kSecond.size() + 4, and STAT adds both sizes.
    for (const auto &[command, expected] : kConversation)
        EXPECT_EQ(client.command(command, multiLine(command)), expected) << command.toStdString();
}

TEST_F(DemoServer, AnswersAPipelinedClientInOrder)
{
    Client client(server.port());
    ASSERT_TRUE(client.connected());
    // Every command goes out in a single write, and the replies must still come back one by one in
    // the same order.
    QByteArray all;
    for (const auto &[command, expected] : kConversation)
        all += command + "\r\n";
    client.send(all);
    for (const auto &[command, expected] : kConversation)
        EXPECT_EQ(client.reply(multiLine(command)), expected) << command.toStdString();
}

TEST_F(DemoServer, DeleThenQuitDeletesAndRsetUndoes)
{
    {
        Client client(server.port());
        client.logIn();
        EXPECT_EQ(client.command("DELE 1"), "+OK message 1 deleted\r\n");
        EXPECT_EQ(client.command("DELE 2"), "+OK message 2 deleted\r\n");
        // RSET clears both deletion marks, so both messages are waiting again.
        EXPECT_EQ(client.command("RSET"), "+OK 2 messages waiting\r\n");
        EXPECT_EQ(client.command("DELE 2"), "+OK message 2 deleted\r\n");
        // STAT counts only the messages not marked, here message 1 alone.
        EXPECT_EQ(client.command("STAT"), "+OK 1 " + QByteArray::number(kFirst.size()) + "\r\n");
        // Nothing goes before QUIT.
        EXPECT_EQ(messagesLeft(), 2);
        // QUIT removes the message marked since the RSET, and the server then closes the
        // connection.
        EXPECT_EQ(client.command("QUIT"), "+OK bye, 1 messages left\r\n");
        EXPECT_TRUE(client.hungUp());
    }
    ASSERT_EQ(messagesLeft(), 1);
    EXPECT_EQ(drop.snapshot().at(0).uniqueId, "01-first");

    Client again(server.port());
    again.logIn();
    // A new session sees the removal made at the earlier QUIT.
    EXPECT_EQ(again.command("UIDL", true), "+OK unique ids follow\r\n1 01-first\r\n.\r\n");
}

TEST_F(DemoServer, ADroppedConnectionDeletesNothing)
{
    {
        Client client(server.port());
        client.logIn();
        EXPECT_EQ(client.command("DELE 1"), "+OK message 1 deleted\r\n");
        // abort closes the connection without sending QUIT.
        client.socket().abort();
    }
    // Only QUIT commits: whenever the server notices the drop, nothing was removed.
    Client later(server.port());
    later.logIn();
    // Only the count is checked, not the size that follows it.
    EXPECT_EQ(later.command("STAT").left(6), "+OK 2 ");
    EXPECT_EQ(messagesLeft(), 2);
}

TEST_F(DemoServer, AnswersBadCommandsWithErr)
{
    // Before login only USER and PASS are answered, and PASS needs a USER first. A wrong password
    // and an unknown user get the same [AUTH] error.
    const QList<std::pair<QByteArray, QByteArray>> beforeLogin{
        {"STAT", "-ERR unknown command, or not before logging in\r\n"},
        {"PASS secret", "-ERR give USER first\r\n"},
        {"USER", "-ERR USER needs a name\r\n"},
        {"USER demo", "+OK send the password\r\n"},
        {"PASS wrong", "-ERR [AUTH] wrong user name or password\r\n"},
        {"USER someone", "+OK send the password\r\n"},
        {"PASS secret", "-ERR [AUTH] wrong user name or password\r\n"},
    };
    // Message numbers that are zero, too big, not numeric, negative or far beyond any int all get
    // "no such message". After DELE 1, message 1 is refused by DELE, RETR and UIDL, and LIST
    // leaves it out.
    const QList<std::pair<QByteArray, QByteArray>> afterLogin{
        {"FROB", "-ERR unknown command\r\n"},
        {"", "-ERR unknown command\r\n"},
        {"RETR", "-ERR RETR needs a message number\r\n"},
        {"RETR 0", "-ERR no such message\r\n"},
        {"RETR 3", "-ERR no such message\r\n"},
        {"RETR x", "-ERR no such message\r\n"},
        {"RETR -1", "-ERR no such message\r\n"},
        {"RETR 99999999999999", "-ERR no such message\r\n"},
        {"TOP 1", "-ERR TOP needs a message number and a line count\r\n"},
        {"TOP 1 x", "-ERR TOP needs a line count\r\n"},
        {"LIST 7", "-ERR no such message\r\n"},
        {"STAT 1", "-ERR unknown command\r\n"},
        {"USER demo", "-ERR already logged in\r\n"},
        {"DELE 1", "+OK message 1 deleted\r\n"},
        {"DELE 1", "-ERR message 1 already deleted\r\n"},
        {"RETR 1", "-ERR message 1 already deleted\r\n"},
        {"UIDL 1", "-ERR message 1 already deleted\r\n"},
        {"LIST", "+OK scan listing follows\r\n2 " + QByteArray::number(kSecond.size() + 4) + "\r\n.\r\n"},
    };
    Client client(server.port());
    for (const auto &[command, expected] : beforeLogin)
        EXPECT_EQ(client.command(command), expected) << command.toStdString();
    client.logIn();
    for (const auto &[command, expected] : afterLogin)
        EXPECT_EQ(client.command(command, command == "LIST"), expected) << command.toStdString();
}

TEST_F(DemoServer, HangsUpAfterThreeWrongPasswords)
{
    Client client(server.port());
    // Each round is a USER followed by a wrong PASS; after the third round the server closes the
    // connection.
    for (int i = 0; i < 3; ++i) {
        client.command("USER demo");
        EXPECT_EQ(client.command("PASS guess"), "-ERR [AUTH] wrong user name or password\r\n");
    }
    EXPECT_TRUE(client.hungUp());
}

TEST_F(DemoServer, DropsAClientThatSendsTenMegabytesWithoutALineEnd)
{
    Client client(server.port());
    client.logIn();
    client.command("DELE 1");
    // Sends 64 KiB chunks with no line end, up to 10 MiB, and stops early once the server has
    // dropped the socket.
    const QByteArray chunk(64 * 1024, 'A');
    qint64 sent = 0;
    bool dropped = false;
    while (sent < 10 * 1024 * 1024) {
        if (client.socket().state() != QAbstractSocket::ConnectedState) {
            dropped = true;
            break;
        }
        client.socket().write(chunk);
        sent += chunk.size();
        client.socket().waitForBytesWritten(100);
    }
    // Either the drop was seen while writing, or the server hangs up afterwards.
    EXPECT_TRUE(dropped || client.hungUp());
    // It took nothing with it, and the server still serves others.
    Client next(server.port());
    next.logIn();
    // The dropped session's DELE 1 was never committed, so both messages are still there.
    EXPECT_EQ(next.command("STAT").left(6), "+OK 2 ");
}

TEST_F(DemoServer, ALongButEndedLineIsDroppedToo)
{
    Client client(server.port());
    // The USER line is 5005 characters before its CR LF; even with a line end, a line that long
    // gets an error and a hang-up.
    client.send("USER " + QByteArray(5000, 'x') + "\r\n");
    EXPECT_EQ(client.reply(false), "-ERR line too long\r\n");
    EXPECT_TRUE(client.hungUp());
}
