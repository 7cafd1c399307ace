/*
 * Drives the manual mail check from the main window of a started DesktopSession and checks what
 * the window shows, what is logged and what the user is told. Each test stores its mailboxes
 * before start(), because the program reads the mailbox list when it starts. The mailboxes live on
 * a running dovecot server, on a scripted POP3 server, or at an address that cannot be reached.
 * btListClick and a click on btList return only after the check has ended, so the assertions after
 * them see the final state. Handlers connected to Pop3Client::headerListed inspect the window
 * while the listing is still running. Modal dialogs are answered by ModalAnswerer, and the texts
 * meant for the user are read back from the fixture's prompter.
 */
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "support/pop3/ScriptedPop3Server.h"
#include "support/pop3/TestMessages.h"

#include "mail/widgets/TfrmRetrieving.h"
#include "mail/widgets/TfrmWhichMailbox.h"
#include "message/MailDate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using MainWindowCheckTest = MainWindowFixture;

TEST_F(MainWindowCheckTest, OneEnabledMailboxFillsTheListWithoutAskingWhich)
{
    mailbox(1, testMessages(2));
    start();
    turnSpellingOff();
    // Rejects any dialog that opens and counts it, so a count of zero proves that a single enabled
    // mailbox is listed without the picker.
    ModalAnswerer<QDialog> anyDialog([](QDialog &dialog) { dialog.reject(); });

    // A real mouse click goes through the button's own click handling rather than calling
    // btListClick directly.
    QTest::mouseClick(buttons().btList(), Qt::LeftButton);

    EXPECT_EQ(anyDialog.count(), 0) << "no picker for a single mailbox";
    EXPECT_THAT(prompter.texts(), IsEmpty());
    ASSERT_EQ(listedRows(), 2);
    // Every test message carries the same Date header, so all rows expect the same text, formatted
    // with the program's own date formats.
    const QString date = QString::fromUtf8(dateColumn("Tue, 5 Mar 2024 14:03:09 +0100", context().formats()));
    for (int row = 0; row < 2; ++row) {
        const QString n = QString::number(row + 1);
        EXPECT_EQ(cell(row, 0), QStringLiteral("Message ") + n);
        EXPECT_EQ(cell(row, 1), QStringLiteral("sender%1@example.net").arg(n));
        EXPECT_EQ(cell(row, 2), QStringLiteral("Sender ") + n);
        // The size column holds the message's size as dovecot sends it, which the fixture's
        // DovecotServer computes the same way.
        EXPECT_EQ(cell(row, 3), QString::number(DovecotServer::wireSize(testMessage(row + 1))));
        EXPECT_EQ(cell(row, 4), date);
    }
    QStringList headings;
    for (int c = 0; c < 5; ++c)
        headings << window().listView()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, QStringList({"Subject", "Sender", "Real name", "Size", "Date"}));

    // Two rows are listed and the default rules mark none of them here, because spelling was
    // turned off at the start of the test.
    EXPECT_EQ(window().statusPanel2()->text(), QStringLiteral("Message Total: 2 Number Marked: 0"));
    EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("E&xit"));
    EXPECT_EQ(buttons().btList()->pictureName(), QStringLiteral("check-up"));
    EXPECT_FALSE(session->progress().isVisible());
    EXPECT_TRUE(buttons().btList()->isEnabled());
}

TEST_F(MainWindowCheckTest, TheWindowIsBusyWhileTheListingRuns)
{
    mailbox(1, testMessages(2));
    start();
    bool checked = false;
    // headerListed fires for each message as it is listed. The lambda acts only on index 0, so the
    // busy-state checks run once, while the listing is still in progress.
    QObject::connect(&context().mail().client(), &Pop3Client::headerListed, &window(), [&](int index) {
        if (index != 0)
            return;
        checked = true;
        EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(buttons().btExit()->pictureName(), QStringLiteral("stop"));
        EXPECT_FALSE(buttons().btList()->isEnabled());
        EXPECT_FALSE(buttons().btOptions()->isEnabled());
        EXPECT_TRUE(buttons().btMark()->isHidden());
        EXPECT_TRUE(session->progress().isVisible());
        EXPECT_EQ(session->progress().serverLine()->text(), dovecot().plainServer());
        EXPECT_TRUE(context().mail().serverOperation().isBusy());
    });

    // btListClick returns only after the listing has finished. `checked` then shows that the
    // handler really ran mid-check, and the checks after the call see the idle state again.
    window().btListClick();

    EXPECT_TRUE(checked);
    EXPECT_FALSE(context().mail().serverOperation().isBusy());
    EXPECT_EQ(buttons().btExit()->pictureName(), QStringLiteral("door-exit"));
}

