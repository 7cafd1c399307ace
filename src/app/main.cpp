/*
 * Starts the desktop program. Help arguments are answered before any window exists. The home and
 * demo options are then taken from the argument list, the data folder is prepared and its settings
 * opened, and a DesktopSession is started before the event loop runs. Each failure on the way is
 * shown through the prompter and ends the program with 1.
 */
#include "app/DesktopHelp.h"
#include "app/widgets/DesktopSession.h"

#include "demo/DemoMode.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Translations.h"
#include "platform/widgets/WidgetPrompter.h"

#include <QApplication>

#include <cstdio>

using namespace tarnwell;

int main(int argc, char **argv)
{
    // Answered before the application object exists: no display is needed.
    QStringList plainArguments;
    // Starts at 1 so the program's own path is not read as an argument.
    for (int i = 1; i < argc; ++i)
        plainArguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> answered = answerDesktopHelp(plainArguments))
        return *answered;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwell"));
    installTranslations(app);
    QStringList arguments = QApplication::arguments();
    QString home = DataFolder::takeHomeOption(arguments);
    const bool demo = DemoMode::takeDemoOption(arguments);

    WidgetPrompter prompter;
    DemoMode demoMode;
    QString error;
    if (demo) {
        // In demo mode the chosen home replaces the one given; an empty result means failure, and
        // error then holds the reason.
        home = demoMode.chooseHome(home, error);
        if (home.isEmpty()) {
            prompter.error(error);
            return 1;
        }
    }
    const DataFolder folder = DataFolder::locate(home);
    if (!folder.prepare()) {
        prompter.error(QStringLiteral("Cannot create the data folder %1").arg(folder.path()));
        return 1;
    }
    const auto settings = folder.openSettings();
    if (demo && !demoMode.start(folder, *settings, prompter, error)) {
        prompter.error(error);
        return 1;
    }

    DesktopSession::Options options;
    options.demo = demo;
    DesktopSession session(folder, *settings, prompter, options);
    // A second copy ends quietly with 0, not with an error code.
    if (!session.start())
        return 0;
    return app.exec();
}
