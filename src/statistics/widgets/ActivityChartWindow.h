#pragma once

#include "statistics/TableColumns.h"

#include <QDateTime>
#include <QDialog>

#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QPagedPaintDevice;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tarnwell {

class ActivityStatistics;
class ActivityTableModel;
class DateRangeDialog;
class LineChartPage;
class RegionalFormats;
class UserPrompter;

// "Chart of Activity": eight pages of charts and tables drawn from the activity log,
// for one mailbox or all, within a date range.
class ActivityChartWindow : public QDialog
{
    Q_OBJECT
public:
    // The pages in their order.
    enum Page { DayOfWeek, HourOfDay, DayByDay, PercentDeleted, TopDomains, TopSpammers, EmailTraffic, SpamDeleted };

    ActivityChartWindow(const RegionalFormats &formats, UserPrompter &prompter,
                        const QDateTime &now = QDateTime::currentDateTime(), QWidget *parent = nullptr);
    ~ActivityChartWindow() override;

    // Reads the log at path, moving the bar (when given) as it goes; false, after
    // telling the user, when the file is missing or cannot be read.
    bool readInLogFile(const QString &path, QProgressBar *bar);
    // Fill the tables, the charts and the pie from the statistics as they now are.
    void fillInGrids();
    void PlotReadings();
    void RecomputePie();

    void btRedrawClick();
    void btDateRangeClick();
    void btHintsClick();
    void btPrintClick();
    void btSaveImageClick();
    void btExportClick();

    // The chart of a chart page (none for the tables).
    QChart *chartOf(Page page) const;
    QChartView *chartViewOf(Page page) const;
    LineChartPage *linePage(Page page) const;
    QTableView *tableOf(ActivityTable table) const;
    ActivityTableModel *modelOf(ActivityTable table) const;
    ActivityStatistics *statistics() const { return m_stats.get(); }

    QTabWidget *pages() const { return m_pages; }
    QLabel *titleLabel() const { return m_title; }
    QComboBox *cbMailbox() const { return m_mailbox; }
    QPushButton *btRedraw() const { return m_redraw; }
    QPushButton *btDateRange() const { return m_dateRange; }
    QPushButton *btHints() const { return m_hints; }
    QPushButton *btPrint() const { return m_print; }
    QPushButton *btClose() const { return m_close; }
    QPushButton *btSaveImage() const { return m_saveImage; }
    QPushButton *btExport() const { return m_export; }
    QFrame *hintPanel() const { return m_hintPanel; }
    DateRangeDialog *dateRangeDialog() const { return m_rangeDialog; }

    // What "Print" does after its dialog: the current table page onto the device, or
    // the current chart page as the preview shows it.
    bool printTablePage(ActivityTable table, QPagedPaintDevice &device) const;
    void renderChartPage(Page page, QPagedPaintDevice &device) const;
    // "Save as image" and "Export CSV" once the file is chosen; false after telling the user.
    bool saveChartImage(Page page, const QString &path) const;
    bool exportTable(ActivityTable table, const QString &path) const;

    static constexpr const char *kNoLog = QT_TR_NOOP("The activity log file does not exist!  Either you have cleared/deleted the "
                                          "activity log or you have not yet begun to use Tarnwell.");
    static constexpr const char *kCannotOpen = QT_TR_NOOP("Could not open Activity log file for reading!");

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void drawCharts();
    void drawPie();
    // Names each page's chart or table after its tab and describes what the chart draws.
    void describeCharts();
    QWidget *buildBottomBar();
    QFrame *buildHintPanel();
    void setTitle();
    void pageChanged();
    void placeHintPanel();

    const RegionalFormats &m_formats;
    UserPrompter &m_prompter;
    QDateTime m_now;
    std::unique_ptr<ActivityStatistics> m_stats;
    QLabel *m_title = nullptr;
    QTabWidget *m_pages = nullptr;
    QChartView *m_weekdays = nullptr;
    LineChartPage *m_halfHours = nullptr;
    LineChartPage *m_days = nullptr;
    QChartView *m_pie = nullptr;
    QChartView *m_domains = nullptr;
    QChartView *m_senders = nullptr;
    QTableView *m_traffic = nullptr;
    QTableView *m_deleted = nullptr;
    ActivityTableModel *m_trafficModel = nullptr;
    ActivityTableModel *m_deletedModel = nullptr;
    QComboBox *m_mailbox = nullptr;
    QPushButton *m_redraw = nullptr;
    QPushButton *m_dateRange = nullptr;
    QPushButton *m_hints = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_saveImage = nullptr;
    QPushButton *m_export = nullptr;
    QFrame *m_hintPanel = nullptr;
    DateRangeDialog *m_rangeDialog = nullptr;
};

} // namespace tarnwell