// The first check picks mailbox 2, with three messages. The second picker must then preselect that
// mailbox, and rejecting it must leave the three rows untouched.
TEST_F(MainWindowCheckTest, WithTwoMailboxesThePickerOpensAndItsCancelLeavesTheList)
{
    mailbox(1, testMessages(1));
    mailbox(2, testMessages(3));
    start();
    {
        // Index 1 is the second entry, mailbox 2. Accepting the picker starts the check of that
        // mailbox.
        ModalAnswerer<TfrmWhichMailbox> pickSecond([](TfrmWhichMailbox &picker) {
            picker.list()->setCurrentIndex(1);
            picker.accept();
        });
        window().btListClick();
        ASSERT_EQ(pickSecond.count(), 1);
    }
    ASSERT_EQ(listedRows(), 3);

    // The picker opened by the second click is rejected after its preselection has been checked.
    ModalAnswerer<TfrmWhichMailbox> cancel([](TfrmWhichMailbox &picker) {
        EXPECT_EQ(picker.list()->currentIndex(), 1) << "the current mailbox is preselected";
        picker.reject();
    });
    window().btListClick();

    EXPECT_EQ(cancel.count(), 1);
    ASSERT_EQ(listedRows(), 3);
    EXPECT_EQ(cell(2, 0), QStringLiteral("Message 3"));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

// Slots above 9 are offered with letters: slot 10 appears as "a)" after slot 1's "1)". The
// answerer neither accepts nor rejects, so the key press alone must choose slot 10 and close the
// picker.
TEST_F(MainWindowCheckTest, MailboxTenIsOfferedWithTheLetterAAndLoadsSlotTen)
{
    const Pop3Account first = mailbox(1, testMessages(1));
    const Pop3Account tenth = mailbox(10, testMessages(4));
    start();
    QStringList offered;
    ModalAnswerer<TfrmWhichMailbox> pressA([&](TfrmWhichMailbox &picker) {
        for (int i = 0; i < picker.list()->count(); ++i)
            offered << picker.list()->itemText(i);
        picker.list()->setFocus();
        // The key goes to the combo box, which has focus. The four listed rows afterwards show
        // that this choice started the check.
        QTest::keyClick(picker.list(), Qt::Key_A);
    });

    window().btListClick();

    const QString server = dovecot().plainServer();
    EXPECT_THAT(offered, ElementsAre(QStringLiteral("1) Mailbox %1 - Server %2").arg(first.userName, server),
                                     QStringLiteral("a) Mailbox %1 - Server %2").arg(tenth.userName, server)));
    EXPECT_EQ(listedRows(), 4);
    // Slot 10 is kept as the check's current mailbox, and the client logs in with the tenth
    // account's user name.
    EXPECT_EQ(context().mail().checkRun().currentMailbox(), 10);
    EXPECT_EQ(context().mail().client().userName(), tenth.userName);
}

TEST_F(MainWindowCheckTest, AWrongPasswordShowsTheMailboxMessageWithTheServersReply)
{
    // The stored password differs from the account's real one, so the server refuses the login.
    const Pop3Account account = mailbox(1, testMessages(1), QStringLiteral("not the password"));
    start();

    window().btListClick();

    const QStringList errors = prompter.textsOf(UserPrompter::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    // lastFailure holds the server's reply line. The expected prompt quotes it and then adds the
    // mailbox message built around the account's user name.
    const QString reply = context().mail().client().lastFailure().text;
    EXPECT_THAT(reply.toStdString(), HasSubstr("Authentication failed"));
    EXPECT_EQ(errors.first(),
              QLatin1Char('"') + reply + QStringLiteral("\"  Unable to connect to your mailbox - \"") +
                  account.userName +
                  QStringLiteral("\".  Either your UserName/Mailbox or Password is incorrect.  "
                                 "Go to the General Settings screen to correct your mailbox or password."));
    // A failed login lists nothing and returns the window to its idle state: Exit text and
    // progress dialog hidden.
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(session->progress().isVisible());
}

TEST_F(MainWindowCheckTest, TheCheckLineIsLoggedAtTheEndOfEachCheck)
{
    // Setting Logfile turns logging on, into a file under the temporary home.
    store->setText("General", "Logfile", home.file("logs/activity.txt"));
    const Pop3Account account = mailbox(1, testMessages(2));
    start();

    // Both checks find two messages. The second check runs with the first connection's state
    // already settled.
    window().btListClick();
    ASSERT_EQ(listedRows(), 2);
    window().btListClick();

    // Only the first two space-separated fields of the log stamp are compared, so the seconds
    // elapsed between the check and this line do not matter. Each expected line ends with a space
    // after them.
    const QString stamp = context().formats().logStamp(QDateTime::currentDateTime()).section(QLatin1Char(' '), 0, 1);
    const QString line = QStringLiteral("MAIL CHECK 2 msg(s) for \"") + account.userName +
                         QStringLiteral("\" on server ") + dovecot().plainServer() + QStringLiteral(" at ") + stamp +
                         QLatin1Char(' ');
    // Two CRLF-ended lines split into three parts, the last of them empty, hence the size of 3.
    const QStringList lines = QString::fromUtf8(home.read("logs/activity.txt")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(line)) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(line)) << lines.at(1).toStdString();
}

TEST_F(MainWindowCheckTest, AWrongPasswordIsLoggedAsACheckOfNoMessages)
{
    store->setText("General", "Logfile", home.file("activity.txt"));
    const Pop3Account account = mailbox(1, testMessages(1), QStringLiteral("not the password"));
    start();

    window().btListClick();

    // The server's "-ERR" is the check's failure, not an error event of the client.
    ASSERT_EQ(prompter.textsOf(UserPrompter::Kind::Error).size(), 1);
    const QByteArray log = home.read("activity.txt");
    // A refused login is still logged as a check, with zero messages counted.
    EXPECT_TRUE(log.startsWith(("MAIL CHECK 0 msg(s) for \"" + account.userName + "\" on server ").toUtf8()))
        << log.toStdString();
    // Only one line is written: a refused login adds no ERROR line, unlike the refused connection
    // in the next test.
    EXPECT_EQ(log.count("\r\n"), 1);
}

TEST_F(MainWindowCheckTest, AConnectionErrorWritesTheErrorLineAndTheCheckLine)
{
    store->setText("General", "Logfile", home.file("activity.txt"));
    // Listening on an ephemeral port and closing it right away yields a local port that refuses
    // connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString server = QStringLiteral("pop3://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    // The mailbox points at that port, so the connection attempt itself fails.
    storeMailbox(*store, 1, server, QStringLiteral("nobody"), QStringLiteral("pw"));
    start();

    window().btListClick();

    const QStringList lines = QString::fromUtf8(home.read("activity.txt")).split(QStringLiteral("\r\n"));
    // The ERROR line and the check line, each CRLF-ended, split into three parts.
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("ERROR ")));
    // The error line names the user and the full server address as stored.
    EXPECT_THAT(lines.at(0).toStdString(), HasSubstr((" FOR nobody ON " + server + " AT ").toStdString()));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("MAIL CHECK 0 msg(s) for \"nobody\" on server ") + server));
}

