/*
 * Hosts the statistics dialog: a large title, eight tab pages (five zoomable or line charts, a pie
 * and two tables) and a button bar. readInLogFile parses the log into an ActivityStatistics and
 * attaches a table model for each grid; every other action returns early until that has succeeded.
 * Redraw applies the mailbox choice and then rebuilds the tables, the pie and the charts in that
 * order, and Date Range sets the range before redrawing. The current tab's index, read as a Page,
 * decides what is printed, saved as an image or exported, and a palette change redraws the charts
 * in the new colours.
 */
#include "ActivityChartWindow.h"

#include "ActivityChartPages.h"
#include "ActivityTableModel.h"
#include "ChartPalette.h"
#include "ChartSummary.h"
#include "DateRangeDialog.h"
#include "LineChartPage.h"
#include "TablePrinter.h"
#include "ZoomChartView.h"

#include "activity/LogParser.h"
#include "platform/RegionalFormats.h"
#include "platform/UserPrompter.h"
#include "platform/widgets/TabRoom.h"
#include "statistics/ActivityStatistics.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tarnwell {

namespace {

constexpr int kButtonGap = 5;

// Tab indices are compared with Page values from DayOfWeek to SpamDeleted, so this order, the page
// array in the constructor and that enum must agree.
const char *const kPageCaptions[] = {
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Day of week"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Hour of day"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Day by day"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "% Deleted"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Top 10 Spam Domains"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Top 10 Spammers"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Email traffic"),
    QT_TRANSLATE_NOOP("tarnwell::ActivityChartWindow", "Spam Deleted")};

// The wait cursor for one piece of work.
class WaitCursor
{
public:
    // The override cursor is restored on every exit from the scope, early returns included.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

QChartView *plainChartView()
{
    auto *view = new QChartView(new QChart);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QTableView *tableView(const QString &name)
{
    auto *view = new QTableView;
    view->setObjectName(name);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->horizontalHeader()->setSectionsClickable(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    // A section of -1 shows no column as sorted.
    view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Rows are the font's height plus 6 pixels.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->verticalHeader()->hide();
    // Arrows move between cells; Tab leaves the table.
    view->setTabKeyNavigation(false);
    return view;
}

} // namespace

ActivityChartWindow::ActivityChartWindow(const RegionalFormats &formats, UserPrompter &prompter, const QDateTime &now,
                                         QWidget *parent)
    : QDialog(parent), m_formats(formats), m_prompter(prompter), m_now(now)
{
    setObjectName(QStringLiteral("ActivityChartWindow"));
    setWindowTitle(tr("Chart of Activity"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);

    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = m_title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    m_title->setFont(big);
    m_title->setAlignment(Qt::AlignCenter);

    m_weekdays = new ZoomChartView(new QChart);
    m_halfHours = new LineChartPage;
    m_days = new LineChartPage;
    m_pie = plainChartView();
    m_domains = new ZoomChartView(new QChart);
    m_senders = new ZoomChartView(new QChart);
    m_traffic = tableView(QStringLiteral("gridTraffic"));
    m_deleted = tableView(QStringLiteral("gridDeleted"));
    m_pages = new QTabWidget;
    QWidget *pages[] = {m_weekdays, m_halfHours, m_days, m_pie, m_domains, m_senders, m_traffic, m_deleted};
    // Eight pages, one caption each from kPageCaptions, in the same order.
    for (int i = 0; i < 8; ++i)
        m_pages->addTab(pages[i], tr(kPageCaptions[i]));
    connect(m_pages, &QTabWidget::currentChanged, this, &ActivityChartWindow::pageChanged);
    m_pages->setAccessibleName(windowTitle());
    // This is called before any data is loaded so that every page has an accessible name from the
    // start.
    describeCharts();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_title);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildBottomBar());
    // Wide enough for every page tab.
    resize(roomForTabs(QSize(900, 600), *m_pages, 0));
    m_hintPanel = buildHintPanel();
    // The range dialog is created once, parented to the window, and run modally from
    // btDateRangeClick.
    m_rangeDialog = new DateRangeDialog(m_formats, m_now.date(), this);
}

ActivityChartWindow::~ActivityChartWindow() = default;

QWidget *ActivityChartWindow::buildBottomBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    // The right-hand buttons keep 5 pixels to each other and to the window's edge.
    row->setContentsMargins(kButtonGap, kButtonGap, kButtonGap, kButtonGap);
    row->setSpacing(kButtonGap);
    auto *select = new QLabel(tr("&Select :"));
    m_mailbox = new QComboBox;
    m_mailbox->setObjectName(QStringLiteral("cbMailbox"));
    m_mailbox->setMinimumContentsLength(16);
    select->setBuddy(m_mailbox);
    auto button = [](const char *name, const QString &caption, const QString &hint) {
        auto *b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // Without auto-default, Enter in the dialog does not press whichever button has focus.
        b->setAutoDefault(false);
        return b;
    };
    m_redraw =
        button("btRedraw", tr("Redraw"), tr("Click here after changing the mailbox to view"));
    m_dateRange = button("btDateRange", tr("Date Range"), tr("Choose the dates to show"));
    m_saveImage =
        button("btSaveImage", tr("Save &image..."), tr("Save this chart as PNG or SVG"));
    m_export = button("btExport", tr("&Export CSV..."),
                      tr("Save this table as comma-separated values"));
    m_hints = button("btHints", tr("Hints"), tr("Hints on graph scroll/zoom"));
    m_print = button("btPrint", tr("Print"), tr("Print this page"));
    m_close = button("btClose", tr("Close"), tr("Return to Tarnwell"));
    // The list is typed explicitly because it mixes a label, a combo box and buttons. The second
    // list holds only buttons and is deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{select, m_mailbox, m_redraw, m_dateRange})
        row->addWidget(w);
    row->addStretch(1);
    for (QWidget *w : {m_saveImage, m_export, m_hints, m_print, m_close})
        row->addWidget(w);

