#pragma once

#include <QDate>

namespace tarnwell {

// The range the statistics cover, both ends included.
struct DateRange
{
    QDate start;
    QDate end;
};

// The three choices of the date range dialog.
enum class RangeChoice { Between, Months, Days };

// n months (1 to 12) before today; a day the month lacks becomes its last day
// (31 March minus one month is the last day of February).
QDate decrementMonths(int months, const QDate &today);

// between: the two dates as given; months and days: from that many before today up to today.
DateRange computeStartEnd(RangeChoice choice, const DateRange &between, int months, int days, const QDate &today);

} // namespace tarnwell