TEST_F(MainWindowCheckTest, AnUnresolvableHostShowsThePopServerMessage)
{
    // The .invalid top-level domain never resolves, so the lookup of the host fails.
    storeMailbox(*store, 1, QStringLiteral("no.such.host.invalid"), QStringLiteral("joe"), QStringLiteral("pw"));
    start();

    window().btListClick();

    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error),
                ElementsAre(QStringLiteral(
                    "\"Error resolving remote host\"  Unable to connect to your remote POP Server - "
                    "\"no.such.host.invalid\".  Your remote POP server is either unavailable or incorrectly "
                    "specified.  Go to the General Settings screen to correct the POP server.")));
}

// A mailbox whose listing stalls after the first message.
class MainWindowStallTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // A scripted server is used instead of dovecot, so the test can stop the listing at a
        // chosen command.
        ASSERT_TRUE(scripted.listen());
        scripted.setMessages(testMessages(3));
        // Stalls when the server receives "TOP 2", so the first header arrives and the listing
        // then waits.
        scripted.script("TOP 2", ScriptedPop3Server::Action::stall());
        storeMailbox(*store, 1, scripted.server(), QString::fromLatin1(ScriptedPop3Server::userName()),
                     QString::fromLatin1(ScriptedPop3Server::password()));
    }

    ScriptedPop3Server scripted;

    // Runs `then` shortly after the first header is in, while the listing waits.
    void afterFirstHeader(std::function<void()> then)
    {
        // Delays `then` by 100 ms through a single-shot timer. It therefore runs from the event
        // loop while the client waits for the stalled reply, not inside the headerListed emission.
        QObject::connect(&context().mail().client(), &Pop3Client::headerListed, &window(),
                         [this, then](int index) {
                             if (index == 0)
                                 QTimer::singleShot(100, &window(), then);
                         });
    }
};

