// Photographs the about box's three pages and the version check after a check
// against a loopback server with sample release notes (grab(), no display needed).
//
//   tarnwell_about_screenshots OUTPUT_DIR
#include "support/RecordingPrompter.h"
#include "support/Screenshot.h"
#include "support/RecordingShell.h"
#include "support/http/LoopbackHttpServer.h"

#include "about/widgets/AboutBox.h"
#include "about/widgets/VersionCheckDialog.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace tarnwell;

namespace {

const QByteArray kNotes = R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}}{\colortbl ;\red200\green0\blue0;\red0\green110\blue0;}
\pard\qc\b\fs32 Tarnwell 1.11.0\b0\fs20\par
\pard\par
{\b What's new}\par
\bullet  Faster listing of large mailboxes\par
\bullet  The spelling check knows \i more words\i0\par
\bullet  {\cf2 Fixed:} dates with two-digit years\par
\par
{\cf1\b Important:} back up your rule files before updating.\par
\par
Download it from https://www.velmora.example/tarnwell/ or write to support@velmora.example.\par
}
)";

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnwell_about_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    QTemporaryDir home;
    auto settings = SettingsStore::openFile(home.filePath(QStringLiteral("settings.conf")));
    settings->setInteger(QStringLiteral("General"), QStringLiteral("Points"), 130);
    test::RecordingPrompter prompter;
    test::RecordingShell shell;
    test::RecordingSounds sounds;
    test::LoopbackHttpServer server;
    server.setBody(QStringLiteral("/tarnwell/ver.txt"), "1.11.0\r\n14 November 2026\r\n");
    server.setBody(QStringLiteral("/tarnwell/note.rtf"), kNotes);
    const UpdateAddress address(server.url(QStringLiteral("/tarnwell/")));

    bool ok = true;
    const char *names[] = {"about-page.png", "about-bust-a-spam.png", "about-version-check.png"};
    for (int page = 0; page < 3; ++page) {
        AboutBox box(AboutServices{*settings, prompter, shell, sounds, address}, AboutBox::Page(page));
        ok = test::saveScreenshot(box, out.filePath(QString::fromLatin1(names[page]))) && ok;
        if (AboutBox::Page(page) == AboutBox::Page::BustASpam) {
            box.figureClick();
            ok = test::saveScreenshot(box, out.filePath(QStringLiteral("about-busted.png"))) && ok;
        }
        box.hide();
    }

    VersionCheckDialog before(address, prompter, shell);
    ok = test::saveScreenshot(before, out.filePath(QStringLiteral("version-check-opened.png"))) && ok;
    VersionCheckDialog dialog(address, prompter, shell);
    dialog.show();
    dialog.btCheckClick();
    ok = test::saveScreenshot(dialog, out.filePath(QStringLiteral("version-check-checked.png"))) && ok;
    for (const QString &text : prompter.texts())
        std::printf("message: %s\n", qPrintable(text));
    return ok ? 0 : 1;
}
