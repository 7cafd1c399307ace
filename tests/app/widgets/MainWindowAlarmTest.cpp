#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include "support/pop3/TestMessages.h"

#include "app/widgets/MainActions.h"
#include "mail/AutomaticPass.h"

#include <QAction>
#include <QDialog>
#include <QTest>

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The alarm a pass sounds when it finds marked mail, and what ends it.
class MainWindowAlarmTest : public MainWindowFixture
{
protected:
    // The default rules mark subjects ending in digits: two marked messages.
    void startWithMarkedMail(const QString &alarmFile)
    {
        mailbox(1, {testMessage(1), testMessage(2)});
        store->setText(QStringLiteral("General"), QStringLiteral("AlarmFile"), alarmFile);
        start();
    }

    // One pass from the tick, the window hidden in the tray as the user left it.
    void runPass()
    {
        window().UpdateAutomaticCaptions(true, 1);
        window().hide();
        alarm.calls.clear();
        context().mail().automaticPass().tmCheckForMailTimer();
    }
};

TEST_F(MainWindowAlarmTest, TheAlarmLoopsUntilAKeyIsReleasedOrAButtonPressedInTheList)
{
    home.write("bell.wav", "RIFF");
    const QString bell = home.file("bell.wav");
    startWithMarkedMail(bell);
    MessageListView &list = *window().listView();
    const std::pair<const char *, std::function<void()>> gestures[] = {
        {"key release", [&] { QTest::keyRelease(&list, Qt::Key_Down); }},
        {"click", [&] { QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const auto &[name, gesture] : gestures) {
        runPass();
        ASSERT_TRUE(window().isVisible()) << name;
        // A countdown tick is no gesture: the alarm goes on.
        context().mail().automaticPass().tmCheckForMailTimer();
        ASSERT_THAT(alarm.calls, ElementsAre("loop " + bell)) << name;
        ASSERT_TRUE(alarm.playing);

        gesture();

        EXPECT_THAT(alarm.calls, ElementsAre("loop " + bell, "stop")) << name;
        EXPECT_FALSE(alarm.playing) << name;
    }
}

TEST_F(MainWindowAlarmTest, AMissingSoundFileGivesTheWarningBeepAndNoMessage)
{
    startWithMarkedMail(home.file("absent.wav"));
    runPass();
    EXPECT_TRUE(window().isVisible());
    EXPECT_THAT(alarm.calls, ElementsAre("beep"));
    EXPECT_THAT(prompter.texts(), IsEmpty());
}

TEST_F(MainWindowAlarmTest, AlarmOffShowsTheMailInSilence)
{
    store->setFlag(QStringLiteral("General"), QStringLiteral("Alarm"), false);
    home.write("bell.wav", "RIFF");
    startWithMarkedMail(home.file("bell.wav"));
    runPass();
    EXPECT_TRUE(window().isVisible());
    EXPECT_THAT(alarm.calls, IsEmpty());
}

TEST_F(MainWindowAlarmTest, TheCommandsStopTheAlarmBeforeTheirWork)
{
    startWithMarkedMail(home.file("absent.wav"));
    ModalAnswerer<QDialog> closer([](QDialog &dialog) { dialog.reject(); });
    const MainActions &actions = window().actions();
    struct Command
    {
        const char *name;
        QAction *action;
        bool stops;
    };
    // The check comes first: the list's commands need rows. Resetting the marks
    // leaves the alarm alone, as it always did.
    const Command commands[] = {
        {"check", actions.check(), true},           {"general settings", actions.generalSettings(), true},
        {"spam settings", actions.spamSettings(), true}, {"mark", actions.mark(), true},
        {"auto mark", actions.autoMark(), true},     {"reset marks", actions.resetMarks(), false},
    };
    for (const Command &command : commands) {
        ASSERT_TRUE(command.action->isEnabled()) << command.name;
        alarm.calls.clear();
        command.action->trigger();
        EXPECT_EQ(!alarm.calls.isEmpty() && alarm.calls.first() == QStringLiteral("stop"), command.stops)
            << command.name << ": " << alarm.calls.join(QLatin1Char(',')).toStdString();
    }
}

} // namespace

} // namespace tarnwell::test
