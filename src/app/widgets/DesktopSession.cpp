/*
 * Builds the desktop program's long-lived parts in start() and takes them down in the destructor.
 * start() shows the splash and claims the single instance. It then makes the windows and dialogs
 * one by one, handing each the application context's parts, and wires them to the check run, the
 * rule notices and the server operation. The windows point into the context, so the destructor
 * releases them by hand before m_context goes with the members.
 */
#include "DesktopSession.h"

#include "TfrmMain.h"
#include "TfrmSplash.h"

#include "accounts/widgets/GeneralSettingsDialog.h"
#include "app/AlarmSound.h"
#include "app/ApplicationContext.h"
#include "demo/DemoHome.h"
#include "mail/widgets/TfrmRetrieving.h"
#include "mail/widgets/WidgetMailboxPicker.h"
#include "platform/DataFolder.h"
#include "platform/SingleInstance.h"
#include "platform/UserPrompter.h"
#include "platform/sound/QtAlarmPlayer.h"
#include "platform/widgets/HelpDesk.h"
#include "platform/widgets/WidgetBeep.h"
#include "rules_ui/TfrmOptionsMain.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QFileInfo>
#include <QUrl>

namespace tarnwell {

DesktopSession::DesktopSession(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter,
                               Options options)
    : m_folder(folder),
      m_prompter(prompter),
      m_options(options),
      m_context(std::make_unique<ApplicationContext>(folder, settings, prompter))
{}

DesktopSession::~DesktopSession()
{
    // The program ends: the log is closed and the general options saved once more.
    if (m_main) {
        // Only a session whose start() got as far as the main window has a log and options to
        // save; one that lost the single-instance claim skips this.
        m_context->general().activityLog().CloseLogFile();
        m_context->general().save();
    }
    // The windows go before the engine they point into.
    m_helpDesk.reset();
    m_picker.reset();
    m_general.reset();
    m_progress.reset();
    m_spamSettings.reset();
    m_main.reset();
    // The splash is held by a QPointer, so data() is null once it has been deleted elsewhere, and
    // deleting null does nothing.
    delete m_splash.data();
}

// Must come before start(), which makes the default player and beep only when none has been set.
void DesktopSession::setAlarmOutput(std::unique_ptr<AlarmPlayer> player, std::unique_ptr<WarningBeep> beep)
{
    m_alarmPlayer = std::move(player);
    m_beep = std::move(beep);
}

bool DesktopSession::start()
{
    // The splash comes first so it shows while the rest is built, even for a copy that then ends
    // at the single-instance check.
    if (m_options.splash) {
        m_splash = new TfrmSplash;
        m_splash->showNow();
    }

    if (m_options.singleInstance) {
        m_instance = std::make_unique<SingleInstance>(m_folder.path());
        // Returning here leaves m_main null, which is what the destructor tests before saving.
        if (!m_instance->claim())
            return false;
    }

    CheckRun &checkRun = m_context->mail().checkRun();
    // The splash would cover the password warning, so it is hidden first; the QPointer test covers
    // a splash that is already gone.
    checkRun.setBeforePasswordWarning([this] {
        if (m_splash)
            m_splash->hide();
    });

    m_helpDesk = std::make_unique<HelpDesk>(
        m_options.guideFolder.isEmpty() ? UserGuide::installed() : UserGuide(m_options.guideFolder), m_prompter);
    m_main = std::make_unique<TfrmMain>(*m_context, m_prompter, m_splash);
    if (m_options.demo)
        m_main->showAsDemo([this] { return DemoHome(m_folder).resetMailbox(); });
    m_main->setDemoStarter([this] {
        // A second program of its own, on a home of its own: this one stays as it is.
        if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--demo")}))
            m_prompter.error(QCoreApplication::translate("tarnwell::DesktopSession", "The demo could not be started"));
    });
    // The spam settings dialog keeps the working copy for the whole run, loaded as it
    // is made and following its files when they change on disk.
    m_context->rules().setNotice([this](const QString &text) {
        m_main->showStatus(text);
        // The notice can come during load() below, before m_spamSettings exists, hence this test;
        // m_main is already made by then.
        if (m_spamSettings)
            m_spamSettings->showWorkingCopy();
    });
    m_context->rules().load();
    ApplicationContext &context = *m_context;
    m_spamSettings = std::make_unique<TfrmOptionsMain>(
        TfrmOptionsMain::Parts{context.rules().ruleTables(), context.rules().spamOptions(), context.rules().knownList(),
                               context.mail().mailboxes(), m_folder, context.settings(), m_prompter,
                               [&context] { return context.rules().load(); }, [&context] { context.rules().save(); }},
        m_main.get());
    m_main->attachSpamSettings(m_spamSettings.get());
    m_progress = std::make_unique<TfrmRetrieving>(m_main.get());
    if (!m_alarmPlayer)
        m_alarmPlayer = std::make_unique<QtAlarmPlayer>();
    if (!m_beep)
        m_beep = std::make_unique<WidgetBeep>();
    m_alarm = std::make_unique<AlarmSound>(*m_alarmPlayer, *m_beep, m_context->general().options());
    m_main->attachAlarm(m_alarm.get());
    // Watching begins only once the dialog that the notice refreshes exists.
    m_context->rules().watch();
    m_general = std::make_unique<GeneralSettingsDialog>(
        GeneralSettingsDialog::Parts{
            context.general().options(),
            context.mail().mailboxes(),
            context.mail().mailboxStore(),
            context.settings(),
            m_prompter,
            *m_alarmPlayer,
            context.formats(),
            context.general().clock(),
            m_folder.path(),
            context.mail().dialUpEntries(),
            &context.rules().ruleTables().gridHeader,
            [&context] { context.rules().save(); },
            [](const QString &path) {
                // With no such file the desktop is never asked, and the answer is false; it is
                // also false when the desktop cannot open it.
                return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
            },
            [this](const QString &mailer) { m_main->launchMailProgram(mailer); },
        },
        m_main.get());
    m_picker = std::make_unique<WidgetMailboxPicker>(m_prompter, m_main.get());

    m_main->attachGeneralSettings(m_general.get());
    // The server operation gets its window, the progress window follows that operation and the
    // check run gets the picker, all before checks are recorded.
    m_context->mail().serverOperation().setWindow(m_main.get());
    m_progress->follow(m_context->mail().serverOperation());
    checkRun.setMailboxPicker(m_picker.get());
    m_context->recordChecks();

    // A raise request from a later copy brings this window forward; the connection's context is
    // m_main, so it ends with the window.
    if (m_instance)
        QObject::connect(m_instance.get(), &SingleInstance::raiseRequested, m_main.get(),
                         [this] { m_main->bringForward(); });
    return true;
}

} // namespace tarnwell
