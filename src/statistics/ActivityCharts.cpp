/*
 * Turns the activity log into chart data. Check and deletion entries that pass the filter are
 * added to weekday and half-hour totals, and runs of equal date text become points on the day
 * lines. Deletion senders and domains feed the top-ten lists. Each loop calls finish after its
 * last entry, since a group is only emitted when the next date starts.
 */
#include "ActivityCharts.h"

#include "EntryDates.h"
#include "StatisticsFilter.h"

#include "activity/LogEntries.h"

namespace tarnwell {

namespace {

// Consecutive entries of one date text. A plain flag rather than std::optional: GCC 12
// warns falsely about the optional's members in release builds.
class DayGroups
{
public:
    struct Group
    {
        QString dateText;
        QDate date;
        qint64 sum = 0;
        qint64 entries = 0;
    };

    // Adds an entry's value to the open group; a new date text first closes it.
    template <typename Close>
    void add(const QString &dateText, qint64 value, EntryDates &dates, Close close)
    {
        // A change of date text closes the open group; dates A, A, B, A give groups A (2), B (1),
        // A (1).
        if (m_isOpen && m_open.dateText != dateText)
            finish(close);
        if (!m_isOpen) {
            m_open = Group{dateText, dates.date(dateText), 0, 0};
            m_isOpen = true;
        }
        m_open.sum += value;
        ++m_open.entries;
    }

    template <typename Close>
    void finish(Close close)
    {
        // When nothing was added no group is open, so an empty log gives no points.
        if (m_isOpen)
            close(m_open);
        m_isOpen = false;
    }

private:
    Group m_open;
    bool m_isOpen = false;
};

} // namespace

qint64 checkCount(const QString &count)
{
    bool ok = false;
    const qint64 value = count.toLongLong(&ok);
    return ok ? value : 0;
}

ActivityCharts PlotReadings(const LogEntries &entries, const StatisticsFilter &filter, EntryDates &dates)
{
    ActivityCharts charts;

    DayGroups checkDays;
    auto closeCheckDay = [&charts](const DayGroups::Group &g) {
        // A day joins the found line only when its counts sum above zero, but every day joins the
        // checks line with its entry count.
        if (g.sum > 0)
            charts.dayFound.append({g.dateText, g.date, g.sum});
        charts.dayChecks.append({g.dateText, g.date, g.entries});
    };
    for (const CheckEntry &e : entries.checks) {
        if (!filter.qMailboxOK(e.mailbox, e.date, dates))
            continue;
        const qint64 count = checkCount(e.count);
        // weekdayOf's result minus one indexes the seven weekday slots.
        ActivityCounts &day = charts.weekdays[weekdayOf(dates.date(e.date)) - 1];
        ActivityCounts &slot = charts.halfHours[halfHourSlot(dates.time(e.time))];
        ++day.checks;
        ++slot.checks;
        day.found += count;
        slot.found += count;
        checkDays.add(e.date, count, dates, closeCheckDay);
    }
    checkDays.finish(closeCheckDay);

    QStringList senders;
    QStringList domains;
    DayGroups deletionDays;
    auto closeDeletionDay = [&charts](const DayGroups::Group &g) {
        charts.dayDeleted.append({g.dateText, g.date, g.entries});
    };
    for (const DeletionEntry &e : entries.deletions) {
        if (!filter.qMailboxOK(e.mailbox, e.date, dates))
            continue;
        senders.append(e.sender);
        domains.append(e.domain);
        ++charts.weekdays[weekdayOf(dates.date(e.date)) - 1].deleted;
        ++charts.halfHours[halfHourSlot(dates.time(e.time))].deleted;
        // Each deletion adds 1, so a group's sum equals its entry count.
        deletionDays.add(e.date, 1, dates, closeDeletionDay);
    }
    deletionDays.finish(closeDeletionDay);

    charts.topSenders = topTen(std::move(senders));
    charts.topDomains = topTen(std::move(domains));
    return charts;
}

} // namespace tarnwell
