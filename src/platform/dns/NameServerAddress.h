#pragma once

#include <QHostAddress>
#include <QString>

#include <optional>

namespace tarnwell {

// A name server as "[Known] NameServer=" gives it: an IPv4 address, an IPv6 address
// (in brackets when a port follows), optionally ":port". Port 53 when none is given.
struct NameServerAddress
{
    QHostAddress address;
    quint16 port = 53;

    // None for an empty or malformed text.
    static std::optional<NameServerAddress> parse(const QString &text);
    QString toString() const;
};

} // namespace tarnwell
