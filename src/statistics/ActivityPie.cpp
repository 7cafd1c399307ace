/*
 * Computes the two pie slices from the table rows picked by fillInGrids, and turns a slice into a
 * whole percentage.
 */
#include "ActivityPie.h"

#include "ActivityCharts.h"
#include "ActivityTables.h"
#include "EntryDates.h"
#include "StatisticsFilter.h"

#include "activity/LogEntries.h"

#include <cmath>

namespace tarnwell {

namespace {

bool counts(const QString &dateText, const StatisticsFilter &filter, EntryDates &dates)
{
    // Empty or unconvertible date texts are rejected before conversion.
    return !dateText.isEmpty() && dates.isDate(dateText) && filter.inRange(dates.date(dateText));
}

} // namespace

PieSlices RecomputePie(const LogEntries &entries, const ActivityTables &tables, const StatisticsFilter &filter,
                       EntryDates &dates)
{
    qint64 found = 0;
    qint64 deleted = 0;
    for (qsizetype i : tables.traffic) {
        const CheckEntry &e = entries.checks.at(i);
        if (counts(e.date, filter, dates))
            found += checkCount(e.count);
    }
    for (qsizetype i : tables.deleted) {
        if (counts(entries.deletions.at(i).date, filter, dates))
            ++deleted;
    }
    return {found - deleted, deleted};
}

int slicePercent(qint64 value, const PieSlices &pie)
{
    // Negative slices count as 0; with normal -5 and deleted 10 the total is 10, so deleted shows
    // 100 and normal 0.
    const qint64 total = std::max<qint64>(0, pie.normal) + std::max<qint64>(0, pie.deleted);
    if (total == 0 || value <= 0)
        return 0;
    return int(std::lround(100.0 * double(value) / double(total)));
}

} // namespace tarnwell
