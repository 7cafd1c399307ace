#pragma once

#include <QString>

namespace tarnwell {

// Plays one of the program's own sounds (":/sounds/<name>.wav") without waiting for
// it to end. Tests record the names instead.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &name) = 0;
};

} // namespace tarnwell
