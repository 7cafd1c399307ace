#include "EffectSoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace tarnwell {

void EffectSoundPlayer::play(const QString &name)
{
    auto *effect = new QSoundEffect(this);
    // Deleted once it has played (or failed to load), so sounds never pile up.
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
        else if (effect->status() == QSoundEffect::Ready && !effect->isPlaying())
            effect->play();
    });
    effect->setSource(QUrl(QStringLiteral("qrc:/sounds/") + name + QStringLiteral(".wav")));
}

} // namespace tarnwell
