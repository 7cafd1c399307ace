// Photographs the windows a user meets most over the demo mailbox after a check: the
// main window, two pages each of the General and the spam settings, three statistics
// charts and the about box, each at 100 %, 150 % and 200 % and in a light and a dark
// palette, and at 100 % with a desktop font half as large again (grab(), no display
// needed):
//
//   tarnwell_looks_screenshots OUTPUT_DIR
//
// writes LOOK-SHADE-WINDOW.png, e.g. 200-dark-main.png or 100-font150-light-about.png.
// The scale factor is read when the application starts and the windows take the font
// when they are made, so each look runs in a child process of its own.
#include "support/Looks.h"
#include "support/RecordingPrompter.h"
#include "support/RecordingShell.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"

#include "about/widgets/AboutBox.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "app/widgets/DesktopSession.h"
#include "app/widgets/TfrmMain.h"
#include "demo/DemoHome.h"
#include "demo/DemoMode.h"
#include "platform/RegionalFormats.h"
#include "rules_ui/TfrmOptionsMain.h"
#include "statistics/widgets/ActivityChartWindow.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QTabWidget>

#include <cstdio>
#include <functional>

using namespace tarnwell;
using namespace tarnwell::test;

namespace {

struct Look
{
    double scale;
    int fontPercent;
};
const Look kLooks[] = {{1.0, 100}, {1.5, 100}, {2.0, 100}, {1.0, 150}};

struct Window
{
    const char *name;
    std::function<QWidget &()> show; // brings the window to the state photographed
};

bool photographAll(const QDir &out, const QString &scale)
{
    TempHome home;
    const DataFolder folder = home.folder();
    const auto settings = home.settings();
    RecordingPrompter prompter;
    DemoMode demo;
    QString error;
    if (!demo.start(folder, *settings, prompter, error)) {
        std::fprintf(stderr, "the demo did not start: %s\n", qPrintable(error));
        return false;
    }
    DesktopSession session(folder, *settings, prompter,
                           DesktopSession::Options{.splash = false, .singleInstance = false, .demo = true});
    if (!session.start())
        return false;
    session.mainWindow().btListClick();

    const RegionalFormats formats;
    ActivityChartWindow charts(formats, prompter, QDateTime::currentDateTime());
    QProgressBar bar;
    if (!charts.readInLogFile(folder.file(QString::fromLatin1(DemoHome::kLogFile)), &bar))
        return false;
    charts.fillInGrids();
    charts.PlotReadings();
    charts.RecomputePie();

    RecordingShell shell;
    RecordingSounds sounds;
    AboutBox about(AboutServices{*settings, prompter, shell, sounds, UpdateAddress::locate(folder)});

    // Shown first: the chart window opens on its first page.
    const auto page = [](auto &dialog, int index) -> QWidget & {
        dialog.show();
        dialog.pages()->setCurrentIndex(index);
        return dialog;
    };
    // Tall enough for every kind of mark among the rows.
    session.mainWindow().resize(640, 760);
    GeneralSettingsDialog &general = session.generalSettings();
    TfrmOptionsMain &spam = session.spamSettings();
    const Window windows[] = {
        {"main", [&]() -> QWidget & { return session.mainWindow(); }},
        {"general-mailboxes", [&]() -> QWidget & { return page(general, 0); }},
        {"general-automatic", [&]() -> QWidget & { return page(general, 2); }},
        {"spam-subject", [&]() -> QWidget & { return page(spam, 0); }},
        {"spam-white-list", [&]() -> QWidget & { return page(spam, 4); }},
        {"spam-blacklist", [&]() -> QWidget & { return page(spam, 5); }},
        {"stats-day-of-week", [&]() -> QWidget & { return page(charts, ActivityChartWindow::DayOfWeek); }},
        {"stats-hour-of-day", [&]() -> QWidget & { return page(charts, ActivityChartWindow::HourOfDay); }},
        {"stats-percent-deleted", [&]() -> QWidget & { return page(charts, ActivityChartWindow::PercentDeleted); }},
        {"about", [&]() -> QWidget & { return about; }},
    };

    bool ok = true;
    for (Shade shade : kShades) {
        useLook(shade);
        for (const Window &window : windows) {
            QWidget &widget = window.show();
            const QString name =
                QStringLiteral("%1-%2-%3.png").arg(scale, shadeName(shade), QLatin1String(window.name));
            ok = saveScreenshot(widget, out.filePath(name)) && ok;
            if (&widget != &session.mainWindow())
                widget.hide();
        }
    }
    return ok;
}

// Runs this program once for each look, with the scale factor set.
int photographEachLook(const QString &program, const QString &out)
{
    int failed = 0;
    for (const Look &look : kLooks) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(look.scale));
        child.setProcessEnvironment(environment);
        QString name = QString::number(qRound(look.scale * 100));
        if (look.fontPercent != 100)
            name += QStringLiteral("-font%1").arg(look.fontPercent);
        child.start(program, {out, name, QString::number(look.fontPercent)});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: tarnwell_looks_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    if (argc == 2)
        return photographEachLook(QString::fromLocal8Bit(argv[0]), out);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * QByteArray(argv[3]).toInt() / 100.0);
    QApplication::setFont(font);
    return photographAll(QDir(out), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
