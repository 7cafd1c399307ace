#pragma once

#include "accounts/OwnAddressRules.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QTabWidget;

namespace tarnwell {

class ActivityLogPage;
class AlarmPlayer;
class AutomaticPage;
class Clock;
class ConnectionPage;
class FocusColour;
class MailProgramPage;
class MailboxList;
class MailboxStore;
class MailboxesPage;
class RegionalFormats;
class RuleTable;
class SettingsStore;
class StartUpPage;
class UserPrompter;
struct GeneralOptions;

// "General settings": created once at start and kept for the whole run. It shows and
// edits the working copies of the general options and the mailbox list. OK saves
// (and stays open on a failed mailbox check); Cancel re-reads the stored settings.
class GeneralSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    struct Parts
    {
        GeneralOptions &options;
        MailboxList &list;
        MailboxStore &store;
        SettingsStore &settings;
        UserPrompter &prompter;
        AlarmPlayer &alarm;
        const RegionalFormats &formats;
        const Clock &clock;
        QString dataFolder;       // where the default log and alarm files lie
        QStringList dialUpEntries; // the system's phone book, read once
        RuleTable *headerRules = nullptr; // own-address rules go here
        std::function<void()> saveRules;   // writes the rule tables after such a rule
        std::function<bool(const QString &)> openFile; // the desktop's open action
        // The main window's launch command for the mail program the page names.
        std::function<void(const QString &)> launchMailProgram;
    };

    explicit GeneralSettingsDialog(Parts parts, QWidget *parent = nullptr);
    ~GeneralSettingsDialog() override;

    MailboxesPage *mailboxesPage() const { return m_mailboxes; }
    ConnectionPage *connectionPage() const { return m_connection; }
    AutomaticPage *automaticPage() const { return m_automatic; }
    StartUpPage *startUpPage() const { return m_startUp; }
    ActivityLogPage *activityLogPage() const { return m_activityLog; }
    MailProgramPage *mailProgramPage() const { return m_mailProgram; }
    QTabWidget *pages() const { return m_pages; }

    // The own-address rule bookkeeping (the names at show).
    const OwnAddressRules &ownAddressRules() const { return m_ownRules; }

    void accept() override;
    void reject() override;

    static constexpr const char *kOverDelete = QT_TR_NOOP("Just a warning that you selected to automatically delete marked "
                                               "messages without confirmation.  It is possible to OVER delete by "
                                               "using this setting.");
    static constexpr const char *kRestart = QT_TR_NOOP("Exit and restart for the Start Up changes to take effect.");
    static constexpr const char *kAtSign =
        QT_TR_NOOP("A mailbox name contains the at sign (@). In most cases it does not belong there: the mailbox is your user "
        "name on the mail server, as in \"jsmith\" rather than \"jsmith@example.com\". If your provider is set up "
        "that way, this is fine.");
    static constexpr const char *kWebMail =
        QT_TR_NOOP("AOL, Hotmail, Outlook.com and Yahoo web-mail accounts, and web-mail accounts in general, are not supported. "
        "Tarnwell works with POP mail servers only.");
    static constexpr const char *kQuotes = QT_TR_NOOP("Note: There appears to be a mismatched set of quotes in the mail program "
                                           "path/name.  You will not be able to launch to your email client.");

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void FormShow();
    void showOptions();
    void storeOptions();
    void readStoredSettings();
    void warnOnConfirm();

    Parts m_parts;
    QTabWidget *m_pages = nullptr;
    MailboxesPage *m_mailboxes = nullptr;
    ConnectionPage *m_connection = nullptr;
    AutomaticPage *m_automatic = nullptr;
    StartUpPage *m_startUp = nullptr;
    ActivityLogPage *m_activityLog = nullptr;
    MailProgramPage *m_mailProgram = nullptr;
    FocusColour *m_focusColour = nullptr;
    OwnAddressRules m_ownRules;
    bool m_killAtShow = false;
    bool m_trayAtShow = false;
};

} // namespace tarnwell
