/*
 * Drives the activity chart window, its tables, the date range dialog and the statistics command
 * through their Qt widgets, and checks what they draw and hold. A fixed six-entry log and a fixed
 * current time feed openWindow, which reads the log and runs the fill, plot and pie steps in that
 * order before each test looks at pages. Helpers flatten charts into named value lists and axis
 * labels, and tables into pipe-joined rows, so gmock matchers can compare them. Dialogs that run
 * modally are driven by zero-delay timers that fire inside their event loops.
 */
#include "StatisticsLog.h"

#include "support/Looks.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/TempHome.h"

#include "platform/SettingsStore.h"
#include "platform/widgets/ReadableColour.h"
#include "statistics/ActivityStatistics.h"
#include "statistics/widgets/ActivityChartPages.h"
#include "statistics/widgets/ActivityChartWindow.h"
#include "statistics/widgets/ActivityTableModel.h"
#include "statistics/widgets/ChartPalette.h"
#include "statistics/widgets/DateRangeDialog.h"
#include "statistics/widgets/LineChartPage.h"
#include "statistics/widgets/StatisticsCommand.h"
#include "statistics/widgets/ZoomChartView.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPdfWriter>
#include <QPieSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixed now for every window; the default date range ends on its date, hence titles reading
// thru 1/31/2001.
const QDateTime kNow(QDate(2001, 1, 31), QTime(12, 0));

// What one page draws: each series' name and values, in order.
struct Drawn
{
    QString name;
    QList<double> values;
    // Defaulted equality compares names and values element by element, so a series missing a point
    // differs from one holding a zero there.
    friend bool operator==(const Drawn &, const Drawn &) = default;
    // gmock prints a mismatching entry through this as name: v1 v2 …
    friend void PrintTo(const Drawn &d, std::ostream *os)
    {
        *os << d.name.toStdString() << ":";
        for (double v : d.values)
            *os << ' ' << v;
    }
};

// Flattens a chart in series order: each bar set of a bar series becomes one entry, a line series
// gives its y values with x dropped, and a pie gives one entry per slice holding its single value;
// other series kinds are skipped.
QList<Drawn> drawn(QChart *chart)
{
    QList<Drawn> result;
    for (QAbstractSeries *series : chart->series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                Drawn d{set->label(), {}};
                for (int i = 0; i < set->count(); ++i)
                    d.values.append(set->at(i));
                result.append(d);
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            Drawn d{line->name(), {}};
            for (const QPointF &p : line->points())
                d.values.append(p.y());
            result.append(d);
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            for (QPieSlice *slice : pie->slices())
                result.append({slice->label(), {slice->value()}});
        }
    }
    return result;
}

// Returns the labels of the first category axis in that orientation, whether bar categories or
// range-category labels, or an empty list when there is none.
QStringList categories(QChart *chart, Qt::Orientation orientation)
{
    for (QAbstractAxis *axis : chart->axes(orientation)) {
        if (auto *c = qobject_cast<QBarCategoryAxis *>(axis))
            return c->categories();
        if (auto *c = qobject_cast<QCategoryAxis *>(axis))
            return c->categoriesLabels();
    }
    return {};
}

// Cells of a row are joined with '|', so an all-blank row of five columns reads as four bars and
// one of seven as six.
QStringList rowsOf(const ActivityTableModel &model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells.append(model.cellText(r, c));
        rows.append(cells.join('|'));
    }
    return rows;
}

// 1/7/2001 is a Sunday.
const QByteArray kLog = checkLine(3, "alice", "Sun 1/7/2001 8:05 AM", "pop.a") +
                        deletionRecord("Sun 1/7/2001 8:06 AM", "alice", "seller@spam.example", "pop.a", 900) +
                        deletionRecord("Sun 1/7/2001 8:45 AM", "alice", "seller@spam.example", "pop.a", 10000) +
                        checkLine(0, "Bob", "Mon 1/8/2001 9:01 PM", "pop.b") +
                        deletionRecord("Mon 1/8/2001 9:02 PM", "BOB", "x@other.example", "pop.b", 35) +
                        checkLine(2, "alice", "Sat 1/13/2001 11:59 PM", "pop.a");

// Fixture whose home folder receives the log; the US English formats and the recording prompter
// are shared by the windows it opens.
class StatisticsWindowTest : public HomeTest
{
protected:
    const RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    RecordingPrompter prompter;

    // Writes the log into the home folder, builds a window at kNow and runs read, fill, plot and
    // pie in that order; the progress bar only has to outlive the read. A failed read is an
    // expectation, not a stop, so the window is returned either way.
    std::unique_ptr<ActivityChartWindow> openWindow(const QByteArray &log)
    {
        home.write("log.txt", log);
        auto window = std::make_unique<ActivityChartWindow>(formats, prompter, kNow);
        QProgressBar bar;
        EXPECT_TRUE(window->readInLogFile(home.file("log.txt"), &bar));
        window->fillInGrids();
        window->PlotReadings();
        window->RecomputePie();
        window->show();
        return window;
    }
};

