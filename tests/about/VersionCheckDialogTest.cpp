/*
 * Tests VersionCheckDialog against a loopback HTTP server, with recording prompter and shell
 * objects that keep the prompts shown and the URLs opened. The dialog opens with an intro panel
 * and only Check and Close usable. btCheckClick fetches ver.txt and then note.rtf, shows the
 * verdict as a prompt and in the status and title, fills the notes view and swaps which buttons
 * are enabled. The tests cover success, each kind of failure, cancelling by closing, link and
 * update handling, and readable colours under a dark palette.
 */
#include "about/widgets/VersionCheckDialog.h"

#include "support/Looks.h"
#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/RecordingShell.h"
#include "support/http/LoopbackHttpServer.h"

#include "platform/widgets/ReadableColour.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tarnwell;
using Kind = UserPrompter::Kind;
using Response = test::LoopbackHttpServer::Response;

namespace {
const QByteArray kNotes = "{\\rtf1\\ansi {\\b What's new}\\par See https://www.velmora.example/news for more.\\par}";
} // namespace

class VersionCheckDialogTest : public ::testing::Test
{
protected:
    test::LoopbackHttpServer server;
    test::RecordingPrompter prompter;
    test::RecordingShell shell;
    // Built in its member initialiser after server, because members are constructed in declaration
    // order and the URL comes from the server.
    std::unique_ptr<VersionCheckDialog> dialog = make(server.url("/tw/"));

    std::unique_ptr<VersionCheckDialog> make(const QUrl &base)
    {
        return std::make_unique<VersionCheckDialog>(UpdateAddress(base), prompter, shell);
    }
    // Serves both documents that a successful check fetches: the given version text and fixed RTF
    // notes.
    void serve(const QByteArray &versionText)
    {
        server.setBody("/tw/ver.txt", versionText);
        server.setBody("/tw/note.rtf", kNotes);
    }
};

TEST_F(VersionCheckDialogTest, OpensWithThePanelAndOnlyCheckAndClose)
{
    dialog->show();
    EXPECT_EQ(dialog->windowTitle(), "Version Check");
    EXPECT_EQ(dialog->titleLabel()->text(), "Version Check for Tarnwell");
    EXPECT_TRUE(dialog->introPanel()->isVisible());
    EXPECT_FALSE(dialog->notes()->isVisible());
    EXPECT_TRUE(dialog->checkButton()->isEnabled());
    EXPECT_FALSE(dialog->updateButton()->isEnabled());
    EXPECT_EQ(dialog->statusText(), "");
    EXPECT_TRUE(server.requests().isEmpty()) << "nothing is fetched before the user asks";
}

TEST_F(VersionCheckDialogTest, TheLatestVersion)
{
    serve("1.10.1\r\n12 March 2026\r\n");
    dialog->show();
    dialog->btCheckClick();
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, Kind::Information);
    EXPECT_EQ(prompter.shown()[0].text, "You have the latest version - 1.10.1");
    EXPECT_EQ(dialog->statusText(), "You have the latest version - 1.10.1");
    EXPECT_EQ(dialog->titleLabel()->text(), "Version Check for Tarnwell");
    EXPECT_FALSE(dialog->introPanel()->isVisible());
    // The notes view holds the RTF read into paragraphs, which toPlainText joins with newlines.
    EXPECT_TRUE(dialog->notes()->toPlainText().startsWith("What's new\nSee https://www.velmora.example/news"));
    // One check per opening.
    EXPECT_FALSE(dialog->checkButton()->isEnabled());
    EXPECT_TRUE(dialog->updateButton()->isEnabled());
}

