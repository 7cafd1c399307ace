#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

namespace tarnwell {

class DataFolder;
class Keyring;
class SettingsStore;
class UserPrompter;

// What every tarnwell-cli command is handed.
struct CliContext
{
    const DataFolder &folder;
    SettingsStore &settings;
    Keyring &keyring; // the desktop keyring, or none (see openUserKeyring)
    UserPrompter &prompter; // messages go to standard error; questions answer No
    QTextStream &out;
    QTextStream &err;
};

// Exit codes shared by the commands.
enum CliExit { kCliOk = 0, kCliFailed = 1, kCliUsage = 2 };

using CliHandler = std::function<int(CliContext &, const QStringList &arguments)>;

// Each command file registers itself with one static CliCommandRegistration, so a new
// command is one new file in src/cli/.
struct CliCommandRegistration
{
    // usage: the synopsis lines; help: what the command does and prints, for
    // "tarnwell-cli COMMAND --help".
    CliCommandRegistration(const QString &name, const QString &usage, CliHandler handler, const QString &help = {});
};

struct CliCommand
{
    QString name;
    QString usage; // the lines shown in the usage text, without "tarnwell-cli [--home DIR] "
    CliHandler handler;
    QString help;
};

const QList<CliCommand> &cliCommands();
const CliCommand *cliCommand(const QString &name);

// The synopsis of every command (or of one), one "  tarnwell-cli [--home DIR] ..." line each.
void printSynopsis(QTextStream &stream, const QString &command = {});

// For wrong arguments: "usage:" and the synopsis of every command (or of one) on
// standard error; returns kCliUsage.
int cliUsage(CliContext &context, const QString &command = {});
int cliUsage(QTextStream &err, const QString &command = {});

} // namespace tarnwell
