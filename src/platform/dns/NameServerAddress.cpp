/*
 * Parses and prints a name server address with an optional port.
 */
#include "NameServerAddress.h"

namespace tarnwell {

std::optional<NameServerAddress> NameServerAddress::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString host = trimmed;
    QString port;
    // "[::1]:5353" gives host "::1" and port "5353". A closing bracket followed by anything but a
    // colon is rejected.
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        host = trimmed.mid(1, close - 1);
        const QString rest = trimmed.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            port = rest.mid(1);
        }
    } else if (trimmed.count(u':') == 1) {
        const qsizetype colon = trimmed.indexOf(u':');
        host = trimmed.left(colon);
        port = trimmed.mid(colon + 1);
    }
    NameServerAddress server;
    // setAddress() takes only literal addresses, not host names.
    if (host.isEmpty() || !server.address.setAddress(host))
        return std::nullopt;
    if (!port.isNull()) {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        // Port 0, anything above 65535 and non-digits are rejected. Without a port part the
        // default 53 stays.
        if (!ok || number == 0 || number > 65535)
            return std::nullopt;
        server.port = quint16(number);
    }
    return server;
}

QString NameServerAddress::toString() const
{
    // IPv6 goes in brackets so the text parses back, for example "[::1]:53".
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? u'[' + address.toString() + u']'
                             : address.toString();
    return host + u':' + QString::number(port);
}

} // namespace tarnwell
