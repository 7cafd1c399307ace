/*
 * Accepts an entry whose date falls in the range and whose mailbox matches the chosen one,
 * ignoring case.
 */
#include "StatisticsFilter.h"

#include "EntryDates.h"

namespace tarnwell {

bool StatisticsFilter::qMailboxOK(const QString &entryMailbox, const QString &dateText, EntryDates &dates) const
{
    if (!inRange(dates.date(dateText)))
        return false;
    return !mailbox || entryMailbox.compare(*mailbox, Qt::CaseInsensitive) == 0;
}

} // namespace tarnwell
