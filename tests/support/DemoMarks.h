#pragma once

#include <QList>

namespace tarnwell::test {

// The marks a check of the demo mailbox gives its forty messages, in mailbox order:
// ordinary mail unmarked, the colleagues (8) and Sam (5) by the white list, the shop's
// offer questioned (1), the two blacklisted senders (2), and every other spam marked
// for deletion (0) by size, subject, sender and header rules and the domain,
// character and spelling checks.
inline const QList<int> kDemoMarks{
    -1, 8,  -1, -1, -1, 5,  1,  8,  -1, 8,  -1, -1, -1, -1, -1, -1, -1, -1, -1, 8,
    5,  -1, 8,  2,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,
};

// The rows that stay after the marked ones are deleted.
inline constexpr int kDemoOrdinaryCount = 23;

} // namespace tarnwell::test
