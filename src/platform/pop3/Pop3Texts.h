#pragma once

#include <QString>

namespace tarnwell::Pop3Texts {

// The client's own failure texts; the check run and the log show them as they are.
inline QString serverRequired() { return QStringLiteral("Server property is required"); }
inline QString userNameRequired() { return QStringLiteral("UserName property is required"); }
inline QString passwordRequired() { return QStringLiteral("Password property is required"); }
inline QString cannotResolve() { return QStringLiteral("Error resolving remote host"); }
inline QString timedOut() { return QStringLiteral("Operation timed out"); }
inline QString canceled() { return QStringLiteral("Operation has been canceled"); }
// The server written without a scheme offers no STLS: the password stays home.
inline QString noEncryption(const QString &host)
{
    return QStringLiteral("The server does not offer an encrypted connection. To send your password unencrypted "
                          "anyway, write the server as pop3://")
           + host;
}

// No greeting came. On a plain connection the port may be one that expects TLS at
// once (hostAndPort then names it); otherwise the text says no more.
inline QString noGreeting(const QString &hostAndPort)
{
    const QString text = QStringLiteral("The server sent no greeting.");
    if (hostAndPort.isEmpty())
        return text;
    return text + QStringLiteral(" If this is an encrypted (POP3S) port, write the server as pop3s://") + hostAndPort;
}

} // namespace tarnwell::Pop3Texts
