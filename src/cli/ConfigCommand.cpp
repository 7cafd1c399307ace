// tarnwell-cli config get NAME | config set NAME VALUE
#include "CliCommand.h"
#include "SettingDefaults.h"

#include "platform/SettingsStore.h"

namespace tarnwell {

namespace {

// Reads in priority order: the stored value, then the default the program would use, then an
// error. splitPath separates the section from the name, and an empty name counts as a usage error
// (exit 2), not a missing value.
int getValue(CliContext &context, const QString &path)
{
    const auto [section, name] = SettingsStore::splitPath(path);
    if (name.isEmpty())
        return cliUsage(context, QStringLiteral("config"));
    if (const auto stored = context.settings.value(section, name)) {
        context.out << *stored << "\n";
        return kCliOk;
    }
    // What the program reads in its place.
    if (const auto fallback = settingDefault(section, name)) {
        context.out << *fallback << "\n";
        return kCliOk;
    }
    // Exit 1 here, not 2: the path was well formed but neither the store nor the defaults know it.
    context.err << path << " is not set and has no default.\n";
    return kCliFailed;
}

int runConfig(CliContext &context, const QStringList &arguments)
{
    // Each subcommand needs an exact argument count (get 2, set 3); any other shape prints the
    // config usage.
    if (arguments.size() == 2 && arguments.at(0) == QLatin1String("get"))
        return getValue(context, arguments.at(1));
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("set")) {
        const auto [section, name] = SettingsStore::splitPath(arguments.at(1));
        if (name.isEmpty())
            return cliUsage(context, QStringLiteral("config"));
        // The value is stored as text as given; nothing here checks it against a type or range.
        context.settings.setText(section, name, arguments.at(2));
        // The set succeeds only if sync writes the store; otherwise it exits 1 and names the
        // store's location.
        if (!context.settings.sync()) {
            context.err << "Cannot write the settings store " << context.settings.location() << "\n";
            return kCliFailed;
        }
        return kCliOk;
    }
    return cliUsage(context, QStringLiteral("config"));
}

const CliCommandRegistration registration(
    QStringLiteral("config"),
    QStringLiteral("config get Section/Value | Value\n"
                   "config set Section/Value | Value  TEXT"),
    runConfig,
    QStringLiteral("Reads or writes one value of the settings store, as text. Sections are\n"
                   "General, Server, Logfile and Column; the window's FormTop, FormLeft,\n"
                   "FormWidth and FormHeight have no section. Names match without regard to case.\n"
                   "get prints the stored value, or the default the program reads when it is not\n"
                   "set; a value with neither is an error. Yes/no values are 1 or 0.\n"
                   "Examples: config get General/Minutes; config set Server/Which 2\n"));

} // namespace

} // namespace tarnwell
