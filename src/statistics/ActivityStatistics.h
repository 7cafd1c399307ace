#pragma once

#include "ActivityCharts.h"
#include "ActivityPie.h"
#include "ActivityTables.h"
#include "DateRange.h"
#include "EntryDates.h"
#include "StatisticsFilter.h"

#include "activity/LogEntries.h"
#include "platform/RegionalFormats.h"

#include <QDateTime>
#include <QStringList>

namespace tarnwell {

// The log read back and what the statistics show of it: the mailbox choice and the
// date range, and the tables, charts and pie computed for them by redraw().
// Each opening starts with all mailboxes from 1 January 1998 to now.
class ActivityStatistics
{
public:
    static constexpr const char *kAllMailboxes = QT_TRANSLATE_NOOP("tarnwell::ActivityStatistics", "All mailboxes");

    ActivityStatistics(LogEntries entries, const RegionalFormats &formats, const QDateTime &now);

    const LogEntries &entries() const { return m_entries; }
    const RegionalFormats &formats() const { return m_formats; }
    EntryDates &dates() { return m_dates; }

    // "All mailboxes", then each mailbox of the check lines once.
    QStringList mailboxList() const;
    // A position in that list; 0 is all mailboxes.
    void chooseMailbox(int position);
    int mailboxChoice() const { return m_choice; }
    // Chooses the mailbox by name regardless of case, listed or not (a mailbox may have
    // deletions in this log but its checks in another).
    void chooseMailbox(const QString &name);

    DateRange range() const { return {m_filter.start, m_filter.end}; }
    void setRange(const DateRange &range);
    const StatisticsFilter &filter() const { return m_filter; }

    // The tables, the pie (from the tables) and the charts for the current choice and range.
    void fillInGrids();
    void RecomputePie();
    void PlotReadings();
    // All three.
    void redraw();

    // "All mailboxes from 1/1/1998 thru 3/7/2000".
    QString title() const;

    const ActivityTables &tables() const { return m_tables; }
    const ActivityCharts &charts() const { return m_charts; }
    const PieSlices &pie() const { return m_pie; }

private:
    LogEntries m_entries;
    const RegionalFormats &m_formats;
    EntryDates m_dates;
    StatisticsFilter m_filter;
    int m_choice = 0;
    ActivityTables m_tables;
    ActivityCharts m_charts;
    PieSlices m_pie;
};

} // namespace tarnwell
