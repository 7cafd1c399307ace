#pragma once

#include "GeneralCheckOptions.h"

#include "accounts/GeneralOptions.h"
#include "activity/ActivityLog.h"
#include "platform/Clock.h"

namespace tarnwell {

class DataFolder;
class RegionalFormats;
class SettingsStore;
class UserPrompter;

// The general options' working copy, read when the program starts and saved as it
// ends, the settings read once at start, and the activity log that the options name.
class GeneralSettings
{
public:
    GeneralSettings(const DataFolder &folder, SettingsStore &settings, const RegionalFormats &formats,
                    UserPrompter &prompter);

    GeneralOptions &options() { return m_options; }
    const CheckOptions &checkOptions() const { return m_checkOptions; }
    const Clock &clock() const { return m_clock; }
    ActivityLog &activityLog() { return m_log; }

    // The start settings: the tray mode, automatic checking and the dial-up entry.
    void readStartSettings();
    bool automaticAtStart() const { return m_automaticAtStart; }
    bool sysTrayAtStart() const { return m_sysTrayAtStart; }
    int dialUpAtStart() const { return m_dialUpAtStart; }
    int minutesAtStart() const { return m_minutesAtStart; }

    // EnableAutomatic1Click: automatic checking switched on or off from the tray,
    // stored at once and written to the activity log as a mode line.
    void setAutomatic(bool on);

    // The options once more, as the program ends.
    void save();

private:
    const DataFolder &m_folder;
    SettingsStore &m_settings;
    GeneralOptions m_options;
    GeneralCheckOptions m_checkOptions{m_options};
    SystemClock m_clock;
    ActivityLog m_log;
    bool m_automaticAtStart = false;
    bool m_sysTrayAtStart = false;
    int m_dialUpAtStart = 0;
    int m_minutesAtStart = 10;
};

} // namespace tarnwell
