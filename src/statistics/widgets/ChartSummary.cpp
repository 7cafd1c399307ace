/*
 * Turns a chart into one line of text: its title, then a part for each visible series, with bar
 * sets listing values by category, pie slices by label and value, and lines by point count and
 * peak, all joined with "; ". Every text passes through the ChartSummary translation context.
 */
#include "ChartSummary.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QCoreApplication>
#include <QPieSeries>
#include <QPieSlice>
#include <QXYSeries>

#include <algorithm>

namespace tarnwell {

namespace {

QString translate(const char *text)
{
    return QCoreApplication::translate("ChartSummary", text);
}

QString number(qreal value)
{
    // Up to ten significant digits, so counts below ten digits print without exponent or trailing
    // zeros.
    return QString::number(value, 'g', 10);
}

QStringList categoriesOf(QAbstractSeries &series)
{
    // The first category axis attached to the series supplies the labels; without one the list is
    // empty.
    for (QAbstractAxis *axis : series.attachedAxes()) {
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
            return categories->categories();
    }
    return {};
}

QStringList barSets(const QAbstractBarSeries &series)
{
    // attachedAxes is not const, hence the cast; the series is only read.
    const QStringList categories = categoriesOf(const_cast<QAbstractBarSeries &>(series));
    QStringList out;
    for (const QBarSet *set : series.barSets()) {
        QStringList values;
        for (int i = 0; i < set->count(); ++i) {
            const QString category = categories.value(i);
            // A value past the last category shows as a bare number; a set Mail with Mon 3 and Tue
            // 5 gives "Mail: Mon 3, Tue 5".
            values << (category.isEmpty() ? number(set->at(i))
                                          : translate("%1 %2").arg(category, number(set->at(i))));
        }
        out << translate("%1: %2").arg(set->label(), values.join(QStringLiteral(", ")));
    }
    return out;
}

QString line(const QXYSeries &series)
{
    const QList<QPointF> points = series.points();
    // The peak starts at 0, so an empty or all-negative series reports 0.
    qreal most = 0;
    for (const QPointF &p : points)
        most = std::max(most, p.y());
    return QCoreApplication::translate("ChartSummary", "%1: %n point(s), at most %2", nullptr, int(points.size()))
        .arg(series.name(), number(most));
}

QStringList slices(const QPieSeries &series)
{
    QStringList out;
    for (const QPieSlice *slice : series.slices())
        out << translate("%1 %2").arg(slice->label(), number(slice->value()));
    return out;
}

} // namespace

QString chartSummary(const QChart &chart)
{
    QStringList parts;
    if (!chart.title().isEmpty())
        parts << chart.title();
    for (const QAbstractSeries *series : chart.series()) {
        if (!series->isVisible())
            continue;
        // Bar series are tested before pie and XY; a series of any other kind adds nothing.
        if (auto *bars = qobject_cast<const QAbstractBarSeries *>(series))
            parts += barSets(*bars);
        else if (auto *pie = qobject_cast<const QPieSeries *>(series))
            parts += slices(*pie);
        else if (auto *xy = qobject_cast<const QXYSeries *>(series))
            parts << line(*xy);
    }
    // Reached when there is no title and no series added anything.
    if (parts.isEmpty())
        return translate("Nothing to show");
    return parts.join(QStringLiteral("; "));
}

} // namespace tarnwell
