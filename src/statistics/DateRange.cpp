/*
 * Turns the date range dialog's choice into a start and end date: a whole number of months back,
 * with the day clamped to the shorter month, or a number of days back from today.
 */
#include "DateRange.h"

#include <algorithm>

namespace tarnwell {

QDate decrementMonths(int months, const QDate &today)
{
    int year = today.year();
    int month = today.month() - months;
    // One wrap back a year covers months from 1 to 12. For example, 31 March 2000 minus 1 month
    // gives month 2, and the day becomes min(31, 29) = 29.
    if (month <= 0) {
        --year;
        month += 12;
    }
    const int day = std::min(today.day(), QDate(year, month, 1).daysInMonth());
    return QDate(year, month, day);
}

DateRange computeStartEnd(RangeChoice choice, const DateRange &between, int months, int days, const QDate &today)
{
    switch (choice) {
    case RangeChoice::Months:
        return {decrementMonths(months, today), today};
    case RangeChoice::Days:
        return {today.addDays(-days), today};
    case RangeChoice::Between:
        break;
    }
    return between;
}

} // namespace tarnwell