TEST_F(StatisticsWindowTest, EveryPageAfterOK)
{
    auto window = openWindow(kLog);
    QTabWidget *pages = window->pages();
    ASSERT_EQ(pages->count(), 8);
    QStringList captions;
    for (int i = 0; i < 8; ++i)
        captions.append(pages->tabText(i));
    EXPECT_THAT(captions, ElementsAre("Day of week", "Hour of day", "Day by day", "% Deleted", "Top 10 Spam Domains",
                                      "Top 10 Spammers", "Email traffic", "Spam Deleted"));
    EXPECT_EQ(pages->currentIndex(), ActivityChartWindow::DayOfWeek);
    EXPECT_EQ(window->windowTitle(), "Chart of Activity");
    // The default range runs from 1/1/1998 to the date of kNow.
    EXPECT_EQ(window->titleLabel()->text(), "All mailboxes from 1/1/1998 thru 1/31/2001");
    // Three entries: All mailboxes, alice and Bob; the deletion filed under BOB adds no entry of
    // its own.
    EXPECT_EQ(window->cbMailbox()->count(), 3);
    EXPECT_EQ(window->cbMailbox()->itemText(0), "All mailboxes");
    EXPECT_EQ(window->cbMailbox()->itemText(2), "Bob");

    // Sunday 1/7 holds the check with 3 found and two deletions, Monday 1/8 Bob's check with 0
    // found and the BOB deletion, and Saturday 1/13 the last check with 2 found.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayOfWeek)),
                ElementsAre(Drawn{"Number Found", {3, 0, 0, 0, 0, 0, 2}},
                            Drawn{"Number Deleted", {2, 1, 0, 0, 0, 0, 0}},
                            Drawn{"E-mail Check", {1, 1, 0, 0, 0, 0, 1}}));
    EXPECT_THAT(categories(window->chartOf(ActivityChartWindow::DayOfWeek), Qt::Horizontal),
                ElementsAre("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"));

    const QList<Drawn> hours = drawn(window->chartOf(ActivityChartWindow::HourOfDay));
    ASSERT_EQ(hours.size(), 3);
    // Half-hour slots: 8:05 and 8:06 AM fall in slot 8 × 2 = 16, 8:45 AM in 17, 9:01 and 9:02 PM
    // in 21 × 2 = 42, and 11:59 PM in 23 × 2 + 1 = 47.
    QList<double> found(48, 0), deleted(48, 0), checks(48, 0);
    found[16] = 3, found[47] = 2;
    deleted[16] = 1, deleted[17] = 1, deleted[42] = 1;
    checks[16] = 1, checks[42] = 1, checks[47] = 1;
    EXPECT_EQ(hours.at(0), (Drawn{"Number Found", found}));
    EXPECT_EQ(hours.at(1), (Drawn{"Number Deleted", deleted}));
    EXPECT_EQ(hours.at(2), (Drawn{"E-mail Check", checks}));
    const QStringList halfHourLabels = categories(window->chartOf(ActivityChartWindow::HourOfDay), Qt::Horizontal);
    ASSERT_EQ(halfHourLabels.size(), 48);
    EXPECT_EQ(halfHourLabels.at(0), "12:00 AM");
    // Slot 27 is 13:30, labelled in 12-hour form.
    EXPECT_EQ(halfHourLabels.at(27), "1:30 PM");

    // 1/8 found nothing: a check point, no found point.
    EXPECT_THAT(
        drawn(window->chartOf(ActivityChartWindow::DayByDay)),
        ElementsAre(Drawn{"Number Found", {3, 2}}, Drawn{"Number Deleted", {2, 1}}, Drawn{"E-mail Check", {1, 1, 1}}));
    // Five found in all and three deleted: normal mail is 5 − 3 = 2, which is 40 %, and spam 3 is
    // 60 %; the percentages are part of the slice labels.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::PercentDeleted)),
                ElementsAre(Drawn{"Normal E-mail 40 %", {2}}, Drawn{"Spam Deleted 60 %", {3}}));
    // Categories run upwards: the top bar is the last.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::TopDomains)), ElementsAre(Drawn{"", {1, 2}}));
    // Ascending by count: other.example has 1 deletion and spam.example 2, so the busiest domain
    // is the last category.
    EXPECT_THAT(categories(window->chartOf(ActivityChartWindow::TopDomains), Qt::Vertical),
                ElementsAre("other.example", "spam.example"));
    EXPECT_THAT(categories(window->chartOf(ActivityChartWindow::TopSpammers), Qt::Vertical),
                ElementsAre("x@other.example", "seller@spam.example"));
    // The single bar set has an empty label, and no legend is shown for it.
    EXPECT_FALSE(window->chartOf(ActivityChartWindow::TopSpammers)->legend()->isVisible());

    // Traffic rows hold date, time, server, mailbox and found count, in log order.
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Traffic)),
                ElementsAre("1/7/2001|8:05 AM|pop.a|alice|3", "1/8/2001|9:01 PM|pop.b|Bob|0",
                            "1/13/2001|11:59 PM|pop.a|alice|2"));
    // Deleted rows add size, sender and the sender's domain, the part after the @.
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Deleted)),
                ElementsAre("1/7/2001|8:06 AM|pop.a|alice|900|seller@spam.example|spam.example",
                            "1/7/2001|8:45 AM|pop.a|alice|10000|seller@spam.example|spam.example",
                            "1/8/2001|9:02 PM|pop.b|BOB|35|x@other.example|other.example"));
}

