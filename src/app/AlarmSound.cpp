/*
 * Switches the alarm: off stops the player; on plays the options' sound file, or beeps when that
 * path is not a file.
 */
#include "AlarmSound.h"

#include "accounts/GeneralOptions.h"
#include "platform/AlarmPlayer.h"

#include <QFileInfo>

namespace tarnwell {

void AlarmSound::playAlarmSound(bool on)
{
    if (!on) {
        m_player.stop();
        return;
    }
    // Only the first 200 characters of the configured name are tested and played.
    const QString path = m_options.alarmFile.left(200);
    if (QFileInfo(path).isFile())
        m_player.play(path, m_options.repeat);
    else
        m_beep.beep();
}

} // namespace tarnwell
