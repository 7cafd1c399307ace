/*
 * Hosts a line chart in a zoomable view and floats its own controls over the chart's bottom left
 * corner: a depth scroll bar and three check boxes. Any change to these controls calls
 * applyControls. applyControls applies the depth to the whole chart and shows or hides the first
 * three series in check box order. placeControls re-anchors the controls to the view's bottom edge
 * at construction and on every resize.
 */
#include "LineChartPage.h"

#include "ActivityChartPages.h"
#include "ZoomChartView.h"

#include <QAbstractSeries>
#include <QChart>
#include <QCheckBox>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

// Horizontal gap in pixels between the controls, and between the view's left edge and the depth
// bar.
constexpr int kGap = 5;
// Pixels left free between the controls' bottom and the view's bottom edge.
constexpr int kAboveBottom = 4;
constexpr int kDepthBarWidth = 120;

} // namespace

LineChartPage::LineChartPage(QWidget *parent) : QWidget(parent)
{
    auto *chart = new QChart;
    // Room below the axis for the controls.
    chart->setMargins(QMargins(10, 10, 10, 34));
    // The view is the page's only layout item; the controls are its children instead, so they sit
    // on top of the chart.
    m_view = new ZoomChartView(chart, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // On the chart, not beside it, as the chart's own controls.
    m_depth = new QScrollBar(Qt::Horizontal, m_view);
    m_depth->setObjectName(QStringLiteral("sbDepth"));
    m_depth->setRange(5, 70);
    m_depth->setPageStep(5);
    m_depth->setValue(5);
    m_depth->setToolTip(tr("Depth of the lines"));
    m_found = new QCheckBox(tr("Found"), m_view);
    m_deleted = new QCheckBox(tr("Deleted"), m_view);
    m_checked = new QCheckBox(tr("Checked"), m_view);
    for (QCheckBox *box : {m_found, m_deleted, m_checked}) {
        box->setChecked(true);
        // Fills each box's background so chart lines drawn under it do not show through its text.
        box->setAutoFillBackground(true);
        connect(box, &QCheckBox::toggled, this, &LineChartPage::applyControls);
    }
    connect(m_depth, &QScrollBar::valueChanged, this, &LineChartPage::applyControls);
    placeControls();
}

QChart *LineChartPage::chart() const
{
    return m_view->chart();
}

void LineChartPage::applyControls()
{
    setLineDepth(*chart(), m_depth->value());
    const QList<QAbstractSeries *> series = chart()->series();
    const QCheckBox *boxes[] = {m_found, m_deleted, m_checked};
    // Series are matched to boxes by position, so the first series follows Found, the second
    // Deleted and the third Checked. Any later series are left as they are, and with fewer series
    // the extra boxes change nothing.
    for (qsizetype i = 0; i < series.size() && i < 3; ++i)
        series.at(i)->setVisible(boxes[i]->isChecked());
}

void LineChartPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void LineChartPage::placeControls()
{
    const int height = m_found->sizeHint().height();
    // Example: a view 400 pixels high with boxes 20 pixels high gives top = 400 - 4 - 20 = 376.
    // The depth bar then spans x 5 to 125, and the first box starts at x 130.
    const int top = m_view->height() - kAboveBottom - height;
    m_depth->setGeometry(kGap, top, kDepthBarWidth, height);
    int x = kGap + kDepthBarWidth + kGap;
    for (QCheckBox *box : {m_found, m_deleted, m_checked}) {
        box->setGeometry(x, top, box->sizeHint().width(), height);
        x += box->sizeHint().width() + kGap;
    }
}

} // namespace tarnwell
