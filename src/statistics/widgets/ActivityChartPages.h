#pragma once

#include <QColor>
#include <QList>

class QChart;

namespace tarnwell {

class RegionalFormats;
struct ActivityCharts;
struct PieSlices;
struct TopBar;

// The colours of the three series and of the two top-ten charts.
namespace chart_colours {
inline const QColor kFound{0, 255, 0};     // lime
inline const QColor kFoundLine{0, 128, 0}; // the lime line drawn in green
inline const QColor kDeleted{255, 0, 0};
inline const QColor kChecks{0, 0, 255};
inline const QColor kSenders{0, 128, 128};   // teal
inline const QColor kDomains{160, 150, 240}; // light blue-violet
} // namespace chart_colours

// Each fills its chart anew (series and axes) from the figures of a redraw.

// "Day of week": bars "Number Found", "Number Deleted", "E-mail Check", Sunday first.
void fillWeekdayChart(QChart &chart, const ActivityCharts &figures, const RegionalFormats &formats);
// "Hour of day": the three lines over the 48 half hours, labelled by their start time.
void fillHalfHourChart(QChart &chart, const ActivityCharts &figures, const RegionalFormats &formats);
// "Day by day": the three lines over dates, labelled "dd/MMM/yy" at whole weeks.
void fillDayByDayChart(QChart &chart, const ActivityCharts &figures);
// "Top 10 ...": horizontal bars, the first at the top, each showing its value.
void fillTopTenChart(QChart &chart, const QList<TopBar> &bars, const QColor &colour);
// "% Deleted": "Normal E-mail" and "Spam Deleted" with their shares.
void fillPieChart(QChart &chart, const PieSlices &pie);

// The line pages' depth (5 to 70 percent) as the thickness of each line's band.
void setLineDepth(QChart &chart, int percent);

} // namespace tarnwell
