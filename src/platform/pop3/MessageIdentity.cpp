/*
 * Maps the flagged entries of an earlier listing to message numbers in a new session, either by
 * matching UIDL ids or, lacking those, by size plus exact header bytes. headerCandidates narrows
 * which messages need a header fetched, and byHeader then accepts only a single unambiguous match.
 * Both matchers give a number per entry (0 when unflagged or unfound) and list the unfound flagged
 * entries in index order.
 */
#include "MessageIdentity.h"

#include <QSet>

namespace tarnwell::MessageIdentity {

bool isFlagged(const HeaderEntry &entry)
{
    return entry.flaggedForDeletion || entry.flaggedForRetrieval;
}

Targets byUniqueId(const QList<HeaderEntry> &entries, const QList<QByteArray> &sessionIds)
{
    // POP3 numbers start at 1, so the id at position n maps to n+1; for a repeated id the later
    // position wins, because insert replaces.
    QHash<QByteArray, int> numberOf;
    for (int n = 0; n < sessionIds.size(); ++n)
        numberOf.insert(sessionIds.at(n), n + 1);

    Targets targets;
    targets.numbers.fill(0, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const HeaderEntry &entry = entries.at(i);
        if (!isFlagged(entry))
            continue;
        const int number = entry.uid.isEmpty() ? 0 : numberOf.value(entry.uid, 0);
        if (number == 0)
            targets.missing.append(i);
        targets.numbers[i] = number;
    }
    return targets;
}

QList<int> headerCandidates(const QList<HeaderEntry> &entries, const QList<qint64> &sessionSizes)
{
    QSet<qint64> flaggedSizes;
    for (const HeaderEntry &entry : entries) {
        if (isFlagged(entry))
            flaggedSizes.insert(entry.size);
    }
    QList<int> numbers;
    for (int n = 0; n < sessionSizes.size(); ++n) {
        if (flaggedSizes.contains(sessionSizes.at(n)))
            numbers.append(n + 1);
    }
    return numbers;
}

Targets byHeader(const QList<HeaderEntry> &entries, const QList<qint64> &sessionSizes,
                 const QHash<int, HeaderLines> &sessionHeaders)
{
    const auto sameMessage = [](qint64 sizeA, const HeaderLines &a, qint64 sizeB, const HeaderLines &b) {
        return sizeA == sizeB && a == b;
    };

    Targets targets;
    targets.numbers.fill(0, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const HeaderEntry &entry = entries.at(i);
        if (!isFlagged(entry))
            continue;
        int found = 0;
        int matches = 0;
        for (auto it = sessionHeaders.cbegin(); it != sessionHeaders.cend(); ++it) {
            const int number = it.key();
            // Keys outside 1 to sessionSizes.size() have no size to compare and are ignored.
            if (number < 1 || number > sessionSizes.size())
                continue;
            if (sameMessage(entry.size, entry.lines, sessionSizes.at(number - 1), it.value())) {
                found = number;
                ++matches;
            }
        }
        // The entry matches itself, so 1 means no other listed entry shares its size and header.
        int twins = 0;
        for (const HeaderEntry &other : entries) {
            if (sameMessage(entry.size, entry.lines, other.size, other.lines))
                ++twins;
        }
        if (matches == 1 && twins == 1)
            targets.numbers[i] = found;
        else
            targets.missing.append(i);
    }
    return targets;
}

} // namespace tarnwell::MessageIdentity
