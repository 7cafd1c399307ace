#pragma once

#include <QByteArray>
#include <QList>

namespace tarnwell {

// The value of a header field, looked up by name in a header-list entry's lines:
// the first line that begins with the name and a colon (any case); the text after
// the colon, trimmed; each continuation line (beginning with a space or a tab)
// appended, trimmed, after one space. For every field but "Content-Type" and
// "X-UIDL" the value is then made readable (below) and cut to 255 bytes. An absent
// field gives an empty value. The lookup stops at the empty line that ends the header.
QByteArray headerField(const QList<QByteArray> &lines, const QByteArray &name);

// The same field unfolded but as sent: not decoded and not cut. Address fields are
// split on this form, so that decoded text cannot pose as part of the structure.
QByteArray unfoldedField(const QList<QByteArray> &lines, const QByteArray &name);

// RFC 2047 encoded words decoded into bytes; after a decoded word every underscore
// of the text becomes a space.
QByteArray readableText(const QByteArray &sent);

} // namespace tarnwell
