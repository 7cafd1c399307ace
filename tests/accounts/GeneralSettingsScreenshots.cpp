// Not a test: shows the General settings dialog on the X display (Xvfb) with a few
// values filled in and photographs each page with a text field focused, for
// scripts/screenshot-general-settings.sh.
#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "accounts/widgets/ActivityLogPage.h"
#include "accounts/widgets/AutomaticPage.h"
#include "accounts/widgets/ConnectionPage.h"
#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailProgramPage.h"
#include "accounts/widgets/MailboxesPage.h"
#include "classify/rules/RuleTable.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "platform/sound/QtAlarmPlayer.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>

using namespace tarnwell;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Both arguments are required, the data folder in argv[1] and the output folder in argv[2];
    // with fewer the program exits with 2 before it touches any folder.
    if (argc < 3)
        return 2;
    const DataFolder folder = DataFolder::locate(QString::fromLocal8Bit(argv[1]));
    folder.prepare();
    const QString out = QString::fromLocal8Bit(argv[2]);
    auto settings = folder.openSettings();
    // These values are written before the options are read and the dialog is built, so the pages
    // open with slot 1 filled, a count and the Logfile Month flag set.
    settings->setText("Server", "Server1", "pop.example.net");
    settings->setText("Server", "Mailbox1", "alice");
    settings->setText("Server", "Check1", "1");
    settings->setText("General", "Count", "1234");
    settings->setFlag("Logfile", "Month", true);

    WidgetPrompter prompter;
    MailboxStore store(*settings, prompter);
    MailboxList list;
    GeneralOptions options;
    ReadGeneralSettings(options, *settings);
    QtAlarmPlayer alarm;
    SystemClock clock;
    RegionalFormats formats;
    RuleTable header{RuleTableKind::Header};
    GeneralSettingsDialog dialog({options, list, store, *settings, prompter, alarm, formats, clock, folder.path(), {},
                                  &header, {}, {}, {}});
    dialog.show();
    dialog.activateWindow();

    // One entry per page in tab order, parallel to names; the start-up page has nullptr and gets
    // no focus.
    const QList<QWidget *> focus = {
        dialog.mailboxesPage()->serverEdit(2),     dialog.connectionPage()->RASComboBox(),
        dialog.automaticPage()->nMinutes(),        nullptr,
        dialog.activityLogPage()->Edit1(),         dialog.mailProgramPage()->edMail(),
    };
    const QStringList names = {"1-mailboxes", "2-connection", "3-automatic", "4-start-up", "5-activity-log",
                               "6-mail-program"};
    for (int page = 0; page < dialog.pages()->count(); ++page) {
        dialog.pages()->setCurrentIndex(page);
        // The Automatic page is shot with its automatic radio button checked; the manual panel is
        // shot separately after the loop.
        if (page == 2)
            dialog.automaticPage()->rbAuto()->setChecked(true);
        if (focus.at(page))
            focus.at(page)->setFocus();
        // Twenty rounds of events with 25 ms sleeps, about half a second, let the page paint and
        // the focus frame settle before the shot.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
        // ImageMagick's import with -window root photographs the whole X screen into
        // OUT/<name>.png; QProcess::execute blocks until it exits, so the next page is not shown
        // mid-shot.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), out + QLatin1Char('/') + names.at(page)
                                                                                   + QStringLiteral(".png")});
    }
    // The manual panel as well.
    dialog.pages()->setCurrentIndex(2);
    // Checking the manual button on page 2 switches to the other panel, which then gets the same
    // settle time and its own file.
    dialog.automaticPage()->rbManual()->setChecked(true);
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), out + QStringLiteral("/3-automatic-manual.png")});
    return 0;
}
