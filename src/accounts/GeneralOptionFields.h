#pragma once

#include "GeneralOptions.h"

#include <QString>

#include <optional>
#include <span>

namespace tarnwell {

class SettingsStore;

// One stored value of the sections "General" and "Logfile" and the member of
// GeneralOptions it fills. The one table that reading, saving and tarnwell-cli's
// "settings" share, in the order they list the values.
struct GeneralOptionField
{
    enum class Kind {
        Text,    // any text
        Flag,    // "1" or "0"
        Number,  // a whole number from min to max
        Counter, // text holding a whole number of zero or more
        LogName, // one of the three log name choices
    };

    const char *section;
    const char *name;
    Kind kind;
    QString GeneralOptions::*text = nullptr;
    bool GeneralOptions::*flag = nullptr;
    int GeneralOptions::*number = nullptr;
    int min = 0;
    int max = 0;
    LogNameChoice choice = LogNameChoice::AsIs;

    // "Section/Name".
    QString path() const;
};

std::span<const GeneralOptionField> generalOptionFields();

// The field whose "Section/Name" equals path, ignoring case; nullptr when none.
const GeneralOptionField *findGeneralOptionField(const QString &path);

// The value as it is stored ("1"/"0" for yes/no, decimal numbers).
QString storedText(const GeneralOptions &options, const GeneralOptionField &field);

// Sets the value from text as a user typed it, validated like the dialog: a yes/no
// takes "1"/"0" (also "yes"/"no", "true"/"false"), numbers stay within their range.
// Returns the reason when the text is refused; options is then unchanged.
std::optional<QString> setFromText(GeneralOptions &options, const GeneralOptionField &field, const QString &text);

// Loads the section "General" (not the log name choice); a missing value or a number
// that does not parse reads as its default, and a number is kept within its range.
void ReadGeneralSettings(GeneralOptions &options, const SettingsStore &store);
// The log name choice from the section "Logfile" (read with the mailbox list on
// every showing of the dialog). "Month" wins over "Quarter", which wins over "Asis".
void readLogNameChoice(GeneralOptions &options, const SettingsStore &store);
// Writes the sections "General" and "Logfile" in one go.
void SaveGeneralSettings(const GeneralOptions &options, SettingsStore &store);

} // namespace tarnwell