// Cancel from the exit button, which reads "Cancel" then, or from the progress dialog.
class MainWindowCancelTest : public MainWindowStallTest, public ::testing::WithParamInterface<bool>
{};

TEST_P(MainWindowCancelTest, EmptiesTheListAndShowsThatItWasCanceled)
{
    // true cancels with the exit button, false with the progress dialog's cancel button.
    const bool fromExitButton = GetParam();
    start();
    int rowsBeforeCancel = -1;
    afterFirstHeader([&] {
        // Records the list size at the moment of canceling, to show the cancel came mid-listing
        // with one message in.
        rowsBeforeCancel = context().mail().list().count();
        if (fromExitButton) {
            EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("Cancel"));
            QTest::mouseClick(buttons().btExit(), Qt::LeftButton);
        } else {
            QTest::mouseClick(session->progress().cancelButton(), Qt::LeftButton);
        }
    });

    window().btListClick();

    // One row had arrived before the cancel, and canceling empties the list again.
    EXPECT_EQ(rowsBeforeCancel, 1);
    EXPECT_EQ(listedRows(), 0);
    EXPECT_EQ(context().mail().list().count(), 0);
    EXPECT_THAT(prompter.textsOf(UserPrompter::Kind::Error),
                ElementsAre(QStringLiteral("Operation has been canceled")));
    EXPECT_EQ(buttons().btExit()->text(), QStringLiteral("E&xit"));
    EXPECT_FALSE(session->progress().isVisible());
    EXPECT_TRUE(window().isVisible());
}

// The name generator turns the bool parameter into readable instance names.
INSTANTIATE_TEST_SUITE_P(Routes, MainWindowCancelTest, ::testing::Values(true, false),
                         [](const auto &testCase) { return testCase.param ? "ExitButton" : "ProgressDialog"; });

TEST_F(MainWindowStallTest, ClosingTheWindowDuringACheckEndsItWithoutAMessage)
{
    start();
    // Closes the main window while the check is stalled after the first header.
    afterFirstHeader([&] { window().close(); });

    window().btListClick();

    // Closing ends the check without any prompt, hides the progress dialog and drops the server
    // connection.
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(session->progress().isVisible());
    EXPECT_FALSE(context().mail().client().IsConnected());
}

TEST_F(MainWindowCheckTest, AnEmptyManualCheckWithExitAfterCheckingClosesTheWindow)
{
    // An empty message list for the mailbox.
    mailbox(1, {});
    // Exit is the option to close the program after a check.
    store->setFlag(QStringLiteral("General"), QStringLiteral("Exit"), true);
    start();
    ASSERT_TRUE(window().isVisible());

    window().btListClick();

    // With nothing waiting, the check closes the window. Closing writes the column widths, so a
    // col1 value in the Column section proves the normal close path ran.
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(store->value(QStringLiteral("Column"), QStringLiteral("col1")).has_value())
        << "closing stored the column widths";
}

TEST_F(MainWindowCheckTest, ExitAfterCheckingWaitsWhileMailIsWaiting)
{
    mailbox(1, testMessages(1));
    store->setFlag(QStringLiteral("General"), QStringLiteral("Exit"), true);
    start();

    window().btListClick();

    // One message is waiting, so the window stays open despite Exit.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(listedRows(), 1);
}

} // namespace

} // namespace tarnwell::test
