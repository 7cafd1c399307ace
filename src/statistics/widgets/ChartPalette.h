#pragma once

#include <QColor>

class QChart;
class QPalette;

namespace tarnwell {

// The charts follow the desktop's palette: its window colour behind them, its text
// colour for titles, labels and the legend; the series keep their own colours.

// The background, first: the series colours are picked against it.
void setChartBackground(QChart &chart, const QPalette &palette);
// Texts, axes and grid, once the chart is filled.
void dressChart(QChart &chart, const QPalette &palette);
// A series colour as given, made for a white chart; lifted on a dark chart until it
// stands out from the background.
QColor seriesColour(const QChart &chart, const QColor &wanted);

} // namespace tarnwell