    connect(m_redraw, &QPushButton::clicked, this, &ActivityChartWindow::btRedrawClick);
    connect(m_dateRange, &QPushButton::clicked, this, &ActivityChartWindow::btDateRangeClick);
    connect(m_hints, &QPushButton::clicked, this, &ActivityChartWindow::btHintsClick);
    connect(m_print, &QPushButton::clicked, this, &ActivityChartWindow::btPrintClick);
    connect(m_saveImage, &QPushButton::clicked, this, &ActivityChartWindow::btSaveImageClick);
    connect(m_export, &QPushButton::clicked, this, &ActivityChartWindow::btExportClick);
    // Escape closes the dialog through reject().
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

QFrame *ActivityChartWindow::buildHintPanel()
{
    // The panel is a child of the window but outside the layout, so it floats over the pages;
    // placeHintPanel centres it.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlHints"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(panel);
    auto *heading = new QLabel(tr("Graph Zoom/Navigation Hints"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (const char *line : {QT_TR_NOOP("Left click and drag mouse from upper left to lower right to zoom"),
                             QT_TR_NOOP("Right click and drag mouse to move graph"),
                             QT_TR_NOOP("Left click and drag mouse from lower right to upper left to reset")})
        layout->addWidget(new QLabel(tr(line)));
    auto *ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btHintsOK"));
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, panel, &QWidget::hide);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    panel->adjustSize();
    panel->hide();
    return panel;
}

bool ActivityChartWindow::readInLogFile(const QString &path, QProgressBar *bar)
{
    // The old statistics are dropped first, so any failure below leaves none, and the mailbox list
    // holds only the all-mailboxes entry.
    m_stats.reset();
    m_mailbox->clear();
    // This uses the same translation context as the QT_TRANSLATE_NOOP on kAllMailboxes.
    m_mailbox->addItem(QCoreApplication::translate("tarnwell::ActivityStatistics", ActivityStatistics::kAllMailboxes));
    if (!QFileInfo::exists(path) || QFileInfo(path).isDir()) {
        m_prompter.error(tr(kNoLog));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompter.error(tr(kCannotOpen));
        return false;
    }
    // The size is read once to scale the progress callback, and the file is closed again because
    // the parser opens the path itself.
    const qint64 size = file.size();
    file.close();
    // The bar counts in thousandths, so a file of any size fits its range.
    if (bar) {
        bar->setRange(0, 1000);
        bar->setValue(0);
        bar->show();
    }
    // Lines that lack a time get the long form of now's time, which EntryDates::convertTime reads
    // back with the long time format.
    const LogParser parser([this] { return m_formats.longTime(m_now.time()); });
    auto entries = parser.readFile(path, [bar, size](qsizetype done) {
        if (!bar || size <= 0)
            return;
        // 262144 bytes done of 1048576 gives 250 thousandths. The value is capped at 1000.
        bar->setValue(int(std::min<qint64>(1000, done * 1000 / size)));
        // Let the bar be drawn, but take no input meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (bar)
        bar->hide();
    // An empty result from the parser is reported as a file that could not be opened.
    if (!entries) {
        m_prompter.error(tr(kCannotOpen));
        return false;
    }
    m_stats = std::make_unique<ActivityStatistics>(std::move(*entries), m_formats, m_now);
    m_mailbox->clear();
    m_mailbox->addItems(m_stats->mailboxList());
    m_mailbox->setCurrentIndex(0);
    // Both models are parented to the window and reference the new statistics object.
    m_trafficModel = new ActivityTableModel(*m_stats, ActivityTable::Traffic, this);
    m_deletedModel = new ActivityTableModel(*m_stats, ActivityTable::Deleted, this);
    for (auto [view, model] : {std::pair{m_traffic, m_trafficModel}, std::pair{m_deleted, m_deletedModel}}) {
        QAbstractItemModel *old = view->model();
        view->setModel(model);
        // The previous log's model is deleted only after the view has been switched to the new
        // one.
        delete old;
        const QList<TableColumn> &columns = tableColumns(model->table());
        for (int c = 0; c < columns.size(); ++c)
            view->setColumnWidth(c, columns.at(c).width);
        // Clicking a heading sorts the new model; the connection goes away with the model.
        connect(view->horizontalHeader(), &QHeaderView::sortIndicatorChanged, model, &ActivityTableModel::sort);
    }
    return true;
}

void ActivityChartWindow::fillInGrids()
{
    if (!m_stats)
        return;
    m_stats->fillInGrids();
    for (QTableView *view : {m_traffic, m_deleted}) {
        // The rows are rebuilt from the new filtered lists, so no column is shown as sorted and
        // old selections are dropped.
        view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        view->clearSelection();
    }
    m_trafficModel->reload();
    m_deletedModel->reload();
}

void ActivityChartWindow::PlotReadings()
{
    if (!m_stats)
        return;
    m_stats->PlotReadings();
    drawCharts();
}

void ActivityChartWindow::drawCharts()
{
    // These are the five axis charts; the pie is drawn separately by drawPie.
    QChart *const charts[] = {m_weekdays->chart(), m_halfHours->chart(), m_days->chart(), m_domains->chart(),
                              m_senders->chart()};
    // The background is set before the fill, and dressChart runs after it, once the series and
    // axes exist.
    for (QChart *chart : charts)
        setChartBackground(*chart, palette());
    const ActivityCharts &figures = m_stats->charts();
    fillWeekdayChart(*m_weekdays->chart(), figures, m_formats);
    fillHalfHourChart(*m_halfHours->chart(), figures, m_formats);
    fillDayByDayChart(*m_days->chart(), figures);
    fillTopTenChart(*m_domains->chart(), figures.topDomains, chart_colours::kDomains);
    fillTopTenChart(*m_senders->chart(), figures.topSenders, chart_colours::kSenders);
    for (QChart *chart : charts)
        dressChart(*chart, palette());
    // The two line pages re-apply their own controls to the series they just received.
    m_halfHours->applyControls();
    m_days->applyControls();
    // The accessible descriptions are refreshed from the new figures.
    describeCharts();
}

void ActivityChartWindow::RecomputePie()
{
    if (!m_stats)
        return;
    m_stats->RecomputePie();
    drawPie();
}

void ActivityChartWindow::drawPie()
{
    setChartBackground(*m_pie->chart(), palette());
    fillPieChart(*m_pie->chart(), m_stats->pie());
    dressChart(*m_pie->chart(), palette());
    describeCharts();
}

void ActivityChartWindow::describeCharts()
{
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        // Line pages wrap their chart view, so it is looked for among their children.
        auto *view = qobject_cast<QChartView *>(page);
        if (!view)
            view = page->findChild<QChartView *>();
        (view ? view : page)->setAccessibleName(m_pages->tabText(i));
        if (view)
            view->setAccessibleDescription(chartSummary(*view->chart()));
    }
}

void ActivityChartWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A theme changed on the desktop: the charts are drawn again in its colours.
    if (event->type() == QEvent::PaletteChange && m_stats) {
        drawCharts();
        drawPie();
    }
}

void ActivityChartWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore by the window system, keeps the current page. Only a
    // show made by the application resets it.
    if (event->spontaneous())
        return;
    // setCurrentIndex does not signal when the index is already DayOfWeek, so pageChanged is
    // called directly below to set the buttons.
    m_pages->setCurrentIndex(DayOfWeek);
    setTitle();
    pageChanged();
}

void ActivityChartWindow::setTitle()
{
    if (m_stats)
        m_title->setText(m_stats->title());
}

void ActivityChartWindow::btRedrawClick()
{
    if (!m_stats)
        return;
    const WaitCursor wait;
    // The pie is computed from the tables, so fillInGrids must run before RecomputePie.
    m_stats->chooseMailbox(m_mailbox->currentIndex());
    setTitle();
    fillInGrids();
    RecomputePie();
    PlotReadings();
}

void ActivityChartWindow::btDateRangeClick()
{
    if (!m_stats)
        return;
    // The dialog opens on the range currently in use.
    m_rangeDialog->setRange(m_stats->range());
    if (m_rangeDialog->exec() != QDialog::Accepted)
        return;
    m_stats->setRange(m_rangeDialog->range());
    // Redrawing also picks up the mailbox currently shown in the combo box.
    btRedrawClick();
}

void ActivityChartWindow::btHintsClick()
{
    placeHintPanel();
    m_hintPanel->show();
    m_hintPanel->raise();
}

void ActivityChartWindow::placeHintPanel()
{
    m_hintPanel->adjustSize();
    // The panel is centred on the window, and resizeEvent calls this again so it stays centred.
    m_hintPanel->move((width() - m_hintPanel->width()) / 2, (height() - m_hintPanel->height()) / 2);
}

void ActivityChartWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeHintPanel();
}