TEST_F(VersionCheckDialogTest, OutOfDateTextsCarryTheDateOfLineTwo)
{
    // "1.10.1 " with a trailing blank counts as out of date, because the verdict compares the text
    // exactly. A fresh dialog is built for each case since a finished check disables the Check
    // button.
    for (const QByteArray &first : {QByteArray("1.10.1 "), QByteArray("1.9.8")}) {
        serve(first + "\r\n12 March 2026\r\n");
        auto fresh = make(server.url("/tw/"));
        prompter.clear();
        fresh->btCheckClick();
        ASSERT_EQ(prompter.shown().size(), 1) << first.constData();
        EXPECT_EQ(prompter.shown()[0].kind, Kind::Warning);
        // The version in the prompt is the server's text as sent, trailing blank included.
        EXPECT_EQ(prompter.shown()[0].text, "Your version is out of date, the latest version is "
                                                + QString::fromLatin1(first) + " last updated on 12 March 2026");
        EXPECT_EQ(fresh->statusText(), "Out of date!  Last version was on 12 March 2026");
        EXPECT_EQ(fresh->titleLabel()->text(), "Out of date!");
        EXPECT_FALSE(fresh->checkButton()->isEnabled());
        EXPECT_TRUE(fresh->updateButton()->isEnabled());
    }
}

TEST_F(VersionCheckDialogTest, OneLineVersionTextHasAnEmptyDate)
{
    // With no second line the date is empty, so both texts end right after their last words.
    serve("2.0.0");
    dialog->btCheckClick();
    EXPECT_EQ(prompter.texts(),
              QStringList{"Your version is out of date, the latest version is 2.0.0 last updated on "});
    EXPECT_EQ(dialog->statusText(), "Out of date!  Last version was on ");
}

TEST_F(VersionCheckDialogTest, NoServerShowsTheConnectionErrorAndChangesNoButton)
{
    // closedPort gives a port with no listener, so the connection fails.
    dialog = make(QUrl(QStringLiteral("http://127.0.0.1:%1/tw/").arg(test::LoopbackHttpServer::closedPort())));
    dialog->btCheckClick();
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, Kind::Error);
    EXPECT_EQ(prompter.shown()[0].text, "Could not establish connection to internet.");
    EXPECT_TRUE(dialog->statusText().startsWith("Error : ")) << qPrintable(dialog->statusText());
    // After a failure the Check button stays enabled so the user can try again, and the title
    // keeps its default.
    EXPECT_TRUE(dialog->checkButton()->isEnabled());
    EXPECT_FALSE(dialog->updateButton()->isEnabled());
    EXPECT_EQ(dialog->titleLabel()->text(), "Version Check for Tarnwell");
}

TEST_F(VersionCheckDialogTest, MissingNotesShowTheErrorAndNoVerdict)
{
    // Only ver.txt is served, so note.rtf answers 404 Not Found. Even though the version was read,
    // no verdict prompt appears.
    server.setBody("/tw/ver.txt", "1.9.8\r\n1 May 2026\r\n");
    dialog->btCheckClick();
    EXPECT_TRUE(prompter.shown().isEmpty()) << qPrintable(prompter.texts().join('|'));
    EXPECT_TRUE(dialog->statusText().startsWith("Error : ")) << qPrintable(dialog->statusText());
    EXPECT_TRUE(dialog->statusText().contains("Not Found")) << qPrintable(dialog->statusText());
    EXPECT_TRUE(dialog->checkButton()->isEnabled());
    EXPECT_FALSE(dialog->updateButton()->isEnabled());
    EXPECT_EQ(dialog->titleLabel()->text(), "Version Check for Tarnwell");
}

TEST_F(VersionCheckDialogTest, EndlessVersionTextIsCutAtTheLimit)
{
    // An endless body is cut at the 1024 KiB fetch limit and is reported with the same prompt as a
    // failed connection.
    server.setResponse("/tw/ver.txt", Response{200, {}, Response::Kind::Endless});
    dialog->btCheckClick();
    EXPECT_EQ(prompter.texts(), QStringList{"Could not establish connection to internet."});
    EXPECT_EQ(dialog->statusText(), "Error : The document is larger than 1024 KiB.");
}

