#pragma once

#include "GeneralCheckOptions.h"
#include "MessageChecks.h"

#include "accounts/GeneralOptions.h"
#include "activity/ActivityLog.h"
#include "accounts/MailboxList.h"
#include "accounts/MailboxStore.h"
#include "classify/pipeline/Classifier.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleFiles.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "mail/AutomaticChecking.h"
#include "mail/CheckRun.h"
#include "mail/HeaderRowSink.h"
#include "mail/MailProgramLaunch.h"
#include "mail/MessageListModel.h"
#include "mail/MessageRowBuilder.h"
#include "mail/ServerOperation.h"
#include "mail/marks/MessageListSource.h"
#include "platform/Clock.h"
#include "platform/RegionalFormats.h"
#include "platform/keyring/Keyring.h"
#include "platform/pop3/DialUpConnector.h"
#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/Pop3Client.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace tarnwell {

class DataFolder;
class RuleFileWatcher;
class SettingsStore;
class UserPrompter;

// Owns, for the whole run, what the main window owns in the engine: the POP3
// client, the message list, the mailbox list, the blacklist, the rule tables and
// spam options with the classifier that judges by them, the timers and the check
// run. The desktop program and tarnwell-cli build it the same way and hand out
// references.
class ApplicationContext final
{
public:
    static constexpr int kSplashTickMs = 1500;
    static constexpr quint16 kPop3Port = 110;
    static constexpr int kTimeOutSeconds = 2400;
    static constexpr int kRuleFilesRetryMs = 1000;

    ApplicationContext(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter);
    ~ApplicationContext();
    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    // The engine part of the main window's creation: message directory, current
    // folder, the settings read at start, the timers, the dial-up link, the busy
    // flags, the rule-options file, the blacklist, the current mailbox and the
    // leftover messages.
    void FormCreate();

    const DataFolder &folder() const { return m_folder; }
    SettingsStore &settings() { return m_settings; }
    UserPrompter &prompter() { return m_prompter; }
    const RegionalFormats &formats() const { return m_formats; }
    MailboxList &mailboxes() { return m_mailboxes; }
    MailboxStore &mailboxStore() { return m_mailboxStore; }
    Pop3Client &client() { return m_client; }
    MessageListModel &list() { return m_list; }
    // The working copy of the general options, read at start.
    GeneralOptions &generalOptions() { return m_general; }
    const Clock &clock() const { return m_clock; }
    ActivityLog &activityLog() { return m_log; }
    AutomaticChecking &automaticChecking() { return m_automatic; }
    QTimer &splashTick() { return m_splashTick; }
    // The one server operation at a time, the rows it lists, and the check.
    ServerOperation &serverOperation() { return m_operation; }
    HeaderRowSink &rowSink() { return m_rowSink; }
    CheckRun &checkRun() { return m_checkRun; }
    // The launch of the user's mail program, from the window and after a deletion.
    MailProgramLaunch &mailProgramLaunch() { return m_mailLaunch; }
    KnownList &knownList() { return m_knownList; }
    // The working copy of the rule tables and spam options, and the classifier.
    RuleTables &ruleTables() { return m_ruleTables; }
    SpamOptions &spamOptions() { return m_spamOptions; }
    Classifier &classifier() { return m_classifier; }
    // The domain, character and spelling checks the classifier runs.
    MessageChecks &messageChecks() { return m_messageChecks; }

    // The files of the working copy: which were rejected (deletion must then be
    // refused, see RuleFiles::deletionRefusal) and what each held.
    RuleFiles &ruleFiles() { return m_ruleFiles; }

    // Loads the working copy from the rule files and the spam options file, once at
    // start: every file that can be loaded. A corrupt file is reported through the
    // prompter and its refusal of deletion through the notice. False when a file
    // was rejected.
    bool readRuleSettings();
    // Writes the working copy with its hit counts and counters at the end of a
    // check; a file changed on disk meanwhile is reloaded instead, and a rejected
    // one is never written over.
    void saveRuleTables();
    // From now on every check leaves its traces as the window's do: the activity
    // log's check and error lines, and the rule tables saved with their hit counts.
    void recordChecks();

    // Where short texts about the rule files go (the status bar, standard error):
    // a file reloaded because it changed on disk, or deletion refused after loading.
    void setRuleFilesNotice(std::function<void(const QString &)> notice) { m_ruleFilesNotice = std::move(notice); }
    // From now on a rule file, the options or the blacklist changed on disk is
    // reloaded; while a check runs, its end does that.
    void watchRuleFiles();

    // The general options once more, as the program ends.
    void saveGeneralOptions();

    // The system's dial-up phone book entries.
    QStringList dialUpEntries() const { return m_dialUp.entries(); }
    // Links the client to the dial-up connector for any entry but the first ("None").
    void setDialUpEntry(int entry);

    // Read at start.
    bool automaticAtStart() const { return m_automaticAtStart; }
    bool sysTrayAtStart() const { return m_sysTrayAtStart; }
    int dialUpAtStart() const { return m_dialUpAtStart; }
    const QString &ruleOptionsFile() const { return m_ruleOptionsFile; }

private:
    void reloadChangedRuleFiles();
    void notify(const QString &text);

    const DataFolder &m_folder;
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    RegionalFormats m_formats;
    MailboxList m_mailboxes;
    std::unique_ptr<Keyring> m_keyring; // before the store that keeps passwords in it
    MailboxStore m_mailboxStore;
    DialUpConnector m_dialUp; // outlives the client linked to it
    CertificatePins m_pins;   // certificates the user trusted; outlive the client too
    Pop3Client m_client;
    MessageListModel m_list;
    GeneralOptions m_general;
    GeneralCheckOptions m_checkOptions;
    SystemClock m_clock;
    ActivityLog m_log;
    AutomaticChecking m_automatic;
    QTimer m_splashTick;
    MessageRowBuilder m_rows;
    ServerOperation m_operation;
    HeaderRowSink m_rowSink;
    CheckRun m_checkRun;
    MailProgramLaunch m_mailLaunch;
    KnownList m_knownList;
    RuleTables m_ruleTables;
    SpamOptions m_spamOptions;
    MessageListSource m_source;
    MessageChecks m_messageChecks;
    Classifier m_classifier;
    RuleFiles m_ruleFiles;
    std::unique_ptr<RuleFileWatcher> m_ruleFileWatcher;
    std::function<void(const QString &)> m_ruleFilesNotice;
    bool m_recordingChecks = false;

    bool m_automaticAtStart = false;
    bool m_sysTrayAtStart = false;
    int m_dialUpAtStart = 0;
    QString m_ruleOptionsFile;
};

} // namespace tarnwell