void ActivityChartWindow::pageChanged()
{
    const int page = m_pages->currentIndex();
    // Table pages can be exported as CSV and chart pages saved as an image, never both.
    const bool table = page == EmailTraffic || page == SpamDeleted;
    m_saveImage->setEnabled(!table);
    m_export->setEnabled(table);
}

QChartView *ActivityChartWindow::chartViewOf(Page page) const
{
    switch (page) {
    case DayOfWeek:
        return m_weekdays;
    case HourOfDay:
        return m_halfHours->view();
    case DayByDay:
        return m_days->view();
    case PercentDeleted:
        return m_pie;
    case TopDomains:
        return m_domains;
    case TopSpammers:
        return m_senders;
    case EmailTraffic:
    case SpamDeleted:
        break;
    }
    return nullptr;
}

QChart *ActivityChartWindow::chartOf(Page page) const
{
    QChartView *view = chartViewOf(page);
    return view ? view->chart() : nullptr;
}

LineChartPage *ActivityChartWindow::linePage(Page page) const
{
    return page == HourOfDay ? m_halfHours : page == DayByDay ? m_days : nullptr;
}

QTableView *ActivityChartWindow::tableOf(ActivityTable table) const
{
    return table == ActivityTable::Traffic ? m_traffic : m_deleted;
}

