/*
 * Drives each page of GeneralSettingsDialog through the shared fixture. The tests cover tab order,
 * captions and help contexts, default files proposed on first showing, and log names picked from
 * the fixed clock. They also cover the warnings OK raises and their order, log folder creation,
 * panels that follow radio buttons, spin box limits and the alarm Test button. Further tests cover
 * header rules for each mailbox's own address, the counter and log file buttons, the dial-up list
 * and focus colouring. Handlers are often called directly, and results are read back from the
 * settings store, the options, the alarm recorder, the rule table and the callback records.
 */
#include "GeneralSettingsFixture.h"

#include "accounts/widgets/ActivityLogPage.h"
#include "accounts/widgets/AutomaticPage.h"
#include "accounts/widgets/ConnectionPage.h"
#include "platform/widgets/HelpContext.h"
#include "accounts/widgets/MailProgramPage.h"
#include "accounts/widgets/StartUpPage.h"
#include "classify/rules/RuleColumns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GeneralSettingsPagesTest : public GeneralSettingsFixture
{
protected:
    AutomaticPage *automatic = dialog.automaticPage();
    ActivityLogPage *logPage = dialog.activityLogPage();

    // A short, valid PCM WAV file: 0.1 s of a quiet square wave.
    QString writeWav(const QString &name) const
    {
        // 2205 samples at 22050 Hz last 0.1 s, and the sign flips every 20 samples, which makes a
        // square wave.
        const int samples = 2205;
        QByteArray data;
        for (int i = 0; i < samples; ++i) {
            const qint16 v = (i / 20) % 2 ? 3000 : -3000;
            // Each 16-bit sample goes out as two bytes, low byte first.
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
        auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
        auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
        // The header fields follow the RIFF WAVE layout. The RIFF size is 36 plus the data bytes,
        // 36 + 4410 = 4446 here. Then come a 16-byte fmt chunk, PCM format 1, one channel, 22050
        // Hz, a byte rate of 44100 (22050 × 2), block align 2 and 16 bits, and finally the data
        // chunk with its size.
        QByteArray wav = "RIFF" + le32(static_cast<quint32>(36 + data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(22050)
                         + le32(44100) + le16(2) + le16(16) + "data" + le32(static_cast<quint32>(data.size())) + data;
        home.write(name, wav);
        return home.file(name);
    }
};

TEST_F(GeneralSettingsPagesTest, SixPagesInOrderWithTheirCaptionsAndHelpContexts)
{
    QStringList tabs;
    for (int i = 0; i < dialog.pages()->count(); ++i)
        tabs << dialog.pages()->tabText(i);
    EXPECT_THAT(tabs, ElementsAre("Mailboxes", "Connection", "Automatic", "Start Up", "Activity Log", "Mail program"));

    struct Control
    {
        const char *name;
        const char *caption;
        int help;
    };
    const Control controls[] = {
        {"rbManual", "Check e-mail manually (preferred setting)", 2050},
        {"rbAuto", "Check e-mail unattended or automatically", 2042},
        {"cbConfirmation", "When deleting messages interactively, ask for confirmation", 2060},
        {"cbLaunch", "After deleting spam, launch e-mail program if there is e-mail to read", 2070},
        {"cbExit", "If no mail is on the server, exit after checking e-mail", 2080},
        {"cbKill", "Delete spam automatically from all mailboxes - no confirmation?", 0},
        {"cbAlarm", "&Play this sound file if there is e-mail on the server", 2301},
        {"cbRepeat", "Repeat the alarm until keypress or mouse click?", 2302},
        {"sbTest", "Test", 0},
        {"cbSysTray", "Start Tarnwell up in the system tray?", 0},
        {"rbAsIs", "&Use the name of the log file AS IS (no changes)?", 0},
        {"rbMonth", "Automatically pick a new name every &month? (i.e. Jan98.txt, Feb98.txt, ...)", 0},
        {"rbQuarter", "Automatically pick a new name every &quarter? (Q1_98.txt, Q2_98.txt, ...)", 0},
        {"btView", "&View log file", 2021},
        {"btClear", "&Clear log file", 2021},
        {"btStats", "View &Statistics", 2021},
        {"btReset", "&Reset counter", 2023},
        {"btLaunch", "Launch mail program", 2022},
        {"btClearPath", "Clear mail path", 2022},
    };
    for (const Control &c : controls) {
        // Looking up QAbstractButton lets one loop cover radio buttons, check boxes and push
        // buttons alike.
        auto *control = dialog.findChild<QAbstractButton *>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(helpContext(control), c.help) << c.name;
    }
    // Fields that are not buttons are looked up as plain widgets and only their help contexts are
    // compared.
    const std::pair<const char *, int> fields[] = {{"RASComboBox", 2350}, {"nMinutes", 2040}, {"edAlarm", 2303},
                                                   {"Edit1", 2020},       {"edMail", 2030}};
    for (const auto &[name, help] : fields) {
        auto *field = dialog.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_EQ(helpContext(field), help) << name;
    }
    EXPECT_EQ(dialog.connectionPage()->RASComboBox()->itemText(0), "None");
    EXPECT_EQ(logPage->edCount()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// A first showing with empty options proposes logfile.txt and harptune.wav in the home folder, and
// options.logFile takes the proposal at once. Cancel then empties them again without writing a
// Logfile key to the store.
TEST_F(GeneralSettingsPagesTest, TheFirstShowingProposesDefaultFilesAndCancelPutsTheEmptyValuesBack)
{
    dialog.show();
    EXPECT_EQ(logPage->Edit1()->text(), home.file("logfile.txt"));
    EXPECT_EQ(automatic->edAlarm()->text(), home.file("harptune.wav"));
    // The log writer uses the proposed path at once.
    EXPECT_EQ(options.logFile, home.file("logfile.txt"));
    EXPECT_EQ(dialog.mailProgramPage()->edMail()->text(), "");

    dialog.reject();
    EXPECT_EQ(logPage->Edit1()->text(), "");
    EXPECT_EQ(options.logFile, "");
    EXPECT_EQ(options.alarmFile, "");
    EXPECT_FALSE(settings->value("General", "Logfile").has_value());
}

// With Month stored, showing keeps the stored folder and names the file from the clock: February
// 2001 gives Feb01.txt. After the clock moves to October and Quarter is set, showing again gives
// Q4_01.txt.
TEST_F(GeneralSettingsPagesTest, ShowingAppliesTheLogNameChoice)
{
    settings->setText("General", "Logfile", "/var/tmp/Logs/old.txt");
    settings->setFlag("Logfile", "Month", true);
    options.logFile = "/var/tmp/Logs/old.txt";
    dialog.show();
    EXPECT_TRUE(logPage->rbMonth()->isChecked());
    EXPECT_EQ(logPage->Edit1()->text(), "/var/tmp/Logs/Feb01.txt");
    EXPECT_EQ(options.logFile, "/var/tmp/Logs/Feb01.txt");
    dialog.hide();

    clock.set(QDateTime(QDate(2001, 10, 3), QTime(8, 0)));
    settings->setFlag("Logfile", "Month", false);
    settings->setFlag("Logfile", "Quarter", true);
    dialog.show();
    EXPECT_EQ(logPage->Edit1()->text(), "/var/tmp/Logs/Q4_01.txt");
}

// These settings raise five prompts in this exact order; the first is a warning and the second is
// information. The dialog still closes and saves the mailer, Kill and SysTray as entered.
TEST_F(GeneralSettingsPagesTest, OkWarnsInOrderAndStillSaves)
{
    dialog.show();
    automatic->rbAuto()->setChecked(true);
    automatic->cbKill()->setChecked(true);
    dialog.startUpPage()->cbSysTray()->setChecked(true);
    page->checkBox(1)->setChecked(true);
    page->serverEdit(1)->setText("pop.aol.com");
    page->mailboxEdit(1)->setText("me@aol.com");
    page->passwordEdit(1)->setText("pw");
    dialog.mailProgramPage()->edMail()->setText("\"/usr/bin/thunderbird");
    dialog.accept();

    EXPECT_THAT(prompter.texts(), ElementsAre(GeneralSettingsDialog::kOverDelete, GeneralSettingsDialog::kRestart,
                                              GeneralSettingsDialog::kAtSign, GeneralSettingsDialog::kWebMail,
                                              GeneralSettingsDialog::kQuotes));
    EXPECT_EQ(prompter.shown().at(0).kind, UserPrompter::Kind::Warning);
    EXPECT_EQ(prompter.shown().at(1).kind, UserPrompter::Kind::Information);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings->text("General", "Mailer"), "\"/usr/bin/thunderbird");
    EXPECT_EQ(settings->text("General", "Kill"), "1");
    EXPECT_EQ(settings->text("General", "SysTray"), "1");

    // Both left as they are at the next OK: no warning about them again.
    prompter.clear();
    dialog.show();
    dialog.mailProgramPage()->edMail()->setText("\"/usr/bin/thunderbird\"");
    page->serverEdit(1)->setText("pop.example.net");
    page->mailboxEdit(1)->setText("me");
    dialog.accept();
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

// Kill with manual checking, the tray box back at its starting value and a mailer with paired
// quotes raise no prompt, and Kill is still saved.
TEST_F(GeneralSettingsPagesTest, NoWarningsForChangesThatDoNotCall)
{
    dialog.show();
    // Automatic deletion with manual checking, and the tray toggled twice.
    automatic->cbKill()->setChecked(true);
    dialog.startUpPage()->cbSysTray()->setChecked(true);
    dialog.startUpPage()->cbSysTray()->setChecked(false);
    dialog.mailProgramPage()->edMail()->setText("\"a\" \"b\"");
    dialog.accept();
    EXPECT_THAT(prompter.texts(), IsEmpty());
    EXPECT_EQ(settings->text("General", "Kill"), "1");
}

// OK creates every missing folder on the log path, a/b/c, but not the log file itself.
TEST_F(GeneralSettingsPagesTest, OkMakesTheLogFolderWithItsParents)
{
    dialog.show();
    logPage->Edit1()->setText(home.file("a/b/c/log.txt"));
    dialog.accept();
    EXPECT_TRUE(QFileInfo(home.file("a/b/c")).isDir());
    EXPECT_FALSE(QFile::exists(home.file("a/b/c/log.txt")));

    // A bare file name needs no folder; the settings are saved all the same.
    const QStringList before = QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    dialog.show();
    logPage->Edit1()->setText("bare.txt");
    dialog.accept();
    EXPECT_EQ(settings->text("General", "Logfile"), "bare.txt");
    // Comparing the home folder's entries before and after shows that OK created nothing there for
    // a bare name.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

// The manual and automatic panels swap with the radio buttons. With automatic checking, turning on
// Kill hides the sound panel and enables the safety brake panel, and turning it off does the
// reverse.
TEST_F(GeneralSettingsPagesTest, PanelsFollowTheRadioButtonsAndAutomaticDeletion)
{
    dialog.show();
    dialog.pages()->setCurrentWidget(automatic);
    ASSERT_TRUE(automatic->rbManual()->isChecked());
    EXPECT_TRUE(automatic->manualPanel()->isVisible());
    EXPECT_FALSE(automatic->automaticPanel()->isVisible());

    automatic->rbAuto()->setChecked(true);
    EXPECT_FALSE(automatic->manualPanel()->isVisible());
    EXPECT_TRUE(automatic->automaticPanel()->isVisible());
    EXPECT_TRUE(automatic->soundPanel()->isVisible());

    EXPECT_FALSE(automatic->brakePanel()->isEnabled());

    automatic->cbKill()->setChecked(true);
    EXPECT_FALSE(automatic->soundPanel()->isVisible());
    EXPECT_TRUE(automatic->brakePanel()->isEnabled());
    automatic->cbKill()->setChecked(false);
    EXPECT_TRUE(automatic->soundPanel()->isVisible());
    EXPECT_FALSE(automatic->brakePanel()->isEnabled());
}

// Typed "250" stops at 25 because 250 is above 100, and setValue(0) on the minimum gives 1. OK
// then writes both values and copies them into the options.
TEST_F(GeneralSettingsPagesTest, TheSafetyBrakeShowsItsDefaultsAndStoresWhatIsSet)
{
    dialog.show();
    EXPECT_EQ(automatic->nSafetyPercent()->value(), 50);
    EXPECT_EQ(automatic->nSafetyMinimum()->value(), 10);
    automatic->cbKill()->setChecked(true);
    // Typing stops at the digit that would leave the range.
    automatic->nSafetyPercent()->selectAll();
    QTest::keyClicks(automatic->nSafetyPercent(), QStringLiteral("250"));
    EXPECT_EQ(automatic->nSafetyPercent()->value(), 25);
    automatic->nSafetyMinimum()->setValue(0);
    EXPECT_EQ(automatic->nSafetyMinimum()->value(), 1);
    automatic->nSafetyMinimum()->setValue(40);
    dialog.accept();

    EXPECT_EQ(settings->text("General", "SafetyPercent"), "25");
    EXPECT_EQ(settings->text("General", "SafetyMinimum"), "40");
    EXPECT_EQ(options.safetyPercent, 25);
    EXPECT_EQ(options.safetyMinimum, 40);
}

// Cancel puts the options and the controls back to the stored choice, but the dialog still reopens
// on the page that was last shown.
TEST_F(GeneralSettingsPagesTest, CancelRestoresTheStoredChoiceForTheNextShowing)
{
    dialog.show();
    dialog.pages()->setCurrentWidget(automatic);
    automatic->rbAuto()->setChecked(true);
    automatic->nMinutes()->setValue(42);
    logPage->btResetClick(); // answered No
    dialog.reject();
    EXPECT_FALSE(options.automatic);
    EXPECT_EQ(options.minutes, 10);

    dialog.show();
    EXPECT_TRUE(automatic->rbManual()->isChecked());
    EXPECT_TRUE(automatic->manualPanel()->isVisible());
    EXPECT_EQ(automatic->nMinutes()->value(), 10);
    EXPECT_EQ(dialog.pages()->currentWidget(), automatic);
}

// The first showing opens on Mailboxes; after OK, the next showing opens on the page left current.
TEST_F(GeneralSettingsPagesTest, TheDialogReopensOnThePageLastShown)
{
    EXPECT_EQ(dialog.pages()->currentWidget(), page);
    dialog.show();
    dialog.pages()->setCurrentWidget(logPage);
    dialog.accept();
    dialog.show();
    EXPECT_EQ(dialog.pages()->currentWidget(), logPage);
}

// Typing stops before the range of 2 to 600 is left: "601" keeps "60" and "1000" keeps "100".
// Stepping wraps, so 600 + 1 gives 2 and 2 − 1 gives 600.
TEST_F(GeneralSettingsPagesTest, TheMinutesFieldRefusesValuesOutsideItsRangeAndWraps)
{
    QSpinBox *minutes = automatic->nMinutes();
    // Typing stops at the digit that would leave the range.
    for (const auto &[typed, kept] : {std::pair{"601", "60"}, {"1000", "100"}, {"600", "600"}, {"45", "45"}}) {
        minutes->selectAll();
        QTest::keyClicks(minutes, QString::fromLatin1(typed));
        EXPECT_EQ(minutes->text(), QString::fromLatin1(kept)) << typed;
    }
    minutes->setValue(600);
    minutes->stepBy(1);
    EXPECT_EQ(minutes->value(), 2);
    minutes->stepBy(-1);
    EXPECT_EQ(minutes->value(), 600);
    EXPECT_TRUE(minutes->isAccelerated());
}

// With Repeat on, Test plays in a loop and the caption turns to Stop until it is clicked again.
// With Repeat off, the sound plays once and the caption stays Test. Rejecting the dialog ends a
// looping test.
TEST_F(GeneralSettingsPagesTest, TheAlarmTestTogglesBetweenTestAndStop)
{
    const QString wav = writeWav("short.wav");
    dialog.show();
    automatic->edAlarm()->setText(wav);
    automatic->cbRepeat()->setChecked(true);

    automatic->sbTest()->click();
    EXPECT_EQ(automatic->sbTest()->text(), "Stop");
    EXPECT_THAT(alarm.played, ElementsAre(wav + " (loop)"));
    automatic->sbTest()->click();
    EXPECT_EQ(automatic->sbTest()->text(), "Test");
    EXPECT_EQ(alarm.stops, 1);

    // Once: the caption stays.
    automatic->cbRepeat()->setChecked(false);
    automatic->sbTest()->click();
    EXPECT_EQ(automatic->sbTest()->text(), "Test");
    EXPECT_EQ(alarm.played.last(), wav);

    // A looping test ends with the dialog.
    automatic->cbRepeat()->setChecked(true);
    automatic->sbTest()->click();
    dialog.reject();
    EXPECT_EQ(automatic->sbTest()->text(), "Test");
    EXPECT_FALSE(alarm.isPlaying());
}

// For a missing file the caption still toggles, but the player is never started or stopped and no
// prompt appears.
TEST_F(GeneralSettingsPagesTest, AMissingSoundFilePlaysNothingAndSaysNothing)
{
    dialog.show();
    automatic->edAlarm()->setText(home.file("absent.wav"));
    automatic->cbRepeat()->setChecked(true);
    automatic->sbTest()->click();
    EXPECT_EQ(automatic->sbTest()->text(), "Stop");
    automatic->sbTest()->click();
    EXPECT_EQ(automatic->sbTest()->text(), "Test");
    EXPECT_THAT(alarm.played, IsEmpty());
    EXPECT_EQ(alarm.stops, 0);
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

// OK adds one header rule built from mailbox@server for a changed row and saves the rule table
// once. Another OK with no change adds nothing, and a change undone by Cancel adds nothing at a
// later OK either.
TEST_F(GeneralSettingsPagesTest, OwnAddressRulesForChangedSlotsOnce)
{
    dialog.show();
    page->checkBox(3)->setChecked(true);
    page->serverEdit(3)->setText("pop.example.net");
    page->mailboxEdit(3)->setText("carol");
    page->passwordEdit(3)->setText("pw");
    dialog.accept();
    ASSERT_EQ(header.ruleRowCount(), 1);
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "carol@pop.example.net - MailBox #3");
    EXPECT_EQ(ruleSaves, 1);

    dialog.show();
    dialog.accept();
    EXPECT_EQ(header.ruleRowCount(), 1);
    EXPECT_EQ(ruleSaves, 1);

    // A cancelled change adds nothing, then or at the next OK.
    dialog.show();
    page->mailboxEdit(3)->setText("changed");
    dialog.reject();
    dialog.show();
    dialog.accept();
    EXPECT_EQ(header.ruleRowCount(), 1);
}

// Row 2 fails its check and keeps the dialog open. Row 5 still gets its rule, using the mailbox as
// written because it already contains an @, and the general options are already stored.
TEST_F(GeneralSettingsPagesTest, ASlotAfterAFailingSlotStillGetsItsRule)
{
    dialog.show();
    page->serverEdit(2)->setText("pop.b"); // no mailbox: fails its check
    page->checkBox(5)->setChecked(true);
    page->serverEdit(5)->setText("pop.e");
    page->mailboxEdit(5)->setText("eve@e.example");
    page->passwordEdit(5)->setText("pw");
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(header.ruleRowCount(), 1);
    EXPECT_EQ(header.cell(1, HeaderColumn::Matches), "eve@e.example - MailBox #5");
    EXPECT_EQ(ruleSaves, 1);
    // The general options were saved before the mailboxes.
    EXPECT_TRUE(settings->value("General", "Minutes").has_value());
}

// Reset and Clear act only when the queued confirmation says yes, and each then leaves its own
// confirmation text last. View passes the log path to the open callback, and shows kCannotOpen
// when that callback returns false.
TEST_F(GeneralSettingsPagesTest, CounterAndLogFileButtons)
{
    options.count = "17";
    dialog.show();
    EXPECT_EQ(logPage->edCount()->text(), "17");
    logPage->btResetClick(); // No
    EXPECT_EQ(logPage->edCount()->text(), "17");
    prompter.setNextConfirmation(true);
    logPage->btResetClick();
    EXPECT_EQ(logPage->edCount()->text(), "0");
    EXPECT_EQ(prompter.texts().last(), ActivityLogPage::kReallyReset);
    dialog.accept();
    EXPECT_EQ(settings->text("General", "Count"), "0");

    dialog.show();
    home.write("logfile.txt", "MAIL CHECK 1\r\n");
    logPage->btClearClick(); // No
    EXPECT_TRUE(QFile::exists(home.file("logfile.txt")));
    prompter.setNextConfirmation(true);
    logPage->btClearClick();
    EXPECT_FALSE(QFile::exists(home.file("logfile.txt")));
    EXPECT_EQ(prompter.texts().last(), ActivityLogPage::kReallyClear);

    prompter.clear();
    logPage->btViewClick();
    EXPECT_THAT(opened, ElementsAre(home.file("logfile.txt")));
    EXPECT_THAT(prompter.texts(), IsEmpty());
    openWorks = false;
    logPage->btViewClick();
    EXPECT_THAT(prompter.texts(), ElementsAre(ActivityLogPage::kCannotOpen));
}

// A stored position beyond the list's entries leaves no selection, and OK writes the stored 3 back
// unchanged; picking entry 0 later stores 0.
TEST_F(GeneralSettingsPagesTest, ADialUpPositionPastTheListSelectsNothingAndIsKept)
{
    settings->setText("General", "RAS", "3");
    options.ras = 3;
    dialog.show();
    EXPECT_EQ(dialog.connectionPage()->RASComboBox()->currentIndex(), -1);
    dialog.accept();
    EXPECT_EQ(settings->text("General", "RAS"), "3");

    dialog.show();
    dialog.connectionPage()->RASComboBox()->setCurrentIndex(0);
    dialog.accept();
    EXPECT_EQ(options.ras, 0);
}

// Clearing the path stores the literal text "<blank>", and the edit shows that text the next time
// the dialog opens.
TEST_F(GeneralSettingsPagesTest, ClearMailPathLeavesBlank)
{
    dialog.show();
    dialog.mailProgramPage()->btClearPath()->click();
    dialog.accept();
    EXPECT_EQ(settings->text("General", "Mailer"), "<blank>");
    dialog.show();
    EXPECT_EQ(dialog.mailProgramPage()->edMail()->text(), "<blank>");
}

TEST_F(GeneralSettingsPagesTest, FieldsAreYellowWhileFocused)
{
    dialog.show();
    // Qt gives keyboard focus only inside the active window, so the dialog is made active before
    // focus is set.
    QApplication::setActiveWindow(&dialog);
    dialog.pages()->setCurrentWidget(logPage);
    const QColor normal = logPage->Edit1()->palette().color(QPalette::Base);
    EXPECT_NE(normal, QColor(Qt::yellow));
    logPage->Edit1()->setFocus();
    // Focus changes arrive as events, so they are processed before the colours are read.
    QApplication::processEvents();
    ASSERT_TRUE(logPage->Edit1()->hasFocus());
    EXPECT_EQ(logPage->Edit1()->palette().color(QPalette::Base), QColor(Qt::yellow));
    logPage->edCount()->setFocus();
    QApplication::processEvents();
    // Leaving a field restores its earlier base colour, and the newly focused field turns yellow.
    EXPECT_EQ(logPage->Edit1()->palette().color(QPalette::Base), normal);
    EXPECT_EQ(logPage->edCount()->palette().color(QPalette::Base), QColor(Qt::yellow));

    dialog.pages()->setCurrentWidget(automatic);
    automatic->rbAuto()->setChecked(true);
    automatic->nMinutes()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(automatic->nMinutes()->palette().color(QPalette::Base), QColor(Qt::yellow));
}

} // namespace

} // namespace tarnwell::test