// The colours of every series of a chart, in order.
QList<QColor> seriesColours(QChart *chart)
{
    QList<QColor> colours;
    for (QAbstractSeries *series : chart->series()) {
        // Walks the series the same way drawn does, so colours line up with its entries.
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets())
                colours.append(set->color());
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            colours.append(line->color());
        } else if (auto *pie = qobject_cast<QPieSeries *>(series)) {
            for (QPieSlice *slice : pie->slices())
                colours.append(slice->color());
        }
    }
    return colours;
}

TEST_F(StatisticsWindowTest, ChartsTakeTheDesktopsPaletteAndStayReadableInADarkOne)
{
    // Saved so the application palette can be put back at the end for the tests that follow.
    const QPalette saved = QApplication::palette();
    auto window = openWindow(kLog);
    const ActivityChartWindow::Page charts[] = {ActivityChartWindow::DayOfWeek,   ActivityChartWindow::HourOfDay,
                                                ActivityChartWindow::DayByDay,    ActivityChartWindow::PercentDeleted,
                                                ActivityChartWindow::TopDomains,  ActivityChartWindow::TopSpammers};

    const QPalette dark = paletteFor(Shade::Dark);
    // After the switch each chart must take the dark Base colour and keep its data: series need a
    // contrast ratio of at least 3 to the background, and axis, legend and slice label text at
    // least 4.5.
    usePalette(dark);
    const QColor background = dark.color(QPalette::Base);
    for (ActivityChartWindow::Page page : charts) {
        SCOPED_TRACE(window->pages()->tabText(page).toStdString());
        QChart *chart = window->chartOf(page);
        EXPECT_EQ(chart->backgroundBrush().color(), background);
        EXPECT_FALSE(drawn(chart).isEmpty()) << "drawn again, not emptied";
        for (const QColor &colour : seriesColours(chart))
            EXPECT_GE(contrastRatio(colour, background), 3.0) << colour.name().toStdString();
        for (QAbstractAxis *axis : chart->axes()) {
            EXPECT_GE(contrastRatio(axis->labelsColor(), background), 4.5);
            EXPECT_GE(contrastRatio(axis->titleBrush().color(), background), 4.5);
        }
        // A hidden legend draws no text, so its colour is checked only when it is shown.
        if (chart->legend()->isVisible()) {
            EXPECT_GE(contrastRatio(chart->legend()->labelColor(), background), 4.5);
        }
        for (QAbstractSeries *series : chart->series()) {
            if (auto *pie = qobject_cast<QPieSeries *>(series)) {
                for (QPieSlice *slice : pie->slices())
                    EXPECT_GE(contrastRatio(slice->labelColor(), background), 4.5);
            }
        }
    }
    // The values match those drawn before the switch, so the palette change recoloured without
    // losing data.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayOfWeek)),
                ElementsAre(Drawn{"Number Found", {3, 0, 0, 0, 0, 0, 2}},
                            Drawn{"Number Deleted", {2, 1, 0, 0, 0, 0, 0}},
                            Drawn{"E-mail Check", {1, 1, 0, 0, 0, 0, 1}}));

    // Back on a light palette the colours are the described ones again.
    usePalette(paletteFor(Shade::Light));
    // On the hour page the found series takes kFoundLine rather than kFound.
    EXPECT_THAT(seriesColours(window->chartOf(ActivityChartWindow::DayOfWeek)),
                ElementsAre(chart_colours::kFound, chart_colours::kDeleted, chart_colours::kChecks));
    EXPECT_THAT(seriesColours(window->chartOf(ActivityChartWindow::HourOfDay)),
                ElementsAre(chart_colours::kFoundLine, chart_colours::kDeleted, chart_colours::kChecks));
    EXPECT_THAT(seriesColours(window->chartOf(ActivityChartWindow::TopSpammers)), ElementsAre(chart_colours::kSenders));
    EXPECT_THAT(seriesColours(window->chartOf(ActivityChartWindow::PercentDeleted)),
                ElementsAre(chart_colours::kFound, chart_colours::kDeleted));
    usePalette(saved);
}

