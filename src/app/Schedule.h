#pragma once

#include "mail/AutomaticChecking.h"

#include <QTimer>

namespace tarnwell {

// The program's timers: automatic checking (the minute tick, the countdown, its
// pauses) and the splash window's tick.
class Schedule
{
public:
    static constexpr int kSplashTickMs = 1500;

    Schedule() { m_splashTick.setInterval(kSplashTickMs); }

    AutomaticChecking &automaticChecking() { return m_automatic; }
    QTimer &splashTick() { return m_splashTick; }

private:
    AutomaticChecking m_automatic;
    QTimer m_splashTick;
};

} // namespace tarnwell
