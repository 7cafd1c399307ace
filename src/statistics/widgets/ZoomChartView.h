#pragma once

#include <QChartView>

namespace tarnwell {

// A chart view zoomed and moved with the mouse: drag with the left button from upper
// left to lower right to zoom into the rectangle, the other way round to reset; drag
// with the right button to move the chart.
class ZoomChartView : public QChartView
{
    Q_OBJECT
public:
    explicit ZoomChartView(QChart *chart, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint m_pressed;
    QPoint m_last;
    Qt::MouseButton m_button = Qt::NoButton;
    QWidget *m_band = nullptr; // the zoom rectangle while dragging
};

} // namespace tarnwell