TEST_F(StatisticsWindowTest, AChartShownDarkWearsPaperColoursWhilePrintedOnly)
{
    const QPalette saved = QApplication::palette();
    auto window = openWindow(kLog);
    QChart *chart = window->chartOf(ActivityChartWindow::DayOfWeek);
    // Each shade is tried in turn, and SCOPED_TRACE names it in any failure.
    for (Shade shade : kShades) {
        SCOPED_TRACE(shadeName(shade).toStdString());
        const QPalette shown = paletteFor(shade);
        usePalette(shown);
        {
            // While this object lives the chart has a white background and text readable on white;
            // once the block ends, background and legend text are back to the shown palette's Base
            // and Text.
            const PaperColours paper(*chart, window->palette());
            EXPECT_EQ(chart->backgroundBrush().color(), QColor(Qt::white));
            for (QAbstractAxis *axis : chart->axes())
                EXPECT_GE(contrastRatio(axis->labelsColor(), Qt::white), 4.5);
            EXPECT_GE(contrastRatio(chart->legend()->labelColor(), Qt::white), 4.5);
        }
        EXPECT_EQ(chart->backgroundBrush().color(), shown.color(QPalette::Base)) << "as shown again";
        EXPECT_EQ(chart->legend()->labelColor(), shown.color(QPalette::Text));
    }
    usePalette(saved);
}

TEST_F(StatisticsWindowTest, RedrawWithAnotherMailboxAndThenADateRange)
{
    auto window = openWindow(kLog);
    // Choosing alone changes nothing until Redraw.
    window->cbMailbox()->setCurrentIndex(2);
    EXPECT_EQ(window->titleLabel()->text(), "All mailboxes from 1/1/1998 thru 1/31/2001");
    window->btRedraw()->click();
    // Bob's only check found 0 and his only deletion, filed as BOB, fell on a Monday, so found
    // stays zero and the other two series hold one Monday each; the upper-case mailbox still
    // counts for Bob.
    EXPECT_EQ(window->titleLabel()->text(), "Bob from 1/1/1998 thru 1/31/2001");
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayOfWeek)),
                ElementsAre(Drawn{"Number Found", {0, 0, 0, 0, 0, 0, 0}},
                            Drawn{"Number Deleted", {0, 1, 0, 0, 0, 0, 0}},
                            Drawn{"E-mail Check", {0, 1, 0, 0, 0, 0, 0}}));
    // No found point is drawn for a day that found nothing, so the found line is empty.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayByDay)),
                ElementsAre(Drawn{"Number Found", {}}, Drawn{"Number Deleted", {1}}, Drawn{"E-mail Check", {1}}));
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Deleted)),
                ElementsAre("1/8/2001|9:02 PM|pop.b|BOB|35|x@other.example|other.example"));

    // The date range dialog: from 1/9/2001 on, all mailboxes.
    window->cbMailbox()->setCurrentIndex(0);
    // The timer fires inside the modal loop started by the Date Range button: it checks that the
    // dialog opens on the current range, moves the start to 1/9/2001 and accepts.
    QTimer::singleShot(0, [&] {
        DateRangeDialog *dialog = window->dateRangeDialog();
        EXPECT_EQ(dialog->edStart()->date(), QDate(1998, 1, 1));
        EXPECT_EQ(dialog->edEnd()->date(), QDate(2001, 1, 31));
        dialog->edStart()->setDate(QDate(2001, 1, 9));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    // The click returns after the dialog has been accepted and the window redrawn.
    window->btDateRange()->click();
    EXPECT_EQ(window->titleLabel()->text(), "All mailboxes from 1/9/2001 thru 1/31/2001");
    // From 1/9 only the 1/13 check remains, with 2 found and no deletions.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayByDay)),
                ElementsAre(Drawn{"Number Found", {2}}, Drawn{"Number Deleted", {}}, Drawn{"E-mail Check", {1}}));
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::TopSpammers)), ElementsAre(Drawn{"", {}}));
    // No deletion passed: one empty row, in every column, though the last redraw had some.
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Deleted)), ElementsAre("||||||"));
    // 2 found and 0 deleted: normal mail is 2 of 2, 100 %, spam 0 %.
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::PercentDeleted)),
                ElementsAre(Drawn{"Normal E-mail 100 %", {2}}, Drawn{"Spam Deleted 0 %", {0}}));

    // Each redraw fills the same axes again.
    for (auto page : {ActivityChartWindow::DayOfWeek, ActivityChartWindow::HourOfDay, ActivityChartWindow::DayByDay,
                      ActivityChartWindow::TopDomains, ActivityChartWindow::TopSpammers})
        EXPECT_EQ(window->chartOf(page)->axes().size(), 2) << page;

    // Cancel leaves the range as it was.
    QTimer::singleShot(0, [&] { window->dateRangeDialog()->reject(); });
    window->btDateRange()->click();
    EXPECT_EQ(window->titleLabel()->text(), "All mailboxes from 1/9/2001 thru 1/31/2001");
}

