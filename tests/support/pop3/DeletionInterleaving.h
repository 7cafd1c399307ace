#pragma once

#include <QString>

namespace tarnwell::test {

class DovecotServer;

// Randomized interleavings of a deletion with another POP3 session that deletes
// and appends messages meanwhile. Each message carries a tag; a byte-identical
// copy (a double delivery) carries its original's. Each run checks that no message
// was deleted that was not marked, that a run that failed deleted nothing, and
// that a run that worked deleted every marked message still there (but for those
// with a byte-identical twin where there are no unique ids).
//
// Each returns an empty text when the interleaving held, else what went wrong,
// naming the seed so that it can be run again.

// Against dovecot (unique ids, every message distinct): the other session acts
// between the listing and the deletion, or inside the deletion's session (before
// its first command, or before one of its DELEs).
QString interleaveOnDovecot(DovecotServer &dovecot, quint32 seed);

// Against the scripted server without UIDL, where a message is known by its size
// and header: the maildrop changes between the listing and the deletion, messages
// removed, appended, copied twice, or replaced by another of the same size.
QString interleaveWithoutUniqueIds(quint32 seed);

} // namespace tarnwell::test
