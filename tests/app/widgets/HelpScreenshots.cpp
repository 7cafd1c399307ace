// Photographs the help window at a dialog's topic and at a control's context number,
// as the Help button and F1 open them, from the guide beside the program.
//
//   tarnwell_help_screenshots OUTPUT_DIR
#include "support/RecordingPrompter.h"
#include "support/Screenshot.h"

#include "platform/UserGuide.h"
#include "platform/widgets/HelpDesk.h"
#include "platform/widgets/HelpWindow.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace tarnwell;

int main(int argc, char **argv)
{
    return test::runScreenshotProgram(argc, argv, "tarnwell_help_screenshots", [](const QDir &out) {

        test::RecordingPrompter prompter;
        HelpDesk desk(UserGuide::installed(), prompter);
        bool ok = true;
        const struct
        {
            QString anchor;
            const char *file;
        } shots[] = {
            {QStringLiteral("Spam_Settings"), "help-spam-settings.png"},
            {UserGuide::contextAnchor(2042), "help-context-2042.png"},
            {QString(), "help-contents.png"},
        };
        for (const auto &shot : shots) {
            desk.open(shot.anchor);
            if (!desk.window()) {
                std::fprintf(stderr, "no help window: %s\n", qPrintable(prompter.texts().join(QLatin1Char('\n'))));
                return false;
            }
            ok &= test::saveScreenshot(*desk.window(), out.filePath(QString::fromLatin1(shot.file)));
        }
        return ok;
    });
}
