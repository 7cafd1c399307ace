/*
 * Drives the main window through the first-start welcome and the demo mailbox. WelcomeTest starts
 * without a mailbox and checks three things: the welcome panel covers the list, its demo button
 * calls the installed starter, and its set-up button opens the General settings on the Mailboxes
 * page. A configured mailbox hides the panel. DemoWindowTest's startDemo first lets DemoMode
 * prepare the folder and store, then builds a DesktopSession with demo on, so the caption, the
 * reset button and the marks in kDemoMarks follow from a check. The start, window, marks, cell and
 * listedRows helpers come from MainWindowFixture.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "support/DemoMarks.h"

#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailboxesPage.h"
#include "app/widgets/SettingsDropDown.h"
#include "app/widgets/WelcomePanel.h"
#include "demo/DemoHome.h"
#include "demo/DemoMode.h"
#include "demo/server/Maildrop.h"
#include "recyclebin/RecycleBin.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

using namespace tarnwell;
using namespace tarnwell::test;

namespace {

class WelcomeTest : public MainWindowFixture
{
};

class DemoWindowTest : public MainWindowFixture
{
protected:
    void startDemo()
    {
        QString error;
        // The error filled in by start is streamed into the failure message.
        ASSERT_TRUE(demo.start(folder, *store, prompter, error)) << error.toStdString();
        // The demo is prepared before the session exists, so the session starts against the demo
        // mailbox; splash and single instance are off.
        session = std::make_unique<DesktopSession>(
            folder, *store, prompter, DesktopSession::Options{.splash = false, .singleInstance = false, .demo = true});
        ASSERT_TRUE(session->start());
    }

    DemoMode demo;
};

} // namespace

TEST_F(WelcomeTest, AFirstStartWithoutAMailboxWelcomesWithTwoWays)
{
    start();
    WelcomePanel *welcome = window().welcomePanel();
    QCoreApplication::processEvents();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->geometry(), window().listView()->geometry()) << "it covers the list";
    EXPECT_EQ(window().windowTitle(), "Tarnwell");
    EXPECT_TRUE(window().settingsDropDown()->btResetDemo()->isHidden());
    window().resize(640, 435);
    photograph(window(), QStringLiteral("welcome.png"));

    int demoStarts = 0;
    // A counter replaces the real starter, so the click is observed without switching the window
    // into demo mode.
    window().setDemoStarter([&] { ++demoStarts; });
    welcome->btTryDemo()->click();
    EXPECT_EQ(demoStarts, 1);

    // "Set up a mailbox" opens the General settings on the Mailboxes page; a mailbox
    // entered there puts the list in the welcome's place.
    session->generalSettings().pages()->setCurrentIndex(2);
    QWidget *pageShown = nullptr;
    // The answerer runs this on the modal dialog when it appears: it records the page shown, fills
    // mailbox 1 and accepts.
    ModalAnswerer<GeneralSettingsDialog> answerer([&](GeneralSettingsDialog &dialog) {
        pageShown = dialog.pages()->currentWidget();
        dialog.mailboxesPage()->serverEdit(1)->setText(QStringLiteral("pop3.example.org"));
        dialog.mailboxesPage()->mailboxEdit(1)->setText(QStringLiteral("me"));
        dialog.mailboxesPage()->passwordEdit(1)->setText(QStringLiteral("pw"));
        dialog.accept();
    });
    welcome->btSetUp()->click();
    // Exactly one dialog was shown.
    EXPECT_EQ(answerer.count(), 1);
    // The dialog was left on another page beforehand, so this shows Set up chose the Mailboxes
    // page itself.
    EXPECT_EQ(pageShown, session->generalSettings().mailboxesPage());
    EXPECT_FALSE(welcome->isVisible());
}

TEST_F(WelcomeTest, AConfiguredMailboxShowsTheListAtOnce)
{
    mailbox(1, {"Subject: hello\r\n\r\nbody\r\n"});
    start();
    EXPECT_FALSE(window().welcomePanel()->isVisible());
}

TEST_F(DemoWindowTest, ShowsTheDemoCaptionAndMarksEveryKindAfterACheck)
{
    startDemo();
    EXPECT_EQ(window().windowTitle(), "Tarnwell (demo mailbox)");
    EXPECT_FALSE(window().welcomePanel()->isVisible());
    EXPECT_FALSE(window().settingsDropDown()->btResetDemo()->isHidden());

    window().btListClick();
    EXPECT_EQ(marks(), kDemoMarks);
    // Row 35 holds a Cyrillic subject, so non-Latin text must come through decoding intact.
    EXPECT_EQ(cell(35, 0), QString::fromUtf8("Специальное предложение только сегодня"));
    // A clean demo check raises no prompt; any that did are joined into the failure message.
    EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(" | ").toStdString();
    window().resize(900, 640);
    photograph(window(), QStringLiteral("demo-after-check.png"));
}

TEST_F(DemoWindowTest, ResetDemoPutsTheMessagesBackAndChecksAgain)
{
    startDemo();
    // Reads the demo maildir directly; removing every file but the first five stands for another
    // mail program taking messages.
    const Maildrop drop(DemoHome(folder).maildir());
    // What another mail program would have done meanwhile.
    for (const MaildropMessage &message : drop.snapshot().mid(5))
        ASSERT_TRUE(QFile::remove(message.path));
    window().btListClick();
    EXPECT_EQ(listedRows(), 5);

    // Reset must restore the full set and check again, since marks match without another
    // btListClick.
    window().settingsDropDown()->btResetDemo()->click();
    EXPECT_EQ(drop.snapshot().size(), kDemoMarks.size());
    EXPECT_EQ(marks(), kDemoMarks);
}

// The newcomer's whole round: check, delete the marked mail, check again, find the
// deleted messages in the recycle bin.
TEST_F(DemoWindowTest, DeletingTheMarkedMailLeavesTheOrdinaryMailAndFillsTheRecycleBin)
{
    startDemo();
    window().btListClick();
    ASSERT_EQ(marks(), kDemoMarks);
    // marked counts the entries of kDemoMarks that isMarkedForDeletion accepts; the recycle bin
    // must end up holding exactly that many.
    const auto marked = std::count_if(kDemoMarks.begin(), kDemoMarks.end(), isMarkedForDeletion);

    // Answers the delete confirmation with yes in advance.
    prompter.setNextConfirmation(true);
    window().btDeleteClick();
    const Maildrop drop(DemoHome(folder).maildir());
    // Only the ordinary messages remain in the maildir.
    EXPECT_EQ(drop.snapshot().size(), kDemoOrdinaryCount);
    EXPECT_EQ(context().recycleBin().messages().size(), marked);

    window().btListClick();
    EXPECT_EQ(listedRows(), kDemoOrdinaryCount);
    for (int mark : marks())
        EXPECT_FALSE(isMarkedForDeletion(mark)) << "mark " << mark << " left after deleting";
    QStringList binSubjects;
    for (const KeptMessage &kept : context().recycleBin().messages())
        binSubjects.append(kept.subject);
    EXPECT_TRUE(binSubjects.contains(QString::fromUtf8("Специальное предложение только сегодня")));
}
