#pragma once

#include "platform/pop3/HeaderEntry.h"

#include <QHash>
#include <QList>

namespace tarnwell {

// Finds, in a later POP3 session, the very messages a listing showed. Message
// numbers are only stable within one session: when another program deleted mail
// meanwhile, entry i may no longer be message i+1. Acting on a number without this
// check could delete a message the user never marked.
namespace MessageIdentity {

struct Targets
{
    QList<int> numbers; // per entry: its message number now, 0 when not flagged or not found
    QList<int> missing; // the flagged entries that could not be found for sure, in order
};

bool isFlagged(const HeaderEntry &entry);

// By the unique ids of the listing and of the new session (UIDL).
Targets byUniqueId(const QList<HeaderEntry> &entries, const QList<QByteArray> &sessionIds);

// Without unique ids a message is known by its size and the exact bytes of its
// header. The session's messages worth fetching the header of (TOP n 0): those
// whose size is that of a flagged entry, by number.
QList<int> headerCandidates(const QList<HeaderEntry> &entries, const QList<qint64> &sessionSizes);
// A flagged entry is found when exactly one message of the session has its size
// and header and no other listed entry shares them: two byte-identical messages (a
// double delivery) cannot be told apart, so neither is touched.
Targets byHeader(const QList<HeaderEntry> &entries, const QList<qint64> &sessionSizes,
                 const QHash<int, HeaderLines> &sessionHeaders);

} // namespace MessageIdentity

} // namespace tarnwell
