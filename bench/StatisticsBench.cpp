// The statistics on a generated log of 1,000,000 lines (about three years of checks
// every ten minutes on four mailboxes, and deletions): reading, the tables, every
// chart and the pie, first without a window, then from OK to the chart window shown
// offscreen with the progress bar moving. Each runs in a process of its own so that
// its peak memory is its own.
//
//   tarnwell_bench_statistics            generates the log and runs both
//   tarnwell_bench_statistics engine LOG
//   tarnwell_bench_statistics window LOG
#include "StatisticsLogData.h"

#include "ProcessMemory.h"

#include "activity/LogParser.h"
#include "platform/UserPrompter.h"
#include "statistics/ActivityStatistics.h"
#include "statistics/widgets/ActivityChartWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace tarnwell;

namespace {

class NoPrompter final : public UserPrompter
{
public:
    void message(Kind, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool confirm(const QString &) override { return false; }
    std::optional<QString> inputLine(const QString &, const QString &, const QString &) override { return {}; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// This process's processor time (user and system), which a loaded machine does not inflate.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

const RegionalFormats &english()
{
    static const RegionalFormats formats(QLocale(QLocale::English, QLocale::UnitedStates));
    return formats;
}

int runEngine(const QString &path)
{
    const double cpuAtStart = cpuSeconds();
    QElapsedTimer step;
    step.start();
    const QDateTime now(QDate(2026, 1, 1), QTime(12, 0));
    auto entries = LogParser([] { return QStringLiteral("12:00:00 PM"); }).readFile(path);
    if (!entries)
        return 1;
    const double read = seconds(step);
    ActivityStatistics stats(std::move(*entries), english(), now);
    step.restart();
    stats.fillInGrids();
    const double tables = seconds(step);
    step.restart();
    stats.RecomputePie();
    const double pie = seconds(step);
    step.restart();
    stats.PlotReadings();
    const double charts = seconds(step);
    const double cpuAtComputed = cpuSeconds() - cpuAtStart;
    // A redraw for one mailbox, as after choosing it.
    step.restart();
    stats.chooseMailbox(2);
    stats.redraw();
    const double redraw = seconds(step);
    std::printf("%-34s %8.3f s\n", "read and parse", read);
    std::printf("%-34s %8.3f s  (%lld + %lld rows)\n", "fillInGrids", tables, (long long)stats.entries().checks.size(),
                (long long)stats.entries().deletions.size());
    std::printf("%-34s %8.3f s\n", "RecomputePie", pie);
    std::printf("%-34s %8.3f s  (%lld day points)\n", "PlotReadings", charts,
                (long long)(stats.charts().dayChecks.size()));
    std::printf("%-34s %8.3f s  (processor %.3f s)\n", "engine: read to all computed", read + tables + pie + charts,
                cpuAtComputed);
    std::printf("%-34s %8.3f s\n", "redraw for one mailbox", redraw);
    std::printf("%-34s %8.1f MiB\n", "engine: peak memory", memoryMiB("VmHWM:"));
    return 0;
}

int runWindow(const QString &path)
{
    NoPrompter prompter;
    QProgressBar bar;
    bar.show();
    QApplication::processEvents();
    int moves = 0;
    QObject::connect(&bar, &QProgressBar::valueChanged, [&moves] { ++moves; });
    const double cpuAtStart = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    // What OK does: the window, reading with the bar, the tables, charts and pie, shown.
    ActivityChartWindow window(english(), prompter, QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
    if (!window.readInLogFile(path, &bar))
        return 1;
    const double read = seconds(timer);
    window.fillInGrids();
    window.PlotReadings();
    window.RecomputePie();
    const double computed = seconds(timer);
    window.show();
    QApplication::processEvents();
    window.grab();
    const double first = seconds(timer);
    const double cpuAtFirst = cpuSeconds() - cpuAtStart;
    // Every other page drawn once, as the user will look at them.
    for (int page = 1; page < window.pages()->count(); ++page) {
        window.pages()->setCurrentIndex(page);
        window.grab();
    }
    const double shown = seconds(timer);
    std::printf("%-34s %8.3f s  (bar moved %d times)\n", "window: read with progress bar", read, moves);
    std::printf("%-34s %8.3f s\n", "window: tables, charts, pie", computed - read);
    std::printf("%-34s %8.3f s  (processor %.3f s)\n", "window: OK to first page shown", first, cpuAtFirst);
    std::printf("%-34s %8.3f s  (processor %.3f s)\n", "window: OK to all 8 pages drawn", shown,
                cpuSeconds() - cpuAtStart);
    std::printf("%-34s %8.1f MiB\n", "window: peak memory", memoryMiB("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "engine") == 0) {
        QCoreApplication app(argc, argv);
        return runEngine(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], "window") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runWindow(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    ActivityLogShape shape;
    shape.maxLines = 1000000;
    const GeneratedLog log = writeActivityLog(file, shape);
    file.close();
    std::printf("log: %lld lines, %.1f MiB, %lld check lines, %lld deletion records\n", log.lines,
                double(log.bytes) / (1 << 20), log.checks, log.deletions);
    for (const char *mode : {"engine", "window"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QLatin1String(mode), path});
        if (!run.waitForFinished(-1) || run.exitCode() != 0)
            return 1;
    }
    return 0;
}
