#pragma once

#include "platform/AlarmPlayer.h"

#include <QSoundEffect>

namespace tarnwell {

// The alarm on Qt Multimedia: an uncompressed WAV file, played asynchronously.
class QtAlarmPlayer final : public AlarmPlayer
{
public:
    QtAlarmPlayer();

    void play(const QString &path, bool loop) override;
    void stop() override;
    bool isPlaying() const override;

    // What was asked for last, also when no audio device can play it.
    const QString &source() const { return m_path; }
    bool looping() const { return m_loop; }

private:
    QSoundEffect m_effect;
    QString m_path;
    bool m_loop = false;
    bool m_started = false;
};

} // namespace tarnwell
