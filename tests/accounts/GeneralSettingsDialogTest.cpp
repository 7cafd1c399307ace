#include "GeneralSettingsFixture.h"
#include "support/SmallDisk.h"

#include <QApplication>
#include <QCheckBox>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tarnwell;

class GeneralSettingsDialogTest : public test::GeneralSettingsFixture
{
};

TEST_F(GeneralSettingsDialogTest, ControlsAreNamedByRow)
{
    // Controls are named by row number, rb1 to rb12 and so on, and each password edit hides its
    // text; row 1 is the preferred mailbox by default.
    for (int slot = 1; slot <= 12; ++slot) {
        const QString n = QString::number(slot);
        EXPECT_NE(dialog.findChild<QRadioButton *>("rb" + n), nullptr);
        EXPECT_EQ(dialog.findChild<QRadioButton *>("rb" + n)->text(), "Mailbox " + n);
        EXPECT_NE(dialog.findChild<QCheckBox *>("cb" + n), nullptr);
        EXPECT_NE(dialog.findChild<QLineEdit *>("edServe" + n), nullptr);
        EXPECT_NE(dialog.findChild<QLineEdit *>("edName" + n), nullptr);
        EXPECT_EQ(dialog.findChild<QLineEdit *>("edPass" + n)->echoMode(), QLineEdit::Password);
    }
    EXPECT_EQ(dialog.windowTitle(), "General settings");
    EXPECT_EQ(dialog.pages()->tabText(0), "Mailboxes");
    EXPECT_TRUE(page->preferredButton(1)->isChecked());
}

TEST_F(GeneralSettingsDialogTest, TheServerFormsAreExplainedAndAPlainServerIsMarked)
{
    QLineEdit *server = page->serverEdit(3);
    EXPECT_NE(server->toolTip().indexOf("pop3://"), -1);
    EXPECT_NE(server->toolTip().indexOf("pop3s://"), -1);
    const QLabel *hint = dialog.findChild<QLabel *>("lblServerForms");
    ASSERT_NE(hint, nullptr);
    EXPECT_NE(hint->text().indexOf("pop3://"), -1);

    QAction *mark = dialog.findChild<QAction *>("plainText3");
    ASSERT_NE(mark, nullptr);
    for (const auto &[text, plain] : std::initializer_list<std::pair<const char *, bool>>{
             {"pop.example.net", false},
             {"POP3://pop.example.net:2110", true},
             {"pop3s://pop.example.net", false},
             {"pop.example.net:995", false},
             {"", false},
             {" pop3://pop.example.net", true}}) {
        server->setText(QString::fromLatin1(text));
        EXPECT_EQ(mark->isVisible(), plain) << text;
    }
    // The mark also follows a server loaded through showList, not only typed text.
    list.account(3).server = QStringLiteral("pop3://stored.example.net");
    page->showList(list);
    EXPECT_TRUE(mark->isVisible()) << "a stored plain server is marked when the page shows it";
}

// OK with row 2 complete and preferred writes Server2, sets Which to 2 and updates the list's
// chosen mailbox.
TEST_F(GeneralSettingsDialogTest, OkSavesAndCloses)
{
    dialog.show();
    page->serverEdit(2)->setText("pop.example.net");
    page->mailboxEdit(2)->setText("bob");
    page->passwordEdit(2)->setText("pw");
    page->preferredButton(2)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings->text("Server", "Server2"), "pop.example.net");
    EXPECT_EQ(settings->text("Server", "Which"), "2");
    EXPECT_EQ(list.which(), 2);
}

// Row 4 has no password, so OK leaves the dialog open. It switches from page 1 back to Mailboxes,
// shows exactly one message and puts focus on that row's password edit.
TEST_F(GeneralSettingsDialogTest, FailedCheckKeepsTheDialogOpenOnTheMailboxesPage)
{
    dialog.show();
    dialog.pages()->setCurrentIndex(1);
    page->serverEdit(4)->setText("pop.d");
    page->mailboxEdit(4)->setText("dora");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pages()->currentWidget(), page);
    EXPECT_EQ(prompter.texts(), QStringList{"Mailbox 4 - there is no password set"});
    EXPECT_EQ(dialog.focusWidget(), page->passwordEdit(4));
}

// Cancel drops the typed text: both the edit and the list show the stored server again.
TEST_F(GeneralSettingsDialogTest, CancelRereadsTheStore)
{
    settings->setText("Server", "Server1", "pop.stored");
    dialog.show();
    EXPECT_EQ(page->serverEdit(1)->text(), "pop.stored");
    page->serverEdit(1)->setText("typed but not saved");
    dialog.reject();
    EXPECT_EQ(page->serverEdit(1)->text(), "pop.stored");
    EXPECT_EQ(list.account(1).server, "pop.stored");
}

TEST(GeneralSettingsDialogDiskTest, AFullDiskKeepsTheDialogOpenWithTheEditsUntilTheSaveWorks)
{
    test::TempHome home; // keeps the desktop keyring out of the test
    test::SmallDisk disk;
    // Some systems can't provide a small disk; the test is then skipped with the reason SmallDisk
    // reports.
    if (!disk.failure().isEmpty())
        GTEST_SKIP() << disk.failure().toStdString();
    const QString file = disk.path() + "/settings.conf";
    auto settings = SettingsStore::openFile(file);
    test::RecordingPrompter prompter;
    MailboxStore store{*settings, prompter};
    MailboxList list;
    GeneralOptions options;
    test::RecordingAlarmPlayer alarm;
    const test::FixedClock clock{QDateTime(QDate(2001, 2, 14), QTime(9, 30))};
    const RegionalFormats formats{QLocale(QLocale::English, QLocale::UnitedStates)};
    // The same parts as the fixture, but with no rule table and empty callbacks.
    GeneralSettingsDialog dialog{
        GeneralSettingsDialog::Parts{options, list, store, *settings, prompter, alarm, formats, clock, disk.path(), {}, nullptr,
                                     {}, {}, {}}};
    MailboxesPage *page = dialog.mailboxesPage();
    dialog.show();
    page->serverEdit(1)->setText("pop.example.net");
    page->mailboxEdit(1)->setText("bob");
    page->passwordEdit(1)->setText("pw");

    // Filling the disk before OK makes the save fail; the error message names the settings file.
    disk.fill();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompter.textsOf(UserPrompter::Kind::Error),
              QStringList{"The mailbox settings could not be saved to " + file
                          + ". Check that the disk is not full and that the file can be written."});
    EXPECT_EQ(page->serverEdit(1)->text(), "pop.example.net");
    EXPECT_EQ(settings->text("Server", "Server1"), ""); // as the file still holds it

    // After space is freed, the same dialog's OK succeeds with no prompt, and reopening the file
    // proves the server reached the disk.
    disk.release();
    prompter.clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompter.shown().isEmpty());
    EXPECT_EQ(SettingsStore::openFile(file)->text("Server", "Server1"), "pop.example.net");
}
