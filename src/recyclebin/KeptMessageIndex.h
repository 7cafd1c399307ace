#pragma once

#include "recyclebin/KeptMessage.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace tarnwell {

// The recycle bin's index: one JSON object per line, so that keeping a message
// appends a line instead of rewriting the whole index.
namespace KeptMessageIndex {

QByteArray line(const KeptMessage &message); // ends with a line feed
// A line that is not a well-formed entry (a write cut short) gives nothing.
std::optional<KeptMessage> parse(const QByteArray &line);
// Every well-formed entry of the index, in file order.
QList<KeptMessage> parseAll(const QByteArray &index);

} // namespace KeptMessageIndex

} // namespace tarnwell
