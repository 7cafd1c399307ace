#pragma once

#include "platform/pop3/Pop3Capabilities.h"
#include "platform/pop3/ServerAddress.h"

#include <QByteArray>

namespace tarnwell {

class Pop3Connection;

// What logging in to a maildrop learnt.
struct Pop3Session
{
    Pop3Capabilities capabilities;
    int messageCount = 0; // as STAT reported it
};

// Connects and logs in: greeting, CAPA, STLS when the transport asks for it (then
// CAPA again; a server that does not offer it is refused), UTF8 when offered,
// USER, PASS, STAT (sent together when the server allows pipelining). On failure
// the connection holds the reason.
// Connects only far enough to see the server's certificate (through STLS for a
// server written without a scheme) and sends nothing of a login. True when the
// certificate verified (connection.peerCertificate() holds it); else the
// connection's failure says why and, for a certificate that does not verify,
// holds it.
bool pop3ProbeCertificate(Pop3Connection &connection, const ServerAddress &address);

bool pop3Login(Pop3Connection &connection, const ServerAddress &address, const QByteArray &userName,
               const QByteArray &password, Pop3Session &session);

} // namespace tarnwell
