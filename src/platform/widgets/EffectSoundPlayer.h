#pragma once

#include "platform/SoundPlayer.h"

#include <QObject>

namespace tarnwell {

// Plays the program's sounds through Qt Multimedia. Each sound plays to its end on
// its own, so a second one may start while the first still sounds.
class EffectSoundPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit EffectSoundPlayer(QObject *parent = nullptr) : QObject(parent) {}
    void play(const QString &name) override;
};

} // namespace tarnwell
