#pragma once

#include "ElidedLabel.h"

#include "mail/WindowPresence.h"
#include "mail/marks/MarkCommands.h"
#include "mail/marks/MarkCommandsWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

namespace tarnwell {

class AboutBoxCommand;
class ApplicationContext;
class AlarmSound;
class GeneralSettingsDialog;
class ListMenuCommands;
class MainActions;
class MainButtonPanel;
class MessageListView;
class SettingsDropDown;
class StatisticsCommand;
class TfrmOptionsMain;
class TfrmSplash;
class TrayIcon;
class UserPrompter;
class WelcomePanel;

// The main window. It shows the list and the buttons and hands every command to
// the object that carries it out (the check run, the mark commands, the dialogs);
// the engine state lives in the application context.
class TfrmMain : public QMainWindow, public WindowPresence, public MarkCommandsWindow
{
    Q_OBJECT
public:
    static constexpr int kMinimumWidth = 476;
    static constexpr int kMinimumHeight = 70;
    static constexpr int kStatusPanel1Width = 300;

    // Runs FormCreate. splash, when given, is taken down by the splash tick.
    TfrmMain(ApplicationContext &context, UserPrompter &prompter, TfrmSplash *splash = nullptr,
             QWidget *parent = nullptr);
    ~TfrmMain() override;

    // The dialogs created after the window.
    void attachGeneralSettings(GeneralSettingsDialog *dialog);
    void attachSpamSettings(TfrmOptionsMain *dialog);
    // The alarm that every command stops first.
    void attachAlarm(AlarmSound *alarm);

    // Commands.
    void btListClick();
    void btOptionsClick();
    void btExitClick();
    // The tray menu's "Exit": ends the program at once, storing nothing.
    void exitFromTrayMenu();
    void btGeneralClick();
    // "S&pam settings" and the tray menu's "Spam": the spam settings dialog, the check tick paused.
    void btSpamSetupClick();
    void btHelpClick();
    // "A&bout" and the "About" menu item: the about box on its "About" page;
    // "Smash it": on its "Bust a spam" page.
    void btAboutClick();
    void btBlammoClick();
    AboutBoxCommand &aboutCommand() { return *m_about; }
    // "S&tats", the tray's "Statistics" and the General settings' "View &Statistics":
    // the statistics, unless they are being read or shown already. The alarm plays on.
    void btStatsClick();
    StatisticsCommand &statisticsCommand() { return *m_statistics; }
    // The list's mark commands: "&Mark msgs" (also double click and key M) on the
    // selected rows, "&Reset all marks" (key R), "&Auto mark msgs" (key A).
    void btMarkClick();
    void ResetButtonClick();
    void btRemarkClick();
    MarkCommands &markCommands() { return m_marks; }
    // "&Delete marked msgs" (key D): the deletion run, then the commands as the list
    // now requires.
    void btDeleteClick();
    // "Recycle bin" of the Settings && Stats panel: the kept copies of deleted mail.
    void recycleBinClick();
    // "&Launch e-mail program" (key L): the mail program of the General settings.
    void btLaunchClick();
    // The same for the program named by `mailer` (the Mail program page's text).
    void launchMailProgram(const QString &mailer);
    void UpdateAutomaticCaptions(bool automatic, int minutes);
    // "Enable automatic check" and "Disable automatic check".
    void EnableAutomatic1Click(bool on);
    // Another copy of the program was started.
    void bringForward();

    // On the demo mailbox: the demo caption, no welcome, and "Reset demo", which puts
    // the messages back (resetMailbox, false when it failed) and checks again.
    void showAsDemo(std::function<bool()> resetMailbox);
    void btResetDemoClick();
    // What "Try the demo" of the welcome panel does.
    void setDemoStarter(std::function<void()> start) { m_startDemo = std::move(start); }
    // The welcome takes the list's place while no mailbox is set up (never on the demo).
    void updateWelcome();
    WelcomePanel *welcomePanel() const { return m_welcome; }

    // WindowPresence and MarkCommandsWindow
    bool isShown() const override;
    void showStatus(const QString &text) override;
    void stopAlarm() override;

    // The commands, shared by the buttons, the keys, the list's menu and the tray.
    MainActions &actions() const { return *m_actions; }
    // The list's right-click menu: why, quick-add, the viewers.
    ListMenuCommands &listMenu() const { return *m_listMenu; }

    MainButtonPanel *buttons() const { return m_buttons; }
    MessageListView *listView() const { return m_listView; }
    SettingsDropDown *settingsDropDown() const { return m_dropDown; }
    ElidedLabel *statusPanel1() const { return m_status1; }
    ElidedLabel *statusPanel2() const { return m_status2; }
    bool isTrayMode() const;
    TrayIcon *trayIcon() const { return m_tray; }
    static constexpr const char *kNoTray = QT_TR_NOOP("No system tray on this desktop: Tarnwell stays a window.");

Q_SIGNALS:
    // Each status text as it is shown in status panel 2.
    void statusShown(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormCloseQuery();
    void takeDownSplash();
    void afterGeneralSettings();
    // Enables and shows the commands as the busy state and the list now require.
    void updateCommands();
    void restoreExitButton();
    void updateCheckPicture();
    // An empty manual check with "exit after checking" on: hide to the tray in
    // system-tray mode, else close the window, which ends the program.
    void leaveAfterEmptyCheck();
    // The caption on the window, its title label and the tray hint.
    void showCaption(const QString &caption);
    // A pass found marked mail: the window comes up with its list, the alarm sounds.
    void showWaitingMail();
    // Unattended passes keep failing for one mailbox: one desktop notice (the pass
    // puts the alert in the caption).
    void alertFailingMailbox(int slot, const QString &alert);
    // System-tray mode: the tray icon, or where there is no tray a word in the status bar.
    void createTrayIcon();
    // The tray menu's "Check e-mail for spam": a check the user asked for.
    void checkFromTray();

    ApplicationContext &m_context;
    UserPrompter &m_prompter;
    QPointer<TfrmSplash> m_splash;
    QPointer<GeneralSettingsDialog> m_general;
    QPointer<TfrmOptionsMain> m_spamSettings;
    AlarmSound *m_alarm = nullptr;
    TrayIcon *m_tray = nullptr; // in system-tray mode where the desktop has a tray
    MainActions *m_actions = nullptr;
    ListMenuCommands *m_listMenu = nullptr;
    MainButtonPanel *m_buttons = nullptr;
    MessageListView *m_listView = nullptr;
    WelcomePanel *m_welcome = nullptr;
    SettingsDropDown *m_dropDown = nullptr;
    ElidedLabel *m_status1 = nullptr;
    ElidedLabel *m_status2 = nullptr;
    MarkCommands m_marks;
    std::unique_ptr<AboutBoxCommand> m_about;
    std::unique_ptr<StatisticsCommand> m_statistics;
    bool m_shownBefore = false;
    QString m_programName = QStringLiteral("Tarnwell");
    std::function<bool()> m_resetDemo; // set on the demo mailbox
    std::function<void()> m_startDemo;
};

} // namespace tarnwell
