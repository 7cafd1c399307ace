/*
 * Lets the mouse drive the chart's zoom and scroll. A left press starts a rubber band that follows
 * the pointer; its release zooms into the band, or resets the zoom when dragged up and left. A
 * right drag scrolls by each move's distance. m_button remembers the pressed button from press to
 * release. Other buttons, and moves with no button held, go to QChartView.
 */
#include "ZoomChartView.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace tarnwell {

ZoomChartView::ZoomChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    m_band = new QRubberBand(QRubberBand::Rectangle, this);
}

void ZoomChartView::mousePressEvent(QMouseEvent *event)
{
    // Only the left and right buttons are taken over; other buttons keep the base behaviour.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return QChartView::mousePressEvent(event);
    m_button = event->button();
    m_pressed = m_last = event->position().toPoint();
    event->accept();
}

void ZoomChartView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_button == Qt::RightButton) {
        // Measured from the previous move, not from the press, so each move scrolls only by its
        // own distance.
        const QPoint step = at - m_last;
        chart()->scroll(-step.x(), step.y());
    } else if (m_button == Qt::LeftButton) {
        m_band->setGeometry(QRect(m_pressed, at).normalized());
        m_band->show();
    } else {
        return QChartView::mouseMoveEvent(event);
    }
    m_last = at;
    event->accept();
}

void ZoomChartView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button than the one that started the drag leaves the drag running.
    if (event->button() != m_button)
        return QChartView::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    if (m_button == Qt::LeftButton) {
        m_band->hide();
        const QRect dragged = QRect(m_pressed, at).normalized();
        // Drags of two pixels or less do not zoom, so a plain click does nothing. Drags toward the
        // upper right or lower left neither zoom nor reset.
        if (at.x() > m_pressed.x() && at.y() > m_pressed.y() && dragged.width() > 2 && dragged.height() > 2) {
            // Maps the band from view pixels through scene coordinates into chart coordinates,
            // then clips it to the plot area so any part over the margins is ignored.
            const QRectF inChart = chart()->mapFromScene(mapToScene(dragged)).boundingRect();
            chart()->zoomIn(inChart.intersected(chart()->plotArea()));
        } else if (at.x() < m_pressed.x() && at.y() < m_pressed.y())
            chart()->zoomReset();
    }
    m_button = Qt::NoButton;
    event->accept();
}

} // namespace tarnwell
