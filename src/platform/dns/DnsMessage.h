#pragma once

#include "MxAnswer.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tarnwell::DnsMessage {

// An MX question (class IN) for `domain` with this id, recursion desired. None for
// a name that cannot be put in a question (an empty label, a label over 63 bytes, a
// name over 253 bytes).
std::optional<QByteArray> mxQuery(quint16 id, QByteArrayView domain);

// The id of a reply; none when it is too short to be one.
std::optional<quint16> replyId(QByteArrayView reply);

// What a reply to mxQuery(id, domain) says. None when it is not the reply to that
// question (another id or question, not a reply at all): such a datagram is ignored.
std::optional<MxAnswer> readReply(QByteArrayView reply, quint16 id, QByteArrayView domain);

} // namespace tarnwell::DnsMessage