ActivityTableModel *ActivityChartWindow::modelOf(ActivityTable table) const
{
    return table == ActivityTable::Traffic ? m_trafficModel : m_deletedModel;
}

bool ActivityChartWindow::printTablePage(ActivityTable table, QPagedPaintDevice &device) const
{
    const ActivityTableModel *model = modelOf(table);
    if (!model)
        return false;
    QList<int> widths;
    // The widths are taken from the screen columns, so the print follows any resizing the user has
    // done.
    for (int c = 0; c < model->columnCount(); ++c)
        widths.append(tableOf(table)->columnWidth(c));
    // The print is stamped with the moment of printing, not with the now used for the statistics.
    const QDateTime when = QDateTime::currentDateTime();
    return printTable(device, *model, widths, tablePrintTitle(table), m_formats.shortDate(when.date()),
                      m_formats.shortTime(when.time()));
}

void ActivityChartWindow::renderChartPage(Page page, QPagedPaintDevice &device) const
{
    QChartView *view = chartViewOf(page);
    if (!view)
        return;
    // The orientation is set before the painter starts on the device.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect target = painter.viewport();
    // The chart as on the screen, scaled to the page with its proportions kept.
    QSize size = view->size();
    // A view of 800×500 on a 1100×800 page scales by the smaller ratio, 1.375, to about 1100×687.
    size.scale(target.size(), Qt::KeepAspectRatio);
    // Kept as a local so that it lives until the render below has finished.
    const PaperColours paper(*view->chart(), palette());
    view->render(&painter, QRectF(target.topLeft(), size), view->rect());
}

