/*
 * Strips the home and demo options, answers help requests, and finds the command named by the
 * first remaining argument. It then prepares the data folder, settings, optional demo setup and
 * keyring, and runs the command's handler with them. Output streams are flushed and settings
 * synced after the handler returns.
 */
#include "CliCommand.h"
#include "CliHelp.h"
#include "PrintableOutput.h"
#include "StreamPrompter.h"

#include "demo/DemoMode.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/keyring/Keyring.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tarnwell;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    installTranslations(app);
    QStringList arguments = app.arguments();
    // Both options are removed before the command name is read, so they may stand before it.
    QString home = DataFolder::takeHomeOption(arguments);
    const bool demo = DemoMode::takeDemoOption(arguments);

    PrintableOutput standardOutput(stdout);
    PrintableOutput standardError(stderr);
    QTextStream out(&standardOutput);
    QTextStream err(&standardError);
    // `mid(1)` skips the program name.
    if (const std::optional<int> answered = answerHelpRequest(arguments.mid(1), out, err))
        return *answered;
    if (arguments.size() < 2)
        return cliUsage(err);
    const CliCommand *command = cliCommand(arguments.at(1));
    if (!command) {
        err << "unknown command: " << arguments.at(1) << "\n";
        return cliUsage(err);
    }

    DemoMode demoMode;
    if (demo) {
        QString error;
        // In demo mode the home folder may be replaced. An empty result means no demo home could
        // be chosen, and `error` says why.
        home = demoMode.chooseHome(home, error);
        if (home.isEmpty()) {
            err << error << "\n";
            return kCliFailed;
        }
    }
    const DataFolder folder = DataFolder::locate(home);
    if (!folder.prepare()) {
        err << "Cannot create the data folder " << folder.path() << "\n";
        return kCliFailed;
    }
    auto settings = folder.openSettings();
    StreamPrompter prompter(err);
    if (demo) {
        QString error;
        if (!demoMode.start(folder, *settings, prompter, error)) {
            err << error << "\n";
            return kCliFailed;
        }
    }
    const auto keyring = openUserKeyring();
    CliContext context{folder, *settings, *keyring, prompter, out, err};

    // The handler receives only the arguments after the command name.
    const int code = command->handler(context, arguments.mid(2));
    out.flush();
    err.flush();
    // Settings are synced so that changes made by the handler are written before exit.
    settings->sync();
    return code;
}
