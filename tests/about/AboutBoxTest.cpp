/*
 * Tests the About box and its command against a temporary home folder, with fakes that record the
 * prompts, opened links and sounds played. The box is opened through a helper and clicked on its
 * figure to bust spam. Results are checked in the labels, the recordings and the points stored in
 * the settings. The command tests check that only one box is open at a time and that the automatic
 * tick pauses while it is open.
 */
#include "about/widgets/AboutBox.h"
#include "about/widgets/AboutBoxCommand.h"
#include "about/widgets/ClickLabel.h"
#include "about/widgets/VersionCheckDialog.h"
#include "mail/AutomaticChecking.h"

#include "support/PrintTo.h"
#include "support/RecordingPrompter.h"
#include "support/RecordingShell.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace tarnwell;
using Kind = UserPrompter::Kind;

class AboutBoxTest : public test::HomeTest
{
protected:
    // Settings of the temporary home, so stored points start fresh in each test.
    std::unique_ptr<SettingsStore> settings = home.settings();
    test::RecordingPrompter prompter;
    test::RecordingShell shell;
    test::RecordingSounds sounds;

    std::unique_ptr<AboutBox> open(AboutBox::Page page = AboutBox::Page::BustASpam)
    {
        auto box = std::make_unique<AboutBox>(
            AboutServices{*settings, prompter, shell, sounds, UpdateAddress(QUrl("http://127.0.0.1:9/"))}, page);
        box->show();
        return box;
    }
    static void click(AboutBox &box, int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(box.figure(), Qt::LeftButton);
    }
    // Reads through a fresh settings store to see what the box actually wrote; -1 means no points
    // were stored.
    int storedPoints() { return home.settings()->integer("General", "Points", -1); }
};

TEST_F(AboutBoxTest, LayoutAndTexts)
{
    auto box = open(AboutBox::Page::About);
    EXPECT_EQ(box->objectName(), "About");
    EXPECT_EQ(box->windowTitle(), "How to contact us");
    ASSERT_EQ(box->pages()->count(), 3);
    EXPECT_EQ(box->pages()->tabText(0), "About");
    EXPECT_EQ(box->pages()->tabText(1), "Bust a spam");
    EXPECT_EQ(box->pages()->tabText(2), "Version Check");
    EXPECT_EQ(box->pages()->currentIndex(), 0);
    EXPECT_EQ(box->findChild<QLabel *>("lblVersion")->text(), "Version - 1.10.1");
    EXPECT_EQ(box->findChild<QLabel *>("lblCurrentVersion")->text(), "Version - 1.10.1");
    EXPECT_EQ(box->findChild<QLabel *>("lblMaker")->text(), "Velmora Corporation");
    EXPECT_TRUE(box->closeButton()->isDefault());
    EXPECT_EQ(box->focusWidget(), box->closeButton());
    EXPECT_EQ(box->homeButton()->text(), "Velmora Home Page");
    EXPECT_EQ(box->homeButton()->toolTip(), "Launch your browser to Velmora Home Page");
    EXPECT_EQ(box->recommendButton()->text(), "Recommend to a friend");
    EXPECT_EQ(box->versionButton()->text(), "Click to check your version");
    EXPECT_TRUE(box->soundCheck()->isChecked());
    EXPECT_FALSE(box->figure()->pixmap().isNull()) << "the figure's picture loads";
    EXPECT_EQ(box->pointsLabel()->text(), "0");
}

TEST_F(AboutBoxTest, ThreeBustsWithSoundGiveThirtyAndTheWowMessage)
{
    // Each bust with sound adds 10 points and plays sp1. The closing message and sp3 come only
    // when the box closes.
    auto box = open();
    click(*box, 3);
    EXPECT_EQ(box->pointsLabel()->text(), "30");
    EXPECT_EQ(sounds.played, (QStringList{"sp1", "sp1", "sp1"}));
    EXPECT_TRUE(prompter.shown().isEmpty());
    box->closeButton()->click();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(sounds.played.last(), "sp3");
    ASSERT_EQ(prompter.shown().size(), 1);
    EXPECT_EQ(prompter.shown()[0].kind, Kind::Information);
    EXPECT_EQ(prompter.shown()[0].text, "Wow! Take it easy partner! You might break your mouse!!");
    EXPECT_EQ(storedPoints(), 30);

    // A new box starts from the stored points.
    auto again = open();
    EXPECT_EQ(again->pointsLabel()->text(), "30");
}

TEST_F(AboutBoxTest, TwoBustsWithoutSoundGainTwoQuietly)
{
    settings->setInteger("General", "Points", 41);
    auto box = open();
    box->soundCheck()->setChecked(false);
    click(*box, 2);
    // Without sound each bust adds only 1 point: 41 + 2 = 43. Closing with reject also stores
    // them.
    EXPECT_EQ(box->pointsLabel()->text(), "43");
    box->reject(); // Escape or the close box
    EXPECT_TRUE(sounds.played.isEmpty());
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(storedPoints(), 43);
}

TEST_F(AboutBoxTest, ClosingMessagesByPointsGained)
{
    const struct
    {
        int busts;
        bool sound;
        QString message;
        QString sound2;
    } cases[] = {
        {1, true, "Sigh! Now don't you feel better now that you got that off your chest?", "sp2"},
        {6, false, "Sure feels good to let off some steam.", ""},
    };
    for (const auto &c : cases) {
        // The recorders are shared by the fixture, so they are cleared for each case.
        prompter.clear();
        sounds.played.clear();
        auto box = open();
        box->soundCheck()->setChecked(c.sound);
        click(*box, c.busts);
        box->accept();
        EXPECT_EQ(prompter.texts(), QStringList{c.message});
        EXPECT_EQ(sounds.played.isEmpty() ? QString() : sounds.played.last(), c.sound2);
    }
}