TEST_F(VersionCheckDialogTest, UnreadableNotesStillGiveTheVerdict)
{
    // A body that is not RTF does not stop the verdict; the notes view shows the reader's error
    // instead.
    server.setBody("/tw/ver.txt", "1.10.1\r\nMay\r\n");
    server.setBody("/tw/note.rtf", "<html>not rtf</html>");
    dialog->btCheckClick();
    EXPECT_EQ(prompter.texts(), QStringList{"You have the latest version - 1.10.1"});
    EXPECT_EQ(dialog->notes()->toPlainText(),
              "The release notes could not be read: The text is not in Rich Text Format.");
}

TEST_F(VersionCheckDialogTest, UpdatePageAndLinksGoToTheBrowser)
{
    serve("1.10.1\r\nMay\r\n");
    dialog->btCheckClick();
    // The update page is update.htm under the same base as the version documents.
    dialog->btUpdateClick();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0], server.url("/tw/update.htm"));
    EXPECT_EQ(prompter.shown().size(), 1);

    // Only web and mail links go to the shell. The file link is dropped, so the count grows by
    // one, not two.
    Q_EMIT dialog->notes()->anchorClicked(QUrl("https://www.velmora.example/news"));
    Q_EMIT dialog->notes()->anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(shell.opened.size(), 2) << "only web and mail links are opened";

    // When the shell reports failure, the dialog raises an error prompt instead.
    shell.succeeds = false;
    prompter.clear();
    dialog->btUpdateClick();
    EXPECT_EQ(prompter.texts(), QStringList{"Couldn't open web browser for home page"});
    EXPECT_EQ(prompter.shown()[0].kind, Kind::Error);
}

TEST_F(VersionCheckDialogTest, ClosingDuringTheCheckEndsItQuietly)
{
    server.setResponse("/tw/ver.txt", Response{200, {}, Response::Kind::Silent});
    dialog->show();
    // The close is queued with a zero-delay timer, so it runs from the events processed while the
    // silent server keeps the check waiting rather than inside the statusChanged emission. When
    // btCheckClick returns, no prompt has been shown, the dialog is hidden and the check has
    // stopped.
    QObject::connect(&dialog->check(), &VersionCheck::statusChanged, dialog.get(), [this](const QString &s) {
        if (s == "Opening website")
            QTimer::singleShot(0, dialog.get(), [this] { dialog->closeButton()->click(); });
    });
    dialog->btCheckClick();
    EXPECT_TRUE(prompter.shown().isEmpty()) << qPrintable(prompter.texts().join('|'));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->check().isRunning());
}

TEST_F(VersionCheckDialogTest, NotesColoursAndLinksStayReadableInADarkPalette)
{
    server.setBody("/tw/ver.txt", "1.10.1\r\n");
    // The navy and red colour-table entries, and the auto-linked address, all carry an explicit
    // foreground that has to stay readable on a dark background.
    server.setBody("/tw/note.rtf", "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue128;\\red200\\green0\\blue0;}"
                                   "{\\cf1 Navy} {\\cf2 Red} see https://www.velmora.example/news\\par}");
    const QPalette saved = QApplication::palette();
    const QPalette dark = test::paletteFor(test::Shade::Dark);
    // The dark palette is applied before the dialog is shown and the check runs, and the saved
    // palette is restored right after so that later tests are not affected.
    test::usePalette(dark);
    dialog->show();
    dialog->btCheckClick();
    test::usePalette(saved);

    const QColor base = dark.color(QPalette::Base);
    QStringList coloured;
    for (QTextBlock block = dialog->notes()->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Fragments without an explicit foreground use the palette's text colour and are
            // skipped.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            coloured << it.fragment().text().trimmed();
            const QColor colour = format.foreground().color();
            // Every coloured fragment must reach a contrast of at least 4.5 to 1 against the dark
            // palette's Base colour.
            EXPECT_GE(contrastRatio(colour, base), 4.5) << it.fragment().text().toStdString() << " "
                                                         << colour.name().toStdString();
        }
    }
    EXPECT_TRUE(coloured.contains("Navy"));
    EXPECT_TRUE(coloured.contains("https://www.velmora.example/news"));
}
