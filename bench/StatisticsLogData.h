#pragma once

#include <QDate>
#include <QString>

class QIODevice;

namespace tarnwell {

// The shape of a generated activity log: checks every few minutes on some mailboxes
// for some days, with more mail by day than by night and on weekdays, and deletions
// of spam from a few hundred senders of whom a few send most.
struct ActivityLogShape
{
    QDate first{2023, 1, 1};
    int days = 3 * 365;
    int mailboxes = 4;
    int minutesBetweenChecks = 10;
    qint64 maxLines = 0; // 0: no limit
};

struct GeneratedLog
{
    qint64 lines = 0;
    qint64 bytes = 0;
    qint64 checks = 0;
    qint64 deletions = 0;
};

// Writes the log with English (United States) stamps, in pieces, so that generating
// costs no memory worth counting.
GeneratedLog writeActivityLog(QIODevice &out, const ActivityLogShape &shape);

} // namespace tarnwell