TEST_F(StatisticsWindowTest, TheDateRangeDialogComputesItsRangeByChoice)
{
    // The dialog's own today, 3/31/2001, is the date the month and day choices count back from.
    DateRangeDialog dialog(formats, QDate(2001, 3, 31));
    dialog.setRange({QDate(2001, 1, 1), QDate(2001, 2, 1)});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Date Range");
    EXPECT_TRUE(dialog.rbBetween()->isChecked());
    EXPECT_TRUE(dialog.edStart()->isEnabled());
    EXPECT_FALSE(dialog.nMonths()->isEnabled());
    EXPECT_EQ(dialog.nMonths()->value(), 1);
    EXPECT_EQ(dialog.nDays()->maximum(), 365);

    // A start left later than the end takes the end along.
    dialog.edStart()->setDate(QDate(2001, 3, 1));
    // The end follows the start on editingFinished, emitted here as leaving the field would.
    Q_EMIT dialog.edStart()->editingFinished();
    EXPECT_EQ(dialog.edEnd()->date(), QDate(2001, 3, 1));

    // One month back from 3/31/2001 lands on 2/28/2001, because February 2001 has 28 days; the end
    // is today.
    dialog.rbMonths()->click();
    EXPECT_FALSE(dialog.edStart()->isEnabled());
    EXPECT_TRUE(dialog.nMonths()->isEnabled());
    EXPECT_EQ(dialog.range().start, QDate(2001, 2, 28));
    EXPECT_EQ(dialog.range().end, QDate(2001, 3, 31));
    // One day back gives 3/30 to 3/31, and OK accepts with that range.
    dialog.rbDays()->click();
    dialog.nDays()->setValue(1);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.range().start, QDate(2001, 3, 30));
    EXPECT_EQ(dialog.range().end, QDate(2001, 3, 31));
}

TEST_F(StatisticsWindowTest, AnEmptyLogDrawsZerosAndOneEmptyRowPerTable)
{
    // An empty log still gives zero bars for all 7 days and 48 half hours, empty lines, 0 % slices
    // and one blank row per table: five columns in traffic, seven in deleted.
    auto window = openWindow("");
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayOfWeek)),
                ElementsAre(Drawn{"Number Found", QList<double>(7, 0)}, Drawn{"Number Deleted", QList<double>(7, 0)},
                            Drawn{"E-mail Check", QList<double>(7, 0)}));
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::HourOfDay)),
                ElementsAre(Drawn{"Number Found", QList<double>(48, 0)}, Drawn{"Number Deleted", QList<double>(48, 0)},
                            Drawn{"E-mail Check", QList<double>(48, 0)}));
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::DayByDay)),
                ElementsAre(Drawn{"Number Found", {}}, Drawn{"Number Deleted", {}}, Drawn{"E-mail Check", {}}));
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::TopDomains)), ElementsAre(Drawn{"", {}}));
    EXPECT_THAT(drawn(window->chartOf(ActivityChartWindow::PercentDeleted)),
                ElementsAre(Drawn{"Normal E-mail 0 %", {0}}, Drawn{"Spam Deleted 0 %", {0}}));
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Traffic)), ElementsAre("||||"));
    EXPECT_THAT(rowsOf(*window->modelOf(ActivityTable::Deleted)), ElementsAre("||||||"));
}

