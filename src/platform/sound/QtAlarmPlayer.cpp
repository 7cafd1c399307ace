#include "QtAlarmPlayer.h"

#include <QUrl>

namespace tarnwell {

QtAlarmPlayer::QtAlarmPlayer()
{
    // A once-only sound ends by itself.
    QObject::connect(&m_effect, &QSoundEffect::playingChanged, &m_effect, [this] {
        if (!m_effect.isPlaying() && !m_loop)
            m_started = false;
    });
}

void QtAlarmPlayer::play(const QString &path, bool loop)
{
    m_effect.stop();
    m_path = path;
    m_loop = loop;
    m_effect.setSource(QUrl::fromLocalFile(path));
    m_effect.setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
    m_effect.play();
    m_started = true;
}

void QtAlarmPlayer::stop()
{
    m_effect.stop();
    m_started = false;
}

bool QtAlarmPlayer::isPlaying() const
{
    // Started and not yet stopped or ended: on a machine without sound output the
    // effect never reports playing, but the alarm still counts as sounding.
    return m_started;
}

} // namespace tarnwell
