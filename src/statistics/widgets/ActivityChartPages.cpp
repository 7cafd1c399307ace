/*
 * Fills the statistics window's Qt Charts pages from the computed figures. Each fill resets the
 * zoom, removes the old series, builds new ones and reuses or creates its axes through axisAt
 * before attaching the series to them. Colours pass through seriesColour for the given chart, and
 * frequencyAxis gives the counting charts a y axis from zero. setLineDepth acts afterwards, on the
 * line series alone.
 */
#include "ActivityChartPages.h"

#include "ChartPalette.h"

#include "statistics/ActivityCharts.h"
#include "statistics/ActivityPie.h"

#include "platform/RegionalFormats.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

#include <algorithm>

namespace tarnwell {

namespace {

// This caps the Day by day axis at 16 intervals, whatever the span of dates.
constexpr int kWeekTicksAtMost = 16;
const char *const kFound = "Number Found";
const char *const kDeleted = "Number Deleted";
const char *const kChecks = "E-mail Check";

// The chart's axis of that kind on that side, made on the first filling and kept
// afterwards: axes taken off a chart leave their labels behind.
template <class Axis>
Axis *axisAt(QChart &chart, Qt::Alignment side)
{
    // An axis is reused only if both its side and its type match, so a page that changed axis type
    // gets a new one.
    for (QAbstractAxis *axis : chart.axes()) {
        if (axis->alignment() == side) {
            if (auto *kept = qobject_cast<Axis *>(axis))
                return kept;
        }
    }
    auto *axis = new Axis;
    // addAxis hands ownership of the new axis to the chart.
    chart.addAxis(axis, side);
    return axis;
}

// The left axis of the counting pages: from 0, whole numbers.
QValueAxis *frequencyAxis(QChart &chart, qint64 highest)
{
    auto *axis = axisAt<QValueAxis>(chart, Qt::AlignLeft);
    axis->setTitleText(QStringLiteral("Frequency"));
    axis->setLabelFormat(QStringLiteral("%d"));
    // The range gets 5 percent headroom: a highest count of 40 asks for 0 to 42 before rounding to
    // nice numbers. With no counts, highest is treated as 1, so the range is never 0 to 0.
    axis->setRange(0, double(std::max<qint64>(highest, 1)) * 1.05);
    axis->applyNiceNumbers();
    return axis;
}

QLineSeries *line(const QChart &chart, const char *name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(QLatin1String(name));
    series->setColor(seriesColour(chart, colour));
    return series;
}

void attach(QChart &chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    // The series must be in the chart before attachAxis, which only links axes the chart already
    // holds.
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

void fillWeekdayChart(QChart &chart, const ActivityCharts &figures, const RegionalFormats &formats)
{
    chart.zoomReset();
    // Only the series are removed, so the axes survive, as the note on axisAt requires.
    chart.removeAllSeries();
    auto *found = new QBarSet(QLatin1String(kFound));
    auto *deleted = new QBarSet(QLatin1String(kDeleted));
    auto *checks = new QBarSet(QLatin1String(kChecks));
    found->setColor(seriesColour(chart, chart_colours::kFound));
    deleted->setColor(seriesColour(chart, chart_colours::kDeleted));
    checks->setColor(seriesColour(chart, chart_colours::kChecks));
    QStringList days;
    qint64 highest = 0;
    for (int day = 0; day < 7; ++day) {
        const ActivityCounts &c = figures.weekdays[size_t(day)];
        found->append(double(c.found));
        deleted->append(double(c.deleted));
        checks->append(double(c.checks));
        highest = std::max({highest, c.found, c.deleted, c.checks});
        // Slot 0 (Sunday) asks for day 7, and slots 1 to 6 pass through unchanged.
        days.append(formats.longDayName(day == 0 ? 7 : day));
    }
    auto *series = new QBarSeries;
    series->append({found, deleted, checks});
    auto *x = axisAt<QBarCategoryAxis>(chart, Qt::AlignBottom);
    x->setCategories(days);
    attach(chart, series, x, frequencyAxis(chart, highest));
    chart.legend()->setVisible(true);
    chart.legend()->setAlignment(Qt::AlignTop);
}

void fillHalfHourChart(QChart &chart, const ActivityCharts &figures, const RegionalFormats &formats)
{
    chart.zoomReset();
    chart.removeAllSeries();
    QLineSeries *found = line(chart, kFound, chart_colours::kFoundLine);
    QLineSeries *deleted = line(chart, kDeleted, chart_colours::kDeleted);
    QLineSeries *checks = line(chart, kChecks, chart_colours::kChecks);
    auto *x = axisAt<QCategoryAxis>(chart, Qt::AlignBottom);
    // The axis is kept between fills, so the previous fill's labels are cleared before 48 new ones
    // are added.
    for (const QString &label : x->categoriesLabels())
        x->remove(label);
    // Each label is placed on its slot's value, and the range of -0.5 to 47.5 leaves half a slot
    // of margin at both ends.
    x->setStartValue(-0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    qint64 highest = 0;
    for (int slot = 0; slot < 48; ++slot) {
        const ActivityCounts &c = figures.halfHours[size_t(slot)];
        found->append(slot, double(c.found));
        deleted->append(slot, double(c.deleted));
        checks->append(slot, double(c.checks));
        highest = std::max({highest, c.found, c.deleted, c.checks});
        // Slot 29 is labelled with the short form of 14:30.
        x->append(formats.shortTime(QTime(slot / 2, slot % 2 * 30)), slot);
    }
    x->setRange(-0.5, 47.5);
    auto *y = frequencyAxis(chart, highest);
    for (QLineSeries *series : {found, deleted, checks})
        attach(chart, series, x, y);
    chart.legend()->setAlignment(Qt::AlignTop);
}

void fillDayByDayChart(QChart &chart, const ActivityCharts &figures)
{
    chart.zoomReset();
    chart.removeAllSeries();
    QLineSeries *found = line(chart, kFound, chart_colours::kFoundLine);
    QLineSeries *deleted = line(chart, kDeleted, chart_colours::kDeleted);
    QLineSeries *checks = line(chart, kChecks, chart_colours::kChecks);
    QDate first;
    QDate last;
    qint64 highest = 0;
    const std::pair<QLineSeries *, const QList<DayPoint> *> lines[] = {
        {found, &figures.dayFound}, {deleted, &figures.dayDeleted}, {checks, &figures.dayChecks}};
    for (const auto &[series, points] : lines) {
        QList<QPointF> xy;
        xy.reserve(points->size());
        for (const DayPoint &p : *points) {
            // The x value is the local start of the day in milliseconds since the epoch, which is
            // the unit a QDateTimeAxis uses.
            xy.append(QPointF(double(p.date.startOfDay().toMSecsSinceEpoch()), double(p.value)));
            highest = std::max(highest, p.value);
            first = first.isValid() ? std::min(first, p.date) : p.date;
            last = last.isValid() ? std::max(last, p.date) : p.date;
        }
        series->replace(xy);
    }
    // With no points at all, the axis covers today, which gives one week from today.
    if (!first.isValid())
        first = last = QDate::currentDate();
    // Ticks at exact steps of whole weeks from the first day.
    const qint64 weeks = std::max<qint64>(1, (first.daysTo(last) + 6) / 7);
    // The step in weeks is rounded up, so there are never more than 16 ticks. For a span of 200
    // days, weeks = 206 / 7 = 29, step = 44 / 16 = 2 and ticks = 30 / 2 = 15.
    const qint64 step = (weeks + kWeekTicksAtMost - 1) / kWeekTicksAtMost;
    const qint64 ticks = (weeks + step - 1) / step;
    auto *x = axisAt<QDateTimeAxis>(chart, Qt::AlignBottom);
    x->setFormat(QStringLiteral("dd/MMM/yy"));
    x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    // The end is first + ticks × step × 7 days: 210 days in that example. This is never before the
    // last date, so every point is shown and each tick falls on a whole week.
    x->setRange(first.startOfDay(), first.addDays(ticks * step * 7).startOfDay());
    // Both ends carry a tick, so there are 16 ticks for 15 intervals.
    x->setTickCount(int(ticks + 1));
    auto *y = frequencyAxis(chart, highest);
    for (QLineSeries *series : {found, deleted, checks})
        attach(chart, series, x, y);
    chart.legend()->setAlignment(Qt::AlignTop);
}

void fillTopTenChart(QChart &chart, const QList<TopBar> &bars, const QColor &colour)
{
    chart.zoomReset();
    chart.removeAllSeries();
    auto *set = new QBarSet(QString());
    set->setColor(seriesColour(chart, colour));
    QStringList labels;
    int highest = 0;
    // Categories run upwards: the first bar is added last.
    for (auto bar = bars.crbegin(); bar != bars.crend(); ++bar) {
        set->append(bar->count);
        labels.append(bar->text);
        highest = std::max(highest, bar->count);
    }
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    auto *y = axisAt<QBarCategoryAxis>(chart, Qt::AlignLeft);
    y->setCategories(labels);
    y->setTruncateLabels(false);
    auto *x = axisAt<QValueAxis>(chart, Qt::AlignBottom);
    x->setLabelFormat(QStringLiteral("%d"));
    // The bottom axis gets the same 5 percent headroom and minimum of 1 as frequencyAxis.
    x->setRange(0, std::max(highest, 1) * 1.05);
    x->applyNiceNumbers();
    attach(chart, series, x, y);
    // The single bar set has no name, so the legend would say nothing.
    chart.legend()->setVisible(false);
}

void fillPieChart(QChart &chart, const PieSlices &pie)
{
    chart.zoomReset();
    chart.removeAllSeries();
    auto *series = new QPieSeries;
    // Both slices are always added, even when their value is zero.
    const std::tuple<const char *, qint64, QColor> slices[] = {{"Normal E-mail", pie.normal, chart_colours::kFound},
                                                               {"Spam Deleted", pie.deleted, chart_colours::kDeleted}};
    for (const auto &[name, value, given] : slices) {
        const QColor colour = seriesColour(chart, given);
        // A share below zero (more deleted than the checks found) is drawn as none.
        QPieSlice *slice = series->append(QLatin1String(name), double(std::max<qint64>(0, value)));
        slice->setColor(colour);
        // The percentage is taken from the unclamped value and the whole pie, while the slice size
        // uses the clamped one.
        slice->setLabel(QStringLiteral("%1 %2 %").arg(QLatin1String(name)).arg(slicePercent(value, pie)));
        slice->setLabelVisible(true);
        // darker(160) divides the colour's brightness by 1.6 to draw the slice outline.
        slice->setBorderColor(colour.darker(160));
    }
    chart.addSeries(series);
    chart.legend()->setVisible(false);
}

void setLineDepth(QChart &chart, int percent)
{
    for (QAbstractSeries *series : chart.series()) {
        if (auto *lineSeries = qobject_cast<QLineSeries *>(series)) {
            QPen pen = lineSeries->pen();
            // A depth of 5 percent gives a 2-pixel pen and 70 percent gives 15 pixels. Flat caps
            // keep the thick lines from overshooting their ends.
            pen.setWidthF(1.0 + percent / 5.0);
            pen.setCapStyle(Qt::FlatCap);
            lineSeries->setPen(pen);
        }
    }
}

} // namespace tarnwell