TEST_F(StatisticsWindowTest, TablesHaveTheirColumnsAndSortByKind)
{
    auto window = openWindow(kLog);
    QTableView *deleted = window->tableOf(ActivityTable::Deleted);
    ActivityTableModel *model = window->modelOf(ActivityTable::Deleted);
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < model->columnCount(); ++c) {
        headings.append(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        widths.append(deleted->columnWidth(c));
    }
    EXPECT_THAT(headings, ElementsAre("Date", "Time", "Server", "Mailbox", "Size", "Sender", "Domain"));
    EXPECT_THAT(widths, ElementsAre(65, 59, 91, 73, 50, 138, 131));
    // Column 4 is Size here and the found count in traffic; both must be right-aligned, compared
    // after masking to the horizontal part of the alignment.
    EXPECT_EQ(model->index(0, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(deleted->selectionBehavior(), QAbstractItemView::SelectRows);
    QTableView *traffic = window->tableOf(ActivityTable::Traffic);
    EXPECT_EQ(traffic->columnWidth(2), 211);
    EXPECT_EQ(window->modelOf(ActivityTable::Traffic)->index(0, 4).data(Qt::TextAlignmentRole).toInt() &
                  Qt::AlignHorizontal_Mask,
              Qt::AlignRight);

    // A click on "Size" sorts as numbers, ascending first; a second click descends.
    auto sizes = [&] {
        QStringList s;
        for (int r = 0; r < model->rowCount(); ++r)
            s.append(model->cellText(r, 4));
        return s;
    };
    // The Spam Deleted page is made current first, so the header being clicked is the one on
    // screen.
    window->pages()->setCurrentIndex(ActivityChartWindow::SpamDeleted);
    QHeaderView *header = deleted->horizontalHeader();
    // The click lands 10 pixels into the Size section and 5 down from the header's top.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(4) + 10, 5));
    // Numeric order: as text, 10000 would sort before 35 and 900.
    EXPECT_THAT(sizes(), ElementsAre("35", "900", "10000"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(4) + 10, 5));
    EXPECT_THAT(sizes(), ElementsAre("10000", "900", "35"));
    // Mailboxes as text regardless of case, dates as dates.
    model->sort(3, Qt::AscendingOrder);
    // Case is ignored: by character codes BOB would come before alice.
    EXPECT_EQ(model->cellText(0, 3), "alice");
    EXPECT_EQ(model->cellText(2, 3), "BOB");
    auto *trafficModel = window->modelOf(ActivityTable::Traffic);
    trafficModel->sort(0, Qt::DescendingOrder);
    // Dates compare as dates: as text, 1/8/2001 would come first when descending.
    EXPECT_EQ(trafficModel->cellText(0, 0), "1/13/2001");
    // A redraw puts the rows back in log order.
    window->btRedraw()->click();
    EXPECT_EQ(trafficModel->cellText(0, 0), "1/7/2001");
    // The redraw restores log order in both models, including the size column sorted above.
    EXPECT_THAT(sizes(), ElementsAre("900", "10000", "35"));
}

TEST_F(StatisticsWindowTest, LinePagesShowAndHideTheirSeriesAndKeepTheirControlsAtTheBottomLeft)
{
    auto window = openWindow(kLog);
    window->resize(900, 600);
    window->pages()->setCurrentIndex(ActivityChartWindow::DayByDay);
    // Lets the resize and page switch lay the page out before geometries are read.
    QApplication::processEvents();
    LineChartPage *page = window->linePage(ActivityChartWindow::DayByDay);
    const QList<QAbstractSeries *> series = page->chart()->series();
    ASSERT_EQ(series.size(), 3);
    // Unchecking Deleted hides the second series and leaves the found series shown.
    page->cbDeleted()->click();
    EXPECT_TRUE(series.at(0)->isVisible());
    EXPECT_FALSE(series.at(1)->isVisible());
    // Hidden stays hidden across a redraw.
    window->btRedraw()->click();
    EXPECT_FALSE(page->chart()->series().at(1)->isVisible());
    EXPECT_TRUE(page->chart()->series().at(2)->isVisible());

    auto *line = qobject_cast<QLineSeries *>(page->chart()->series().at(0));
    // Raising depthBar to its maximum 70 must widen the pen to more than four times its starting
    // width.
    const qreal thin = line->pen().widthF();
    page->depthBar()->setValue(70);
    EXPECT_GT(line->pen().widthF(), thin * 4);
    EXPECT_EQ(page->depthBar()->minimum(), 5);
    EXPECT_EQ(page->depthBar()->maximum(), 70);
    EXPECT_EQ(page->depthBar()->pageStep(), 5);

    for (int width : {900, 640}) {
        window->resize(width, 500);
        QApplication::processEvents();
        const QRect bar = page->depthBar()->geometry();
        EXPECT_EQ(bar.left(), 5);
        // QRect::bottom and right are one less than the edge, hence the + 1 and − 1: the bar sits
        // 5 pixels from the left and 4 from the bottom, with 5-pixel gaps to each checkbox, at
        // both widths.
        EXPECT_EQ(page->view()->height() - bar.bottom() - 1, 4);
        EXPECT_EQ(page->cbFound()->geometry().left(), bar.right() + 1 + 5);
        EXPECT_EQ(page->cbDeleted()->geometry().left(), page->cbFound()->geometry().right() + 1 + 5);
        // The right-hand buttons keep 5 pixels to each other and to the edge.
        const QRect close = window->btClose()->geometry();
        EXPECT_EQ(window->btClose()->parentWidget()->width() - close.right() - 1, 5);
        EXPECT_EQ(close.left() - window->btPrint()->geometry().right() - 1, 5);
    }
}

TEST_F(StatisticsWindowTest, HintsShowInTheMiddleUntilOK)
{
    auto window = openWindow(kLog);
    window->resize(800, 600);
    window->btHints()->click();
    QFrame *panel = window->hintPanel();
    ASSERT_TRUE(panel->isVisible());
    // The panel's centre must lie within 2 pixels of the window's centre.
    EXPECT_NEAR(panel->geometry().center().x(), window->width() / 2, 2);
    EXPECT_NEAR(panel->geometry().center().y(), window->height() / 2, 2);
    QStringList lines;
    for (QLabel *label : panel->findChildren<QLabel *>())
        lines.append(label->text());
    // The heading comes first, then the three hints in this order.
    EXPECT_THAT(lines, ElementsAre("Graph Zoom/Navigation Hints",
                                   "Left click and drag mouse from upper left to lower right to zoom",
                                   "Right click and drag mouse to move graph",
                                   "Left click and drag mouse from lower right to upper left to reset"));
    // The OK button is looked up by its object name btHintsOK.
    panel->findChild<QPushButton *>("btHintsOK")->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(StatisticsWindowTest, DraggingZoomsInResetsAndMoves)
{
    auto window = openWindow(kLog);
    window->resize(900, 600);
    window->pages()->setCurrentIndex(ActivityChartWindow::HourOfDay);
    QApplication::processEvents();
    QChartView *view = window->chartViewOf(ActivityChartWindow::HourOfDay);
    // The hour page's x axis is a category axis over 48 slots, spanning −0.5 to 47.5 when not
    // zoomed.
    auto *x = qobject_cast<QCategoryAxis *>(view->chart()->axes(Qt::Horizontal).first());
    const QRectF plot = view->chart()->plotArea();
    // The drag starts a quarter across the plot, 10 pixels below its top, and ends at its centre:
    // upper left to lower right, so the zoomed x range must lie between 5 and 30.
    const QPoint topLeft = view->mapFromScene(plot.topLeft() + QPointF(plot.width() / 4, 10));
    const QPoint bottomRight = view->mapFromScene(plot.center());
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, topLeft);
    QTest::mouseMove(view->viewport(), bottomRight);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, bottomRight);
    EXPECT_GT(x->min(), 5);
    EXPECT_LT(x->max(), 30);
    // Dragging the other way round resets.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, bottomRight);
    QTest::mouseMove(view->viewport(), topLeft);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, topLeft);
    // Reset restores the full span, half a slot beyond slots 0 and 47.
    EXPECT_DOUBLE_EQ(x->min(), -0.5);
    EXPECT_DOUBLE_EQ(x->max(), 47.5);
    // The right button moves the chart.
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, bottomRight);
    // Dragging 100 pixels left with the right button pans toward later slots, so the minimum rises
    // above 0.
    QTest::mouseMove(view->viewport(), bottomRight + QPoint(-100, 0));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, bottomRight + QPoint(-100, 0));
    EXPECT_GT(x->min(), 0);
}

