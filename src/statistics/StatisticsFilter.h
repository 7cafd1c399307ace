#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace tarnwell {

class EntryDates;

// Which entries the tables and charts take: one mailbox (regardless of case) or all,
// and the dates from start to end, both included. Times of day play no part.
struct StatisticsFilter
{
    std::optional<QString> mailbox; // none: all mailboxes
    QDate start;
    QDate end;

    bool qMailboxOK(const QString &entryMailbox, const QString &dateText, EntryDates &dates) const;
    bool inRange(const QDate &date) const { return date >= start && date <= end; }
};

} // namespace tarnwell
