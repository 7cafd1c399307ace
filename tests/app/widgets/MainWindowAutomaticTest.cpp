#include "MainWindowFixture.h"

#include "support/pop3/TestMessages.h"

#include "app/widgets/MainButtonPanel.h"
#include "mail/AutomaticPass.h"

#include <QFile>
#include <QLabel>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ContainsRegex;

class MainWindowAutomaticTest : public MainWindowFixture
{
protected:
    QString logText()
    {
        QFile file(folder.file(QStringLiteral("activity.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

TEST_F(MainWindowAutomaticTest, SwitchingFromTheTrayStoresTheChoiceRestartsTheCountdownAndLogsTheMode)
{
    store->setText(QStringLiteral("General"), QStringLiteral("Logfile"), QStringLiteral("activity.log"));
    store->setInteger(QStringLiteral("General"), QStringLiteral("Minutes"), 2);
    start();
    AutomaticChecking &automatic = context().schedule().automaticChecking();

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
    EXPECT_EQ(automatic.minutesToNextCheck(), 2);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell"));

    const QString log = logText();
    EXPECT_THAT(log.toStdString(), ContainsRegex("Automatic mode enabled at .*\r\nAutomatic mode disabled at "));
}

TEST_F(MainWindowAutomaticTest, APassFindingMarkedMailBringsTheHiddenWindowUpWithItsList)
{
    // The default rules mark a subject ending in digits.
    const Pop3Account account = mailbox(1, {testMessage(1), testMessage(2)});
    store->setFlag(QStringLiteral("General"), QStringLiteral("Alarm"), false);
    start();
    window().UpdateAutomaticCaptions(true, 1);
    window().hide();

    context().mail().automaticPass().tmCheckForMailTimer();

    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(listedRows(), 2);
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Tarnwell - MailBox %1 - 2 messages").arg(account.userName));
    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
    EXPECT_TRUE(context().schedule().automaticChecking().isTicking());
}

TEST_F(MainWindowAutomaticTest, AFailingMailboxInAHiddenPassShowsNoMessageBox)
{
    mailbox(1, {testMessage(1)}, QStringLiteral("wrong"));
    start();
    window().UpdateAutomaticCaptions(true, 1);
    window().hide();

    context().mail().automaticPass().tmCheckForMailTimer();

    EXPECT_THAT(prompter.texts(), ::testing::IsEmpty());
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QString::fromLatin1(AutomaticPass::kNoWaitingSpam));
}

} // namespace

} // namespace tarnwell::test
