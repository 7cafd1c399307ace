#pragma once

#include <QList>

namespace tarnwell {

class EntryDates;
struct LogEntries;
struct StatisticsFilter;

// The rows of "Email traffic" and "Spam Deleted": the positions of the check and the
// deletion entries that pass the filter, in log order. A table that received none
// shows one empty row.
struct ActivityTables
{
    QList<qsizetype> traffic;
    QList<qsizetype> deleted;
};

ActivityTables fillInGrids(const LogEntries &entries, const StatisticsFilter &filter, EntryDates &dates);

} // namespace tarnwell
