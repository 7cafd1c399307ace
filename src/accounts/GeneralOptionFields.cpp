/*
 * Holds the one table of General and Logfile settings and uses it for reading, saving, lookup by
 * path and validated setting from text. Each entry names its section, key and kind, plus a member
 * pointer into GeneralOptions for that kind, and a range or log name choice where needed. Reading
 * and saving walk the table in order, except that the three Logfile entries are skipped on reading
 * and loaded together by readLogNameChoice. setFromText checks text before changing anything, so a
 * refused value leaves the options untouched.
 */
#include "GeneralOptionFields.h"

#include "platform/SettingsStore.h"

#include <QStringList>

#include <algorithm>

#include <climits>

namespace tarnwell {

namespace {

using Kind = GeneralOptionField::Kind;
using O = GeneralOptions;

// Entries are initialised by position as section, name, kind, text, flag, number, min, max and
// choice, so the unused member pointers are given as nullptr; Counter uses the text member, and
// LogName entries use only choice.
constexpr GeneralOptionField kFields[] = {
    {"General", "Logfile", Kind::Text, &O::logFile},
    {"General", "Mailer", Kind::Text, &O::mailer},
    {"General", "AlarmFile", Kind::Text, &O::alarmFile},
    {"General", "Automatic", Kind::Flag, nullptr, &O::automatic},
    {"General", "Ask", Kind::Flag, nullptr, &O::ask},
    {"General", "Kill", Kind::Flag, nullptr, &O::kill},
    {"General", "SafetyPercent", Kind::Number, nullptr, nullptr, &O::safetyPercent, 0, 100},
    {"General", "SafetyMinimum", Kind::Number, nullptr, nullptr, &O::safetyMinimum, 1, O::kMaxSafetyMinimum},
    {"General", "Minutes", Kind::Number, nullptr, nullptr, &O::minutes, O::kMinMinutes, O::kMaxMinutes},
    {"General", "Launch", Kind::Flag, nullptr, &O::launch},
    {"General", "Exit", Kind::Flag, nullptr, &O::exit},
    {"General", "Alarm", Kind::Flag, nullptr, &O::alarm},
    {"General", "Repeat", Kind::Flag, nullptr, &O::repeat},
    {"General", "RAS", Kind::Number, nullptr, nullptr, &O::ras, 0, INT_MAX},
    {"General", "Count", Kind::Counter, &O::count},
    {"General", "SysTray", Kind::Flag, nullptr, &O::sysTray},
    {"General", "KeepDeleted", Kind::Number, nullptr, nullptr, &O::keepDeletedDays, 0, O::kMaxKeepDeletedDays},
    {"Logfile", "Asis", Kind::LogName, nullptr, nullptr, nullptr, 0, 0, LogNameChoice::AsIs},
    {"Logfile", "Quarter", Kind::LogName, nullptr, nullptr, nullptr, 0, 0, LogNameChoice::Quarter},
    {"Logfile", "Month", Kind::LogName, nullptr, nullptr, nullptr, 0, 0, LogNameChoice::Month},
};

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

std::optional<bool> parseFlag(const QString &text)
{
    // Trimmed and lowercased, so " Yes " is accepted; any other word gives no value.
    const QString t = text.trimmed().toLower();
    if (t == u"1" || t == u"yes" || t == u"true")
        return true;
    if (t == u"0" || t == u"no" || t == u"false")
        return false;
    return std::nullopt;
}

std::optional<int> parseWhole(const QString &text)
{
    bool ok = false;
    // Base 10 after trimming, so "12abc" and values outside the int range fail.
    const int number = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

QString GeneralOptionField::path() const
{
    // For example, "General/Minutes".
    return QLatin1String(section) + QLatin1Char('/') + QLatin1String(name);
}

std::span<const GeneralOptionField> generalOptionFields()
{
    return kFields;
}

const GeneralOptionField *findGeneralOptionField(const QString &path)
{
    for (const GeneralOptionField &field : kFields) {
        // A linear, case-insensitive search, so "general/minutes" finds the Minutes entry.
        if (field.path().compare(path, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

QString storedText(const GeneralOptions &options, const GeneralOptionField &field)
{
    switch (field.kind) {
    case Kind::Text:
    case Kind::Counter:
        return options.*field.text;
    case Kind::Flag:
        return flagText(options.*field.flag);
    case Kind::Number:
        return QString::number(options.*field.number);
    case Kind::LogName:
        // Only the entry that matches the current choice gives "1", so exactly one of the three
        // Logfile values is saved as yes.
        return flagText(options.logName == field.choice);
    }
    // Reached only by a kind value outside the enum.
    return {};
}

std::optional<QString> setFromText(GeneralOptions &options, const GeneralOptionField &field, const QString &text)
{
    switch (field.kind) {
    case Kind::Text:
        options.*field.text = text;
        return std::nullopt;
    case Kind::Counter: {
        const auto number = parseWhole(text);
        if (!number || *number < 0)
            return QStringLiteral("%1 takes a whole number of 0 or more").arg(field.path());
        // The number is stored normalised, so " 007" is kept as "7".
        options.*field.text = QString::number(*number);
        return std::nullopt;
    }
    case Kind::Flag: {
        const auto on = parseFlag(text);
        if (!on)
            return QStringLiteral("%1 takes 1 (yes) or 0 (no)").arg(field.path());
        options.*field.flag = *on;
        return std::nullopt;
    }
    case Kind::Number: {
        const auto number = parseWhole(text);
        // For example, "1" for Minutes is refused with "General/Minutes takes a whole number from
        // 2 to 600".
        if (!number || *number < field.min || *number > field.max) {
            // A maximum of INT_MAX, as for RAS, has no real upper bound, so the message states
            // only the minimum.
            if (field.max == INT_MAX)
                return QStringLiteral("%1 takes a whole number of %2 or more").arg(field.path()).arg(field.min);
            return QStringLiteral("%1 takes a whole number from %2 to %3").arg(field.path()).arg(field.min).arg(field.max);
        }
        options.*field.number = *number;
        return std::nullopt;
    }
    case Kind::LogName: {
        const auto on = parseFlag(text);
        if (!on)
            return QStringLiteral("%1 takes 1 (yes) or 0 (no)").arg(field.path());
        // Yes picks this entry's choice; no on the current choice falls back to Asis; no on any
        // other choice changes nothing.
        if (*on)
            options.logName = field.choice;
        else if (options.logName == field.choice) {
            // Asis is the fallback itself, so switching it off would leave no choice to fall back
            // to.
            if (field.choice == LogNameChoice::AsIs)
                return QStringLiteral("Logfile/Asis cannot be switched off by itself: set Logfile/Month or "
                                      "Logfile/Quarter to 1 instead");
            options.logName = LogNameChoice::AsIs;
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void ReadGeneralSettings(GeneralOptions &options, const SettingsStore &store)
{
    // A default-constructed GeneralOptions supplies each missing value.
    const GeneralOptions defaults;
    for (const GeneralOptionField &field : kFields) {
        const QString section = QLatin1String(field.section);
        const QString name = QLatin1String(field.name);
        switch (field.kind) {
        case Kind::Text:
        case Kind::Counter:
            options.*field.text = store.text(section, name, defaults.*field.text);
            break;
        case Kind::Flag:
            options.*field.flag = store.flag(section, name, defaults.*field.flag);
            break;
        case Kind::Number:
            // A value out of range, written by hand, is brought within it.
            options.*field.number = std::clamp(store.integer(section, name, defaults.*field.number), field.min, field.max);
            break;
        case Kind::LogName:
            // The log name choice is left to readLogNameChoice.
            break;
        }
    }
}

void readLogNameChoice(GeneralOptions &options, const SettingsStore &store)
{
    const QString section = QStringLiteral("Logfile");
    // When no flag is stored, all three read as no, which gives Asis.
    if (store.flag(section, QStringLiteral("Month"), false))
        options.logName = LogNameChoice::Month;
    else if (store.flag(section, QStringLiteral("Quarter"), false))
        options.logName = LogNameChoice::Quarter;
    else
        options.logName = LogNameChoice::AsIs;
}

void SaveGeneralSettings(const GeneralOptions &options, SettingsStore &store)
{
    // Every entry, the three Logfile flags included, is written as text, and the store is synced
    // once after all of them.
    for (const GeneralOptionField &field : kFields)
        store.setText(QLatin1String(field.section), QLatin1String(field.name), storedText(options, field));
    store.sync();
}

} // namespace tarnwell
