#pragma once

#include "platform/AlarmPlayer.h"

#include <QStringList>

namespace tarnwell::test {

// What the alarm was asked to do, in order: "loop PATH", "once PATH", "stop", "beep".
struct AlarmCalls
{
    QStringList calls;
    bool playing = false;
};

// The alarm's sound output, recording instead of playing.
class RecordingAlarmOutput final : public AlarmPlayer
{
public:
    explicit RecordingAlarmOutput(AlarmCalls &record) : m_record(record) {}
    void play(const QString &path, bool loop) override
    {
        m_record.calls << (loop ? QStringLiteral("loop ") : QStringLiteral("once ")) + path;
        m_record.playing = true;
    }
    void stop() override
    {
        m_record.calls << QStringLiteral("stop");
        m_record.playing = false;
    }
    bool isPlaying() const override { return m_record.playing; }

private:
    AlarmCalls &m_record;
};

// The warning beep, recorded.
class RecordingBeep final : public WarningBeep
{
public:
    explicit RecordingBeep(AlarmCalls &record) : m_record(record) {}
    void beep() override { m_record.calls << QStringLiteral("beep"); }

private:
    AlarmCalls &m_record;
};

} // namespace tarnwell::test
