/*
 * Checks how the mail program is launched from the main window's launch button, key L, and the
 * mail program page of the general settings. The tests list one mailbox first, which keeps the
 * connection open and shows the launch button. A fake program records its arguments. A successful
 * launch empties the list and closes the connection. A blank setting, or one that cannot be
 * started, is reported and leaves the list and connection as they were.
 */
#include "MainWindowFixture.h"

#include "support/FakeMailProgram.h"
#include "support/pop3/TestMessages.h"

#include "accounts/widgets/GeneralSettingsDialog.h"
#include "accounts/widgets/MailProgramPage.h"
#include "mail/MailProgramLaunch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One mailbox listed, its connection kept open as it is with a single mailbox.
class MainWindowLaunchTest : public MainWindowFixture
{
protected:
    // A single mailbox keeps its connection after listing, which makes the launch button visible.
    void listOneMailbox()
    {
        mailbox(1, testMessages(3));
        start();
        turnSpellingOff();
        window().btListClick();
        ASSERT_EQ(listedRows(), 3);
        ASSERT_TRUE(context().mail().client().IsConnected());
        // Launch is offered only while connected, so each test starts from that state.
        ASSERT_TRUE(buttons().btLaunch()->isVisible());
    }

    void releaseL() { QTest::keyRelease(window().listView(), Qt::Key_L); }

    // A fake program under the temporary home. It reports the arguments it was started with and
    // whether it ran.
    FakeMailProgram program{home.path() + "/programs", "mail program"};
};

TEST_F(MainWindowLaunchTest, TheButtonStartsTheProgramEmptiesTheListAndClosesTheConnection)
{
    listOneMailbox();
    context().general().options().mailer = program.path();

    QTest::mouseClick(buttons().btLaunch(), Qt::LeftButton);

    // A bare path starts the program with no arguments.
    EXPECT_EQ(program.waitForArguments(), QStringList{});
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(listedRows(), 0);
    // The connection is closed so the mail program can log in itself.
    EXPECT_FALSE(context().mail().client().IsConnected()) << "the mail program must be able to log in";
    EXPECT_FALSE(buttons().btLaunch()->isVisible());
    EXPECT_TRUE(buttons().btList()->isEnabled());
}

TEST_F(MainWindowLaunchTest, KeyLLaunchesADesktopCommandLine)
{
    listOneMailbox();
    // A quoted path followed by arguments, as on a desktop command line. The program receives only
    // "-compose", without %u.
    context().general().options().mailer = '"' + program.path() + "\" -compose %u";

    releaseL();

    EXPECT_EQ(program.waitForArguments(), QStringList{"-compose"});
    EXPECT_EQ(listedRows(), 0);
}

TEST_F(MainWindowLaunchTest, NoProgramSetIsReportedAndChangesNothing)
{
    listOneMailbox();
    // Empty text, the literal "<blank>" and whitespace with a backspace all count as no program
    // set.
    for (const char *mailer : {"", "<blank>", " \r\n\b"}) {
        prompter.clear();
        context().general().options().mailer = QString::fromLatin1(mailer);
        releaseL();
        EXPECT_THAT(prompter.texts(), ElementsAre(MailProgramLaunch::kNotSpecified)) << '"' << mailer << '"';
        EXPECT_EQ(listedRows(), 3);
        // A refused launch leaves the three rows and the open connection.
        EXPECT_TRUE(context().mail().client().IsConnected());
    }
}

TEST_F(MainWindowLaunchTest, AProgramThatCannotStartIsReportedAndChangesNothing)
{
    listOneMailbox();
    // A tab is not blank text, so this names a program, which does not exist.
    for (const QString &mailer : {home.file("no-such-mailer"), QStringLiteral("\t"), QStringLiteral("%u")}) {
        prompter.clear();
        context().general().options().mailer = mailer;
        QTest::mouseClick(buttons().btLaunch(), Qt::LeftButton);
        EXPECT_THAT(prompter.texts(), ElementsAre(MailProgramLaunch::kUnableToLaunch)) << mailer.toStdString();
        EXPECT_EQ(listedRows(), 3);
        EXPECT_TRUE(context().mail().client().IsConnected());
    }
    // None of the three settings reached the fake program.
    EXPECT_FALSE(program.wasStarted());
}

TEST_F(MainWindowLaunchTest, ThePageLaunchesWhatItsBoxHoldsBeforeOk)
{
    listOneMailbox();
    // The stored setting names a file that does not exist. Launching the stored value would
    // therefore fail.
    context().general().options().mailer = home.file("stored-but-missing");
    GeneralSettingsDialog &dialog = session->generalSettings();
    dialog.show();
    MailProgramPage *page = dialog.mailProgramPage();
    ASSERT_TRUE(page->btLaunch()->isEnabled());
    // The page's edit box holds the fake's path before the user presses OK.
    page->edMail()->setText(program.path());

    // The page launches what its box holds, not the stored setting.
    page->btLaunch()->click();

    EXPECT_EQ(program.waitForArguments(), QStringList{});
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(listedRows(), 0);
    // The stored setting is unchanged because the dialog was never accepted.
    EXPECT_EQ(context().general().options().mailer, home.file("stored-but-missing")) << "nothing stored before OK";
    // Closes the dialog without storing the edited path.
    dialog.reject();
}

} // namespace

} // namespace tarnwell::test
