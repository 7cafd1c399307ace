#pragma once

#include "MessageChecks.h"

#include "classify/pipeline/Classifier.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleFiles.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "mail/marks/MessageListSource.h"

#include <QString>

#include <functional>
#include <memory>

namespace tarnwell {

class DataFolder;
class MailSession;
class RuleFileWatcher;
class UserPrompter;

// The spam rules' working copy (rule tables, spam options, the blacklist), the files
// it is read from and written to, and the classifier with its optional checks that
// judges the message list by it.
class RuleSettings
{
public:
    static constexpr int kRetryMs = 1000;

    RuleSettings(const DataFolder &folder, UserPrompter &prompter, MailSession &mail);
    ~RuleSettings();
    RuleSettings(const RuleSettings &) = delete;
    RuleSettings &operator=(const RuleSettings &) = delete;

    KnownList &knownList() { return m_knownList; }
    RuleTables &ruleTables() { return m_ruleTables; }
    SpamOptions &spamOptions() { return m_spamOptions; }
    Classifier &classifier() { return m_classifier; }
    // The domain, character and spelling checks the classifier runs.
    MessageChecks &messageChecks() { return m_messageChecks; }
    // The files of the working copy: which were rejected (deletion must then be
    // refused, see RuleFiles::deletionRefusal) and what each held.
    RuleFiles &files() { return m_files; }
    // The spam options file.
    const QString &optionsFile() const { return m_optionsFile; }

    // At start: the blacklist and the optional checks, whose notices go to `status`.
    void start(const std::function<void(const QString &)> &status);
    // Loads the working copy from the rule files and the spam options file, once at
    // start: every file that can be loaded. A corrupt file is reported through the
    // prompter and its refusal of deletion through the notice. False when a file
    // was rejected.
    bool load();
    // Writes the working copy with its hit counts and counters at the end of a
    // check; a file changed on disk meanwhile is reloaded instead, and a rejected
    // one is never written over.
    void save();

    // Where short texts about the rule files go (the status bar, standard error):
    // a file reloaded because it changed on disk, or deletion refused after loading.
    void setNotice(std::function<void(const QString &)> notice) { m_notice = std::move(notice); }
    // From now on a rule file, the options or the blacklist changed on disk is
    // reloaded; while a server operation runs, its end does that.
    void watch();

private:
    void reloadChanged();
    void notify(const QString &text);

    const DataFolder &m_folder;
    UserPrompter &m_prompter;
    MailSession &m_mail;
    KnownList m_knownList;
    RuleTables m_ruleTables;
    SpamOptions m_spamOptions;
    MessageListSource m_source;
    MessageChecks m_messageChecks;
    Classifier m_classifier;
    RuleFiles m_files;
    QString m_optionsFile;
    std::unique_ptr<RuleFileWatcher> m_watcher;
    std::function<void(const QString &)> m_notice;
};

} // namespace tarnwell