TEST_F(AboutBoxTest, ResetThenCloseStoresZeroWithoutAMessage)
{
    settings->setInteger("General", "Points", 120);
    auto box = open();
    click(*box, 1);
    // A double-click on either the points label or its caption resets the points to 0.
    QTest::mouseDClick(box->pointsLabel(), Qt::LeftButton);
    EXPECT_EQ(box->pointsLabel()->text(), "0");
    click(*box, 1);
    QTest::mouseDClick(box->pointsCaption(), Qt::LeftButton);
    EXPECT_EQ(box->pointsLabel()->text(), "0");
    box->closeButton()->click();
    // Closing after a reset shows no message and stores 0, not the earlier 120.
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(storedPoints(), 0);
}

TEST_F(AboutBoxTest, ABustShowsTheBustedPictureForAMoment)
{
    auto box = open();
    // Compared as ARGB32 images, so a mere change of pixel format does not count as a new picture.
    const auto picture = [&] { return box->figure()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage figure = picture();
    click(*box, 1);
    EXPECT_TRUE(box->showsBusted());
    const QImage busted = picture();
    EXPECT_NE(busted, figure);
    // The busted picture goes away by itself; the test waits up to 10 seconds for that.
    QTRY_VERIFY_WITH_TIMEOUT(!box->showsBusted(), 10000);
    EXPECT_NE(picture(), busted);
    EXPECT_FALSE(picture().isNull());
}

TEST_F(AboutBoxTest, RecommendOpensAnEncodedMailLink)
{
    auto box = open(AboutBox::Page::About);
    prompter.setNextInput(QString("pat@example.org?bcc=everyone@example.net&subject=Buy"));
    box->btRecommendClick();
    ASSERT_EQ(shell.opened.size(), 1);
    const QUrl link = shell.opened[0];
    EXPECT_EQ(link.scheme(), "mailto");
    // Text that looks like a query is escaped into the address part, so it cannot add headers.
    EXPECT_EQ(link.path(QUrl::FullyDecoded), "pat@example.org?bcc=everyone@example.net&subject=Buy");
    const QUrlQuery query(link);
    // Only the box's own two items are present, its subject among them; the injected bcc is not.
    EXPECT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Software recommendation");
    EXPECT_FALSE(query.hasQueryItem("bcc"));

    // Cancel, or nothing entered: nothing opens; a failing mail program is not reported.
    prompter.setNextInput(std::nullopt);
    box->btRecommendClick();
    prompter.setNextInput(QString("   "));
    box->btRecommendClick();
    // Cancelling or entering only blanks opens nothing.
    EXPECT_EQ(shell.opened.size(), 1);
    shell.succeeds = false;
    prompter.setNextInput(QString("x@example.org"));
    box->btRecommendClick();
    EXPECT_EQ(shell.opened.size(), 2);
    // Four prompts were shown, one per click, but only two links were opened. Even the failing
    // mail program produced no error message.
    EXPECT_EQ(prompter.texts(), QStringList(4, "E-mail address")) << "only the input box was shown";
}

TEST_F(AboutBoxTest, HomePageAndItsFailure)
{
    auto box = open(AboutBox::Page::About);
    box->homeButton()->click();
    ASSERT_EQ(shell.opened.size(), 1);
    EXPECT_EQ(shell.opened[0].host(), "www.velmora.example");
    shell.succeeds = false;
    box->homeButton()->click();
    EXPECT_EQ(prompter.texts(),
              QStringList{"Unable to start web browser. Make sure you have it properly set-up on your system."});
}

TEST_F(AboutBoxTest, VersionButtonOpensTheVersionCheckModally)
{
    auto box = open(AboutBox::Page::VersionCheck);
    QString seen;
    // Runs inside the modal loop that the click below starts. If no version dialog becomes the
    // active modal widget, seen stays empty and the check fails.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<VersionCheckDialog *>(QApplication::activeModalWidget());
        if (dialog) {
            seen = dialog->windowTitle();
            dialog->closeButton()->click();
        }
    });
    box->versionButton()->click();
    EXPECT_EQ(seen, "Version Check");
}

class AboutBoxCommandTest : public AboutBoxTest
{
protected:
    AutomaticChecking automatic;
    // The command gets its own recording shell and sounds, not the fixture's.
    AboutBoxCommand command{home.folder(), *settings, prompter, automatic, std::make_unique<test::RecordingShell>(),
                            std::make_unique<test::RecordingSounds>()};
};

TEST_F(AboutBoxCommandTest, OneBoxAtATimeWithTheTickPaused)
{
    // Run with automatic checking both on and off, since the tick must resume only in the first
    // case.
    for (const bool on : {true, false}) {
        automatic.setEnabled(on, 10);
        bool secondRefused = false;
        bool tickPaused = false;
        int page = -1;
        // Runs while the box is modal: it records the page and whether the tick is paused, tries a
        // second open, then closes the box.
        QTimer::singleShot(0, [&] {
            AboutBox *box = command.openBox();
            if (!box)
                return;
            page = box->pages()->currentIndex();
            tickPaused = !automatic.isTicking();
            secondRefused = !command.open(AboutBox::Page::About, nullptr);
            box->closeButton()->click();
        });
        EXPECT_TRUE(command.open(AboutBox::Page::BustASpam, nullptr));
        EXPECT_EQ(page, int(AboutBox::Page::BustASpam));
        EXPECT_TRUE(tickPaused);
        EXPECT_TRUE(secondRefused);
        EXPECT_EQ(automatic.isTicking(), on) << "the tick runs again only in automatic mode";
        // After closing, the command no longer reports an open box.
        EXPECT_EQ(command.openBox(), nullptr);
    }
}
