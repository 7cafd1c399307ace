#include "support/PrintTo.h"

#include "platform/sound/QtAlarmPlayer.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace tarnwell::test {

namespace {

// The alarm sound that ships with the program, played through Qt Multimedia. A
// machine without sound output still counts the alarm as sounding until stopped.
TEST(QtAlarmPlayer, PlaysTheShippedSoundUntilStopped)
{
    const QString wav = QStringLiteral(TARNWELL_SEED_DIR "/harptune.wav");
    ASSERT_TRUE(QFileInfo(wav).isFile());
    QtAlarmPlayer player;
    EXPECT_FALSE(player.isPlaying());
    player.play(wav, true);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.source(), wav);
    EXPECT_TRUE(player.looping());
    player.stop();
    EXPECT_FALSE(player.isPlaying());

    player.play(wav, false);
    EXPECT_FALSE(player.looping());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

} // namespace

} // namespace tarnwell::test
