/*
 * Drives AlarmSound with a recording player and a recording beep that append every call to one
 * shared list, so the order of plays, stops and beeps can be checked. AlarmSound takes the alarm
 * file and the repeat flag from the GeneralOptions it was given at each call.
 */
#include "support/PrintTo.h"
#include "support/RecordingAlarm.h"
#include "support/TempHome.h"

#include "accounts/GeneralOptions.h"
#include "app/AlarmSound.h"

#include <gmock/gmock.h>

namespace tarnwell::test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AlarmSoundTest : public HomeTest
{
protected:
    // Declared before player and beep, which record into it, so it is built before them.
    AlarmCalls output;
    RecordingAlarmOutput player{output};
    RecordingBeep beep{output};
    GeneralOptions options;
    // Changes made to options after construction reach the alarm, and the tests rely on this.
    AlarmSound alarm{player, beep, options};
};

TEST_F(AlarmSoundTest, PlaysTheFileOnceOrLoopingAsRepeatSays)
{
    home.write("bell.wav", "RIFF");
    options.alarmFile = home.file("bell.wav");
    options.repeat = true;
    // True plays the file, looping while repeat is set; false stops playback.
    alarm.playAlarmSound(true);
    options.repeat = false;
    alarm.playAlarmSound(true);
    alarm.playAlarmSound(false);
    EXPECT_THAT(output.calls, ElementsAre("loop " + home.file("bell.wav"), "once " + home.file("bell.wav"), "stop"));
}

TEST_F(AlarmSoundTest, AMissingFileSoundsTheWarningBeep)
{
    // An empty path, a missing file and a folder each give the warning beep instead of playing.
    for (const QString &path : {QString(), home.file("absent.wav"), home.path()}) {
        options.alarmFile = path;
        alarm.playAlarmSound(true);
    }
    EXPECT_THAT(output.calls, ElementsAre("beep", "beep", "beep"));
}

TEST_F(AlarmSoundTest, OnlyTheFirst200CharactersOfThePathCount)
{
    // The name is sized so that the home path, the slash and the name make exactly 200 characters.
    // The suffix beyond that is dropped, which leaves the real file.
    const QString name = QString(200 - home.path().size() - 1, QLatin1Char('a'));
    home.write(name, "RIFF");
    options.alarmFile = home.file(name) + QStringLiteral("-ignored");
    alarm.playAlarmSound(true);
    EXPECT_THAT(output.calls, ElementsAre("loop " + home.file(name)));
}

} // namespace

} // namespace tarnwell::test
