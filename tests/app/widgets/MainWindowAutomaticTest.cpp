/*
 * Drives automatic mode on the main window against a dovecot mailbox. Each test sets the settings
 * store, calls start(), and then calls tmCheckForMailTimer directly in place of waiting for a
 * tick. The tests cover switching the mode from the tray, a pass that raises the hidden window
 * when it finds marked mail, a failing mailbox that stays silent, kill mode deleting marked mail
 * while the window stays hidden, and the safety stop that refuses to delete when too much is
 * marked. Results are read from the window title, the activity log, the recording prompter and
 * alarm, and the messages left on the server.
 */
#include "MainWindowFixture.h"

#include "support/pop3/TestMessages.h"

#include "app/widgets/ElidedLabel.h"
#include "app/widgets/MainButtonPanel.h"
#include "mail/AutomaticPass.h"

#include <QFile>
#include <QLabel>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

class MainWindowAutomaticTest : public MainWindowFixture
{
protected:
    QString logText()
    {
        // The same file name the tests set as Logfile; an absent file gives an empty string, so
        // the expectations fail instead of the test stopping.
        QFile file(folder.file(QStringLiteral("activity.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(MainWindowAutomaticTest, SwitchingFromTheTrayStoresTheChoiceRestartsTheCountdownAndLogsTheMode)
{
    store->setText(QStringLiteral("General"), QStringLiteral("Logfile"), QStringLiteral("activity.log"));
    // Two minutes, so a single tick moves the title from "2 minutes" to the singular "1 minute".
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 2);
    start();
    AutomaticChecking &automatic = context().schedule().automaticChecking();

    // Switching the mode on stores the flag, starts the countdown and puts it in the title, which
    // the button panel's label copies.
    window().EnableAutomatic1Click(true);
    EXPECT_TRUE(store->flag(QStringLiteral("General"), QStringLiteral("Automatic"), false));
    EXPECT_TRUE(automatic.isTicking());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - next e-mail check in 2 minutes"));
    EXPECT_EQ(buttons().titleLabel()->text(), window().windowTitle());

    context().mail().automaticPass().tmCheckForMailTimer();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - next e-mail check in 1 minute"));

    window().EnableAutomatic1Click(false);
    EXPECT_FALSE(store->flag(QStringLiteral("General"), QStringLiteral("Automatic"), true));
    EXPECT_FALSE(automatic.isTicking());
    // Stopping resets the wait to the full 2 minutes, even though one tick had already passed.
    EXPECT_EQ(automatic.minutesToNextCheck(), 2);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell"));

    const QString log = logText();
    // The log lines are CRLF-terminated, with the enable line before the disable line.
    EXPECT_THAT(log.toStdString(), ContainsRegex("Automatic mode enabled at .*\r\nAutomatic mode disabled at "));
}

TEST_F(MainWindowAutomaticTest, APassFindingMarkedMailBringsTheHiddenWindowUpWithItsList)
{
    // The default rules mark a subject ending in digits.
    const Pop3Account account = mailbox(1, {testMessage(1), testMessage(2)});
    // The alarm is off, so the pass raises the window without sound.
    store->setFlag(QStringLiteral("General"), QStringLiteral("Alarm"), false);
    start();
    // One minute left, so the next tmCheckForMailTimer call runs a pass.
    window().UpdateAutomaticCaptions(true, 1);
    window().hide();

    context().mail().automaticPass().tmCheckForMailTimer();

    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(listedRows(), 2);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - MailBox %1 - 2 messages").arg(account.userName));
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());
    window().resize(760, 480);
    photograph(window(), QStringLiteral("automatic-pass-raised.png"));
}

TEST_F(MainWindowAutomaticTest, AFailingMailboxInAHiddenPassShowsNoMessageBox)
{
    // The mailbox is given "wrong", so the check fails.
    mailbox(1, {testMessage(1)}, QStringLiteral("wrong"));
    start();
    window().UpdateAutomaticCaptions(true, 1);
    window().hide();

    context().mail().automaticPass().tmCheckForMailTimer();

    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
    EXPECT_FALSE(window().isVisible());
    // The failed pass still leaves the kNoWaitingSpam title, and the window stays hidden.
    EXPECT_EQ(window().windowTitle(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
}

// The subjects a mailbox still holds on the server.
QStringList subjectsOnServer(const Pop3Account &account)
{
    QStringList subjects;
    for (const QByteArray &message : runningDovecot().messages(account)) {
        // Skips the 9 characters of "Subject: "; trimmed() then drops the trailing "\r", so
        // "Subject: Lunch plans\r\n" gives "Lunch plans".
        const qsizetype at = message.indexOf("Subject: ") + 9;
        subjects << QString::fromLatin1(message.mid(at, message.indexOf('\n', at) - at)).trimmed();
    }
    return subjects;
}

class MainWindowKillTest : public MainWindowAutomaticTest
{
protected:
    // Kill on, a log in the data folder, the window hidden and the pass due.
    void startHiddenWithKill()
    {
        store->setText(QStringLiteral("General"), QStringLiteral("Logfile"), QStringLiteral("activity.log"));
        store->setFlag(QStringLiteral("General"), QStringLiteral("Kill"), true);
        // Automatic mode is on, so the countdown is expected to keep ticking after the pass.
        store->setFlag(QStringLiteral("General"), QStringLiteral("Automatic"), true);
        start();
        window().UpdateAutomaticCaptions(true, 1);
        window().hide();
    }
};

TEST_F(MainWindowKillTest, EveryMailboxIsListedAndCleanedWhileTheWindowStaysHidden)
{
    QList<Pop3Account> accounts;
    // Slot 1 gets 2 messages with 1 marked, slot 2 gets 3 with 2, and slot 3 gets 4 with 3, so
    // only "Lunch plans" should remain in each, with 1+2+3 = 6 deleted.
    for (int slot = 1; slot <= 3; ++slot)
        accounts << mailbox(slot, testMessagesMarked(1 + slot, slot));
    startHiddenWithKill();

    context().mail().automaticPass().tmCheckForMailTimer();

    for (const Pop3Account &account : accounts)
        EXPECT_EQ(subjectsOnServer(account), QStringList{QStringLiteral("Lunch plans")}) << account.userName.toStdString();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
    EXPECT_THAT(alarm.calls, ::testing::IsEmpty());
    EXPECT_EQ(logText().count(QStringLiteral("DELETE SPAM on ")), 1 + 2 + 3);
    // Only the last mailbox's list is left in the window after the pass.
    EXPECT_EQ(listedRows(), 1) << "the last mailbox listed again after its deletion";
    // The 6 deleted messages are kept in the recycle bin.
    EXPECT_EQ(context().recycleBin().messages().size(), 6);
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());
}

struct BrakeCase
{
    const char *name;
    int messages;
    int marked;
    // Whether the pass is expected to delete the marked mail or stop.
    bool deletes;
};

class MainWindowSafetyBrakeTest : public MainWindowKillTest, public ::testing::WithParamInterface<BrakeCase>
{
};

TEST_P(MainWindowSafetyBrakeTest, TooMuchMarkedDeletesNothingAndCallsTheUser)
{
    const BrakeCase &c = GetParam();
    const Pop3Account account = mailbox(1, testMessagesMarked(c.messages, c.marked));
    startHiddenWithKill();

    context().mail().automaticPass().tmCheckForMailTimer();

    const QString log = logText();
    if (c.deletes) {
        // After deletion only the unmarked messages remain, for example 10 - 5 = 5.
        EXPECT_EQ(subjectsOnServer(account).size(), c.messages - c.marked);
        EXPECT_FALSE(window().isVisible());
        EXPECT_FALSE(log.contains(QStringLiteral("SAFETY STOP")));
        return;
    }
    EXPECT_EQ(subjectsOnServer(account).size(), c.messages) << "nothing deleted";
    EXPECT_EQ(log.count(QStringLiteral("DELETE SPAM")), 0);
    EXPECT_THAT(log.toStdString(), HasSubstr(QStringLiteral("\r\nSAFETY STOP %1 of %2 msg(s) for \"%3\" on server %4 at ")
                                                 .arg(c.marked)
                                                 .arg(c.messages)
                                                 .arg(account.userName, dovecot().plainServer())
                                                 .toStdString()));
    EXPECT_TRUE(window().isVisible()) << "the window comes up with the mailbox's list";
    EXPECT_EQ(listedRows(), c.messages);
    // Built from the same values, so its explanation() must match the status panel's text exactly.
    const SafetyStop stop{1, c.marked, c.messages, account.userName, dovecot().plainServer(), 50};
    EXPECT_EQ(window().statusPanel2()->text(), stop.explanation());
    EXPECT_THAT(alarm.calls, ::testing::ElementsAre("beep")) << "no sound file: the warning beep";
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
}

// Six marked of 10 stops, five of 10 deletes, and nine of 9 deletes; the last lambda names each
// instance by its case.
INSTANTIATE_TEST_SUITE_P(Limits, MainWindowSafetyBrakeTest,
                         ::testing::Values(BrakeCase{"SixOfTenStops", 10, 6, false},
                                           BrakeCase{"FiveOfTenDeletes", 10, 5, true},
                                           BrakeCase{"NineOfNineIsBelowTheMinimumSize", 9, 9, true}),
                         [](const ::testing::TestParamInfo<BrakeCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace tarnwell::test
