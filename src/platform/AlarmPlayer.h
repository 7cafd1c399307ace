#pragma once

#include <QString>

namespace tarnwell {

// Plays the alarm sound file: once, or looping until stopped.
class AlarmPlayer
{
public:
    virtual ~AlarmPlayer() = default;
    // Starts playing the file in the background, stopping whatever played before.
    virtual void play(const QString &path, bool loop) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The system's warning beep, sounded when the alarm file is missing.
class WarningBeep
{
public:
    virtual ~WarningBeep() = default;
    virtual void beep() = 0;
};

} // namespace tarnwell
