#pragma once

#include <QColor>
#include <QPalette>

class QChart;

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

// While it lives, a chart shown in a dark palette wears the colours of paper (white,
// black text) for printing; zoom and series stay as they are.
class PaperColours
{
public:
    PaperColours(QChart &chart, const QPalette &shown);
    ~PaperColours();
    PaperColours(const PaperColours &) = delete;
    PaperColours &operator=(const PaperColours &) = delete;

private:
    QChart &m_chart;
    QPalette m_shown;
    bool m_changed = false;
};

} // namespace tarnwell
