#pragma once

#include <QtGlobal>

namespace tarnwell {

class EntryDates;
struct ActivityTables;
struct LogEntries;
struct StatisticsFilter;

// The two slices of "% Deleted": "Normal E-mail" is the mail found less the
// deletions (below zero when more was deleted than the checks found), "Spam Deleted"
// the deletions. Only table rows whose date converts and lies in the range count.
struct PieSlices
{
    qint64 normal = 0;
    qint64 deleted = 0;
};

PieSlices RecomputePie(const LogEntries &entries, const ActivityTables &tables, const StatisticsFilter &filter,
                       EntryDates &dates);

// A slice's share as the pie labels it ("##0 %"): 0 when the pie is empty.
int slicePercent(qint64 value, const PieSlices &pie);

} // namespace tarnwell
