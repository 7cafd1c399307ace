#pragma once

#include "TopTen.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

namespace tarnwell {

class EntryDates;
struct LogEntries;
struct StatisticsFilter;

// Messages found, deletions and checks of one weekday or one half hour.
struct ActivityCounts
{
    qint64 found = 0;
    qint64 deleted = 0;
    qint64 checks = 0;

    friend bool operator==(const ActivityCounts &, const ActivityCounts &) = default;
};

// One point of a day-by-day line: the group's date text as in the log, that date
// converted, and the value.
struct DayPoint
{
    QString dateText;
    QDate date;
    qint64 value = 0;

    friend bool operator==(const DayPoint &, const DayPoint &) = default;
};

// What the chart pages draw.
struct ActivityCharts
{
    std::array<ActivityCounts, 7> weekdays{}; // Sunday first
    std::array<ActivityCounts, 48> halfHours{};
    QList<DayPoint> dayFound;   // "Number Found": groups whose counts sum above 0
    QList<DayPoint> dayDeleted; // "Number Deleted"
    QList<DayPoint> dayChecks;  // "E-mail Check"
    QList<TopBar> topDomains;
    QList<TopBar> topSenders;
};

// Counts the entries that pass the filter. Day by day, consecutive entries with the
// same date text form one group and give one point, so a date that recurs after
// another gives a second point.
ActivityCharts PlotReadings(const LogEntries &entries, const StatisticsFilter &filter, EntryDates &dates);

// A check entry's count; a text that is not a number counts 0.
qint64 checkCount(const QString &count);

} // namespace tarnwell
