/*
 * Builds the row lists of both tables by walking the check entries, then the deletion entries, in
 * log order. It keeps the index of each entry that the filter accepts, never a copy of the entry.
 */
#include "ActivityTables.h"

#include "EntryDates.h"
#include "StatisticsFilter.h"

#include "activity/LogEntries.h"

namespace tarnwell {

ActivityTables fillInGrids(const LogEntries &entries, const StatisticsFilter &filter, EntryDates &dates)
{
    ActivityTables tables;
    for (qsizetype i = 0; i < entries.checks.size(); ++i) {
        const CheckEntry &e = entries.checks.at(i);
        // The date cache in dates is filled as a side effect, which is why it is passed as
        // non-const.
        if (filter.qMailboxOK(e.mailbox, e.date, dates))
            tables.traffic.append(i);
    }
    for (qsizetype i = 0; i < entries.deletions.size(); ++i) {
        const DeletionEntry &e = entries.deletions.at(i);
        if (filter.qMailboxOK(e.mailbox, e.date, dates))
            tables.deleted.append(i);
    }
    return tables;
}

} // namespace tarnwell
