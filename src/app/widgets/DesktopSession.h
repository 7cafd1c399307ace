#pragma once

#include <QPointer>
#include <QString>

#include <memory>

namespace tarnwell {

class AlarmPlayer;
class AlarmSound;
class ApplicationContext;
class DataFolder;
class GeneralSettingsDialog;
class HelpDesk;
class SettingsStore;
class SingleInstance;
class TfrmMain;
class TfrmOptionsMain;
class TfrmRetrieving;
class TfrmSplash;
class UserPrompter;
class WarningBeep;
class WidgetMailboxPicker;

// The desktop program's start: the splash, the single-instance rule, and the
// long-lived windows in their order, wired to the check run. It owns them all.
class DesktopSession
{
public:
    struct Options
    {
        bool splash = true;
        bool singleInstance = true;
        bool demo = false; // the data folder is a demo home, served by the demo server
        QString guideFolder = {}; // the user's guide; empty: the one installed beside the program
    };

    DesktopSession(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter, Options options);
    ~DesktopSession();

    // False when another copy runs: it has been asked to come forward and this
    // one should end without showing its window.
    bool start();

    ApplicationContext &context() { return *m_context; }
    TfrmMain &mainWindow() { return *m_main; }
    TfrmOptionsMain &spamSettings() { return *m_spamSettings; }
    TfrmRetrieving &progress() { return *m_progress; }
    GeneralSettingsDialog &generalSettings() { return *m_general; }
    AlarmPlayer &alarmPlayer() { return *m_alarmPlayer; }
    HelpDesk &helpDesk() { return *m_helpDesk; }

    // Tests put stand-ins in place of the sound output before start().
    void setAlarmOutput(std::unique_ptr<AlarmPlayer> player, std::unique_ptr<WarningBeep> beep);

private:
    const DataFolder &m_folder;
    UserPrompter &m_prompter;
    Options m_options;
    std::unique_ptr<ApplicationContext> m_context;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<AlarmPlayer> m_alarmPlayer;
    std::unique_ptr<WarningBeep> m_beep;
    std::unique_ptr<AlarmSound> m_alarm;
    QPointer<TfrmSplash> m_splash;
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmOptionsMain> m_spamSettings;
    std::unique_ptr<TfrmRetrieving> m_progress;
    std::unique_ptr<GeneralSettingsDialog> m_general;
    std::unique_ptr<WidgetMailboxPicker> m_picker;
    std::unique_ptr<HelpDesk> m_helpDesk;
};

} // namespace tarnwell