TEST_F(StatisticsWindowTest, PrintsTablesAndChartsToPdfAndSavesImagesAndCsv)
{
    auto window = openWindow(kLog);
    window->resize(800, 560);
    QApplication::processEvents();
    const QString pdf = home.file("traffic.pdf");
    {
        QPdfWriter writer(pdf);
        ASSERT_TRUE(window->printTablePage(ActivityTable::Traffic, writer));
    }
    // Pages are counted by the "/Type /Page" text followed by a newline in the writer's output;
    // the three-row table fits on one.
    EXPECT_EQ(home.read("traffic.pdf").count("/Type /Page\n"), 1);
    {
        QPdfWriter writer(home.file("chart.pdf"));
        window->renderChartPage(ActivityChartWindow::DayOfWeek, writer);
    }
    // Only a size above 1000 bytes is checked for the chart PDF.
    EXPECT_GT(home.read("chart.pdf").size(), 1000);

    // The PNG is read back as an image, and the SVG is checked for its svg element.
    EXPECT_TRUE(window->saveChartImage(ActivityChartWindow::PercentDeleted, home.file("pie.png")));
    EXPECT_TRUE(QImage(home.file("pie.png")).size().isValid());
    EXPECT_TRUE(window->saveChartImage(ActivityChartWindow::DayOfWeek, home.file("days.svg")));
    EXPECT_TRUE(home.read("days.svg").contains("<svg"));
    EXPECT_TRUE(window->exportTable(ActivityTable::Deleted, home.file("deleted.csv")));
    // The headings row comes first, with CR LF after each line and rows in log order.
    EXPECT_EQ(home.read("deleted.csv"), "Date,Time,Server,Mailbox,Size,Sender,Domain\r\n"
                                        "1/7/2001,8:06 AM,pop.a,alice,900,seller@spam.example,spam.example\r\n"
                                        "1/7/2001,8:45 AM,pop.a,alice,10000,seller@spam.example,spam.example\r\n"
                                        "1/8/2001,9:02 PM,pop.b,BOB,35,x@other.example,other.example\r\n");
    // Successful saves prompt nothing.
    EXPECT_THAT(prompter.texts(), IsEmpty());

    // A file that cannot be written is told.
    EXPECT_FALSE(window->exportTable(ActivityTable::Deleted, home.file("no/such/folder/x.csv")));
    EXPECT_FALSE(window->saveChartImage(ActivityChartWindow::DayOfWeek, home.file("no/such/folder/x.png")));
    // Each failed write prompts once, two in all.
    EXPECT_EQ(prompter.texts().size(), 2);

    // The buttons follow the page.
    window->pages()->setCurrentIndex(ActivityChartWindow::EmailTraffic);
    // Table pages can export but not save an image; chart pages the reverse.
    EXPECT_FALSE(window->btSaveImage()->isEnabled());
    EXPECT_TRUE(window->btExport()->isEnabled());
    window->pages()->setCurrentIndex(ActivityChartWindow::TopSpammers);
    EXPECT_TRUE(window->btSaveImage()->isEnabled());
    EXPECT_FALSE(window->btExport()->isEnabled());
}

