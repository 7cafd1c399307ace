// tarnwell-cli settings show | settings set Section/Value TEXT
#include "CliCommand.h"

#include "accounts/GeneralOptionFields.h"
#include "accounts/GeneralOptions.h"
#include "platform/SettingsStore.h"

namespace tarnwell {

namespace {

// Prints each general option's path, a TAB and its stored text, in generalOptionFields() order,
// after reading the store and the log name choice.
int showSettings(CliContext &context)
{
    GeneralOptions options;
    ReadGeneralSettings(options, context.settings);
    readLogNameChoice(options, context.settings);
    for (const GeneralOptionField &field : generalOptionFields())
        context.out << field.path() << '\t' << storedText(options, field) << '\n';
    return kCliOk;
}

// Reads all current options first, so saving writes the untouched ones back unchanged.
int setSetting(CliContext &context, const QString &path, const QString &text)
{
    const GeneralOptionField *field = findGeneralOptionField(path);
    if (!field) {
        context.err << "No general option is called " << path << "; \"settings show\" lists them\n";
        return kCliUsage;
    }
    GeneralOptions options;
    ReadGeneralSettings(options, context.settings);
    readLogNameChoice(options, context.settings);
    // setFromText returns a message when it refuses the text; nothing is saved then.
    if (const auto refused = setFromText(options, *field, text)) {
        context.err << *refused << '\n';
        return kCliFailed;
    }
    SaveGeneralSettings(options, context.settings);
    // sync() is checked so that a store that cannot be written ends in kCliFailed, not kCliOk.
    if (!context.settings.sync()) {
        context.err << "Cannot write the settings store " << context.settings.location() << '\n';
        return kCliFailed;
    }
    return kCliOk;
}

int runSettings(CliContext &context, const QStringList &arguments)
{
    // show takes no further words; set takes exactly a path and a text.
    if (arguments == QStringList{QStringLiteral("show")})
        return showSettings(context);
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("set"))
        return setSetting(context, arguments.at(1), arguments.at(2));
    return cliUsage(context, QStringLiteral("settings"));
}

const CliCommandRegistration registration(QStringLiteral("settings"),
                                          QStringLiteral("settings show\n"
                                                         "settings set Section/Value TEXT"),
                                          runSettings);

} // namespace

} // namespace tarnwell
