#pragma once

#include <QWidget>

class QChart;
class QCheckBox;
class QScrollBar;

namespace tarnwell {

class ZoomChartView;

// "Hour of day" and "Day by day": the line chart with, at its bottom left, the depth
// scroll bar (5 to 70 percent) and the check boxes that show or hide each series.
class LineChartPage : public QWidget
{
    Q_OBJECT
public:
    explicit LineChartPage(QWidget *parent = nullptr);

    QChart *chart() const;
    ZoomChartView *view() const { return m_view; }
    QScrollBar *depthBar() const { return m_depth; }
    QCheckBox *cbFound() const { return m_found; }
    QCheckBox *cbDeleted() const { return m_deleted; }
    QCheckBox *cbChecked() const { return m_checked; }

    // After the series were filled anew: depth and visibility as the controls say.
    void applyControls();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeControls();

    ZoomChartView *m_view = nullptr;
    QScrollBar *m_depth = nullptr;
    QCheckBox *m_found = nullptr;
    QCheckBox *m_deleted = nullptr;
    QCheckBox *m_checked = nullptr;
};

} // namespace tarnwell