TEST_F(StatisticsWindowTest, ALongTablePrintsOnSeveralPages)
{
    QByteArray log;
    // 200 checks on one day make 200 traffic rows, which must need more than two printed pages.
    for (int i = 0; i < 200; ++i)
        log += checkLine(i, "alice", "Sun 1/7/2001 8:05 AM");
    auto window = openWindow(log);
    {
        QPdfWriter writer(home.file("long.pdf"));
        ASSERT_TRUE(window->printTablePage(ActivityTable::Traffic, writer));
    }
    EXPECT_GT(home.read("long.pdf").count("/Type /Page\n"), 2);
}

// The entry dialog and the busy flag, through the command the buttons call.
class StatisticsEntryTest : public StatisticsWindowTest
{
protected:
    // Declared before command so the store exists when command is built from it.
    std::unique_ptr<SettingsStore> settings = home.settings();
    StatisticsCommand command{*settings, prompter, formats};
};

TEST_F(StatisticsEntryTest, OKReadsTheStoredLogAndShowsTheChartWhileBusy)
{
    home.write("stored.txt", kLog);
    settings->setText(QStringLiteral("General"), QStringLiteral("Logfile"), home.file("stored.txt"));
    bool shown = false;
    // The shower runs while the command is busy, with the window already filled from the stored
    // log: three checks and three traffic rows.
    command.setChartShower([&](ActivityChartWindow &window) {
        shown = true;
        EXPECT_TRUE(command.isBusy());
        // A second request meanwhile is ignored.
        EXPECT_FALSE(command.open(nullptr));
        EXPECT_EQ(window.statistics()->entries().checks.size(), 3);
        EXPECT_EQ(window.modelOf(ActivityTable::Traffic)->rowCount(), 3);
    });
    // The entry dialog runs modally inside open, so this zero-delay timer finds it as the active
    // modal widget, checks it and presses OK.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<StatisticsEntryDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Activity Log Statistics for Tarnwell");
        EXPECT_EQ(dialog->edPath()->text(), home.file("stored.txt"));
        EXPECT_FALSE(dialog->progressBar()->isVisible());
        dialog->btOK()->click();
    });
    // open returns true once the dialog has been handled, and busy is cleared again afterwards.
    EXPECT_TRUE(command.open(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(command.isBusy());
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(StatisticsEntryTest, AMissingLogIsToldAndNoChartIsShown)
{
    bool shown = false;
    command.setChartShower([&](ActivityChartWindow &) { shown = true; });
    // Browse takes its file name from the prompter; the next one is set to a file that is never
    // written.
    prompter.setNextFileName(home.file("chosen.txt"));
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<StatisticsEntryDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->btBrowse()->click();
        EXPECT_EQ(dialog->edPath()->text(), home.file("chosen.txt"));
        dialog->btOK()->click();
    });
    // open still returns true when the log is missing; it reports one Error prompt and never calls
    // the shower.
    EXPECT_TRUE(command.open(nullptr));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(command.isBusy());
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error),
                ElementsAre("The activity log file does not exist!  Either you have cleared/deleted the activity log "
                            "or you have not yet begun to use Tarnwell."));
}

} // namespace

} // namespace tarnwell::test
