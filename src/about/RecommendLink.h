#pragma once

#include <QString>
#include <QUrl>

namespace tarnwell {

// The mail link of "Recommend to a friend". The address is percent-encoded as a
// whole, so "?", "&", "%" or line breaks in it stay part of the address and can
// add no header or body of their own.
QUrl recommendLink(const QString &address);

} // namespace tarnwell
