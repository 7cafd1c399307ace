// Photographs the statistics with a generated log of three months on four mailboxes:
// the entry dialog, the eight pages of the chart window, the hints, the date range
// dialog, and prints the two tables and a chart to PDF (grab(), no display needed).
//
//   tarnwell_statistics_screenshots OUTPUT_DIR
#include "support/RecordingPrompter.h"
#include "support/Screenshot.h"

#include "StatisticsLogData.h"

#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "statistics/ActivityStatistics.h"
#include "statistics/widgets/ActivityChartWindow.h"
#include "statistics/widgets/DateRangeDialog.h"
#include "statistics/widgets/StatisticsEntryDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnwell;

int main(int argc, char **argv)
{
    // The lambda receives the output folder and returns whether all files were written; it gives
    // up early with false only when the generated log cannot be written or read back.
    return test::runScreenshotProgram(argc, argv, "tarnwell_statistics_screenshots", [](const QDir &out) {
        // Holds the generated log and the settings file, and is removed when the lambda returns.
        QTemporaryDir home;
        const QString logPath = home.filePath(QStringLiteral("logfile.txt"));
        QFile log(logPath);
        if (!log.open(QIODevice::WriteOnly))
            return false;
        ActivityLogShape shape;
        shape.first = QDate(2026, 9, 1);
        shape.days = 92;
        writeActivityLog(log, shape);
        log.close();

        const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
        test::RecordingPrompter prompter;
        bool ok = true;

        const auto settings = SettingsStore::openFile(home.filePath(QStringLiteral("settings.ini")));
        // The entry dialog shows the path stored under General/Logfile, as the entry tests check
        // through edPath.
        settings->setText(QStringLiteral("General"), QStringLiteral("Logfile"), logPath);
        bool busy = false;
        StatisticsEntryDialog entry(*settings, prompter, formats, busy);
        ok &= test::saveScreenshot(entry, out.filePath(QStringLiteral("statistics-entry.png")));

        // The fixed current moment, noon on 1 December 2026, sits at the end of the generated
        // period; the window tests show the default range ending on this date.
        ActivityChartWindow window(formats, prompter, QDateTime(QDate(2026, 12, 1), QTime(12, 0)));
        QProgressBar bar;
        // The same four steps in the same order as openWindow in the window tests: read the log
        // while the bar shows progress, fill the tables, plot the charts, then compute the pie.
        if (!window.readInLogFile(logPath, &bar))
            return false;
        window.fillInGrids();
        window.PlotReadings();
        window.RecomputePie();
        window.resize(900, 620);
        window.show();
        // One file name per page in tab order, so page 1 is saved as statistics-1-day-of-week.png.
        const char *names[] = {"day-of-week", "hour-of-day",  "day-by-day",    "percent-deleted",
                               "top-domains", "top-spammers", "email-traffic", "spam-deleted"};
        for (int page = 0; page < 8; ++page) {
            window.pages()->setCurrentIndex(page);
            // Failures are and-ed into ok rather than returned, so one failed picture still lets
            // the rest be written.
            ok &= test::saveScreenshot(
                window, out.filePath(QStringLiteral("statistics-%1-%2.png").arg(page + 1).arg(QLatin1String(names[page]))));
        }
        window.pages()->setCurrentIndex(ActivityChartWindow::HourOfDay);
        window.btHints()->click();
        ok &= test::saveScreenshot(window, out.filePath(QStringLiteral("statistics-hints.png")));
        // Hidden again so the later pictures don't show the panel.
        window.hintPanel()->hide();

        // One mailbox for the last month.
        window.cbMailbox()->setCurrentIndex(2);
        // Index 2 is the third mailbox entry, counting All mailboxes as the first; the range is
        // set on the statistics directly, and only the Redraw click applies both.
        window.statistics()->setRange({QDate(2026, 11, 1), QDate(2026, 11, 30)});
        window.btRedraw()->click();
        window.pages()->setCurrentIndex(ActivityChartWindow::DayByDay);
        ok &= test::saveScreenshot(window, out.filePath(QStringLiteral("statistics-one-mailbox-november.png")));

        // The dialog is filled with the range just applied and photographed without being run,
        // then hidden.
        window.dateRangeDialog()->setRange(window.statistics()->range());
        ok &= test::saveScreenshot(*window.dateRangeDialog(), out.filePath(QStringLiteral("statistics-date-range.png")));
        window.dateRangeDialog()->hide();

        // Each table goes to its own PDF; the name is printed to standard output even if printing
        // fails.
        for (auto [table, name] : {std::pair{ActivityTable::Traffic, "statistics-print-traffic.pdf"},
                                   std::pair{ActivityTable::Deleted, "statistics-print-deleted.pdf"}}) {
            QPdfWriter pdf(out.filePath(QLatin1String(name)));
            ok &= window.printTablePage(table, pdf);
            std::printf("wrote %s\n", name);
        }
        {
            QPdfWriter pdf(out.filePath(QStringLiteral("statistics-print-day-by-day.pdf")));
            // Its result is not added to ok.
            window.renderChartPage(ActivityChartWindow::DayByDay, pdf);
            std::printf("wrote statistics-print-day-by-day.pdf\n");
        }
        return ok;
    });
}
