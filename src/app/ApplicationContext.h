#pragma once

#include "GeneralSettings.h"
#include "MailSession.h"
#include "RuleSettings.h"
#include "Schedule.h"

#include "mail/DeletionRun.h"
#include "platform/RegionalFormats.h"
#include "recyclebin/RecycleBin.h"

namespace tarnwell {

class DataFolder;
class SettingsStore;
class UserPrompter;

// The engine for the whole run, as a few services: the schedule (automatic
// checking), the general settings, the mail session (mailboxes, client, list, the
// server operations) and the rule settings (the working copy and the classifier);
// and the deletion run, which uses all four, with the recycle bin it fills.
// The desktop program and tarnwell-cli build it the same way and hand out
// references; there are no globals.
class ApplicationContext final
{
public:
    ApplicationContext(const DataFolder &folder, SettingsStore &settings, UserPrompter &prompter);
    ApplicationContext(const ApplicationContext &) = delete;
    ApplicationContext &operator=(const ApplicationContext &) = delete;

    // Readies the engine once the program starts: the start settings, automatic
    // checking off until the window's captions switch it on, the current mailbox
    // loaded into the client, the dial-up link, the blacklist and the optional checks,
    // and the leftover message files removed.
    void start();

    const DataFolder &folder() const { return m_folder; }
    SettingsStore &settings() { return m_settings; }
    UserPrompter &prompter() { return m_prompter; }
    const RegionalFormats &formats() const { return m_formats; }

    Schedule &schedule() { return m_schedule; }
    GeneralSettings &general() { return m_general; }
    MailSession &mail() { return m_mail; }
    RuleSettings &rules() { return m_rules; }
    DeletionRun &deletionRun() { return m_deletionRun; }
    // Copies of the deleted messages, purged of old ones at start.
    RecycleBin &recycleBin() { return m_recycleBin; }

    // From now on every check leaves its traces as the window's do: the activity
    // log's check, error and safety stop lines, and the rule tables saved with their
    // hit counts.
    void recordChecks();

private:
    const DataFolder &m_folder;
    SettingsStore &m_settings;
    UserPrompter &m_prompter;
    RegionalFormats m_formats;
    Schedule m_schedule;
    GeneralSettings m_general;
    MailSession m_mail;
    RuleSettings m_rules;
    RecycleBin m_recycleBin;
    DeletionRun m_deletionRun;
    bool m_recordingChecks = false;
};

} // namespace tarnwell
