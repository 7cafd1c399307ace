/*
 * Keeps one process-wide command list that every CliCommandRegistration appends to. The list is
 * sorted by name after each append, so lookup, the synopsis and the usage text show commands
 * alphabetically, whatever order the static registrations run in.
 */
#include "CliCommand.h"

#include <algorithm>

namespace tarnwell {

namespace {
QList<CliCommand> &registry()
{
    // A function-local static is built on first use, so static registration objects in other files
    // can append before anything else in this file is initialised.
    static QList<CliCommand> commands;
    return commands;
}
} // namespace

CliCommandRegistration::CliCommandRegistration(const QString &name, const QString &usage, CliHandler handler,
                                               const QString &help)
{
    auto &commands = registry();
    commands.append({name, usage, std::move(handler), help});
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return a.name < b.name; });
}

const QList<CliCommand> &cliCommands()
{
    return registry();
}

const CliCommand *cliCommand(const QString &name)
{
    for (const CliCommand &command : cliCommands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

void printSynopsis(QTextStream &stream, const QString &command)
{
    for (const CliCommand &c : cliCommands()) {
        // An empty command prints every entry; a non-empty one prints only the entry with that
        // exact name.
        if (!command.isEmpty() && c.name != command)
            continue;
        // Multi-line usage gives one prefixed line per part, so "config get X\nconfig set Y"
        // prints two synopsis lines.
        for (const QString &line : c.usage.split(QLatin1Char('\n')))
            stream << "  tarnwell-cli [--home DIR] " << line << "\n";
    }
}

int cliUsage(QTextStream &err, const QString &command)
{
    err << "usage:\n";
    printSynopsis(err, command);
    if (command.isEmpty())
        err << "  tarnwell-cli --help | --version\n";
    else
        err << "  tarnwell-cli " << command << " --help\n";
    err.flush();
    return kCliUsage;
}

int cliUsage(CliContext &context, const QString &command)
{
    return cliUsage(context.err, command);
}

} // namespace tarnwell