void ActivityChartWindow::btPrintClick()
{
    const int page = m_pages->currentIndex();
    if (page == EmailTraffic || page == SpamDeleted) {
        const ActivityTable table = page == EmailTraffic ? ActivityTable::Traffic : ActivityTable::Deleted;
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        // An error is reported only when the user accepted the dialog and printing then failed.
        if (dialog.exec() == QDialog::Accepted && !printTablePage(table, printer))
            m_prompter.error(tr("Could not print the table."));
        return;
    }
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Tarnwell"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, page](QPrinter *p) { renderChartPage(Page(page), *p); });
    preview.exec();
}

bool ActivityChartWindow::saveChartImage(Page page, const QString &path) const
{
    QChartView *view = chartViewOf(page);
    if (!view)
        return false;
    bool written = false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(view->size());
        svg.setViewBox(view->rect());
        svg.setTitle(windowTitle());
        QPainter painter;
        if (painter.begin(&svg)) {
            view->render(&painter);
            // The SVG is written when the painter ends, and an empty file counts as a failure.
            written = painter.end() && QFileInfo(path).size() > 0;
        }
    } else {
        // Anything that is not .svg is saved as PNG from a grab of the view as it appears on the
        // screen.
        written = view->grab().save(path, "PNG");
    }
    if (!written)
        m_prompter.error(tr("Could not write the image file \"%1\".").arg(path));
    return written;
}

bool ActivityChartWindow::exportTable(ActivityTable table, const QString &path) const
{
    if (!m_stats)
        return false;
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, and the chain stops at the first step that
    // fails.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(tableCsv(*m_stats, table)) >= 0 && file.commit();
    if (!written)
        m_prompter.error(tr("Could not write the file \"%1\".").arg(path));
    return written;
}

void ActivityChartWindow::btSaveImageClick()
{
    const int page = m_pages->currentIndex();
    // Table pages have no chart view, so there is nothing to save.
    if (!chartViewOf(Page(page)))
        return;
    QString path = m_prompter.saveFileName(tr("Save chart as image"), QString(),
                                           tr("PNG image (*.png);;SVG drawing (*.svg)"));
    if (path.isEmpty())
        return;
    // A name with neither extension gets .png added: "chart" becomes "chart.png", and
    // "chart.svg.bak" becomes "chart.svg.bak.png".
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    saveChartImage(Page(page), path);
}

void ActivityChartWindow::btExportClick()
{
    const int page = m_pages->currentIndex();
    // On chart pages the button is disabled by pageChanged, and this check repeats that rule.
    if (page != EmailTraffic && page != SpamDeleted)
        return;
    QString path = m_prompter.saveFileName(tr("Export table as CSV"), QString(),
                                           tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    exportTable(page == EmailTraffic ? ActivityTable::Traffic : ActivityTable::Deleted, path);
}

} // namespace tarnwell
