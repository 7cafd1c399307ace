#include "Pop3Login.h"

#include "platform/pop3/Pop3Connection.h"
#include "platform/pop3/Pop3Listing.h"
#include "platform/pop3/Pop3Texts.h"

namespace tarnwell {

namespace {

using Shape = Pop3ReplyReader::Shape;

// A status command that must answer "+OK".
bool expectOk(Pop3Connection &connection, const QByteArray &command, Pop3Reply &reply)
{
    if (!connection.command(command, Shape::Status, reply))
        return false;
    if (!reply.ok) {
        connection.failWith(reply);
        return false;
    }
    return true;
}

Pop3Capabilities askCapabilities(Pop3Connection &connection)
{
    Pop3Reply reply;
    if (!connection.command("CAPA", Shape::MultiLine, reply) || !reply.ok)
        return Pop3Capabilities::unknown();
    return Pop3Capabilities(reply.lines);
}

// Secures a connection that starts in plain text. Without STLS on offer the
// login stops here, before the user name or password is sent.
bool startTls(Pop3Connection &connection, const ServerAddress &address, Pop3Session &session)
{
    if (!session.capabilities.has("STLS")) {
        connection.fail(Pop3FailureKind::Network, Pop3Texts::noEncryption(address.hostAndPort()));
        return false;
    }
    Pop3Reply reply;
    if (!expectOk(connection, "STLS", reply) || !connection.startTls())
        return false;
    // What was offered before TLS may have been forged on the way.
    session.capabilities = askCapabilities(connection);
    return !connection.failed();
}

} // namespace

bool pop3ProbeCertificate(Pop3Connection &connection, const ServerAddress &address)
{
    if (address.transport == Pop3Transport::PlainOnly) {
        connection.fail(Pop3FailureKind::Network,
                        QStringLiteral("A server written as pop3:// is not encrypted: it presents no certificate"));
        return false;
    }
    Pop3Reply reply;
    if (!connection.open(address, reply))
        return false;
    if (address.transport == Pop3Transport::StartTls) {
        Pop3Session session;
        session.capabilities = askCapabilities(connection);
        if (connection.failed() || !startTls(connection, address, session))
            return false;
    }
    connection.quitAndClose(1000);
    return true;
}

bool pop3Login(Pop3Connection &connection, const ServerAddress &address, const QByteArray &userName,
               const QByteArray &password, Pop3Session &session)
{
    Pop3Reply reply;
    if (!connection.open(address, reply))
        return false;
    if (!reply.ok) {
        connection.failWith(reply);
        return false;
    }

    session.capabilities = askCapabilities(connection);
    if (connection.failed())
        return false;
    if (address.transport == Pop3Transport::StartTls && !startTls(connection, address, session))
        return false;

    // A server that advertises UTF8 may stand in placeholders for headers in raw
    // UTF-8 until asked for it; the command belongs before the login, and a
    // refusal only means the headers come as they are.
    QList<QByteArray> commands;
    const bool askUtf8 = session.capabilities.has("UTF8");
    if (askUtf8)
        commands << "UTF8";
    commands << "USER " + userName << "PASS " + password << "STAT";
    const int first = askUtf8 ? 1 : 0;
    const int window = session.capabilities.has("PIPELINING") ? int(commands.size()) : 1;
    QByteArray statStatus;
    const bool ok = connection.pipeline(
        int(commands.size()), window, Shape::Status, [&](int i) { return commands.at(i); },
        [&](int i, const Pop3Reply &answer) {
            if (i < first)
                return true;
            if (!answer.ok) {
                connection.failWith(answer);
                return false;
            }
            statStatus = answer.status;
            return true;
        });
    if (!ok)
        return false;
    const auto count = Pop3Listing::messageCount(statStatus);
    if (!count) {
        connection.fail(Pop3FailureKind::Network, QStringLiteral("The server sent an invalid STAT reply"));
        return false;
    }
    session.messageCount = *count;
    return true;
}

} // namespace tarnwell
