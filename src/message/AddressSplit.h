#pragma once

#include <QByteArray>
#include <QList>

namespace tarnwell {

// An address field's value cut into the address and the display name.
struct MailAddress
{
    QByteArray address;
    QByteArray name;
};

// Splits an address field's value as sent (not decoded). A "<" or "(" inside a
// quoted string or a comment is text, not structure. With a "<": the address is
// the text between the first "<" and the next ">", the name what is left once "<"
// to ">" is removed (without a ">" after the "<", no address and the whole value
// as the name). Else with a "(": the address is the text before it, the name the
// text after it without its last character (the ")"). Else the whole value is the
// address. Only then are encoded words decoded: in the name, and in a bare
// address, never in one between "<" and ">", so decoded text cannot pose as the
// sender's address. Both parts are trimmed, lose their leading and trailing double
// quotes and are cut to 255 bytes each.
MailAddress splitAddress(const QByteArray &sentValue);

// The address field of that name looked up in a header-list entry's lines and split.
MailAddress addressField(const QList<QByteArray> &lines, const QByteArray &name);

} // namespace tarnwell
