/*
 * Colours charts from a palette. setChartBackground paints the chart with the Base colour, and
 * dressChart then colours titles, legend, axes, grids and the value labels of bar and pie series.
 * seriesColour adjusts a series colour against whatever background is already set. PaperColours
 * redresses a dark chart in white and black while it lives and restores the shown palette when
 * destroyed.
 */
#include "ChartPalette.h"

#include "platform/widgets/ReadableColour.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QPalette>
#include <QPieSeries>

namespace tarnwell {

namespace {

constexpr double kSeriesContrast = 3.0;

// Linear blend per channel: share 0 gives from, 1 gives to; white to black at 0.6 gives 1 - 0.6 =
// 0.4 in each channel.
QColor mixed(const QColor &from, const QColor &to, float share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

// Black or white, whichever reads better on the colour.
QColor textOn(const QColor &fill)
{
    // A tie goes to black.
    return contrastRatio(Qt::black, fill) >= contrastRatio(Qt::white, fill) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

void setChartBackground(QChart &chart, const QPalette &palette)
{
    chart.setBackgroundBrush(palette.color(QPalette::Base));
    chart.setBackgroundPen(Qt::NoPen);
}

void dressChart(QChart &chart, const QPalette &palette)
{
    setChartBackground(chart, palette);
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    chart.setTitleBrush(text);
    chart.legend()->setLabelColor(text);
    for (QAbstractAxis *axis : chart.axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        // Axis line, grid and minor grid sit 60, 20 and 10 per cent of the way from background to
        // text, so they fade in that order.
        axis->setLinePenColor(mixed(base, text, 0.6f));
        axis->setGridLineColor(mixed(base, text, 0.2f));
        axis->setMinorGridLineColor(mixed(base, text, 0.1f));
    }
    for (QAbstractSeries *series : chart.series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            // Value labels sit inside the bars.
            for (QBarSet *set : bars->barSets())
                set->setLabelColor(textOn(set->color()));
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            for (QPieSlice *slice : pie->slices())
                slice->setLabelColor(text);
        }
    }
}

PaperColours::PaperColours(QChart &chart, const QPalette &shown) : m_chart(chart), m_shown(shown)
{
    // A light Base needs no change; m_changed stays false, so the destructor leaves the chart
    // alone.
    if (!isDark(shown.color(QPalette::Base)))
        return;
    QPalette paper = shown;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    dressChart(chart, paper);
    m_changed = true;
}

PaperColours::~PaperColours()
{
    if (m_changed)
        dressChart(m_chart, m_shown);
}

QColor seriesColour(const QChart &chart, const QColor &wanted)
{
    const QColor background = chart.backgroundBrush().color();
    // Light backgrounds keep the colour as given; dark ones hand it to readableOn with 3.0 as the
    // contrast target.
    return isDark(background) ? readableOn(wanted, background, kSeriesContrast) : wanted;
}

} // namespace tarnwell
