/*
 * Counts nested pauses and starts or stops the minute tick to match, so the tick runs only while
 * checking is enabled and no pause is held. Each Pause adds one to the count when built and gives
 * it back exactly once, through release, its destructor or a move-assignment over it. A moved-from
 * Pause gives nothing back. apply works out the timer state again after every change.
 */
#include "AutomaticChecking.h"

#include <utility>

namespace tarnwell {

AutomaticChecking::Pause::Pause(AutomaticChecking &owner) : m_owner(&owner)
{
    ++owner.m_pauses;
    owner.apply();
}

AutomaticChecking::Pause::Pause(Pause &&other) noexcept : m_owner(std::exchange(other.m_owner, nullptr)) {}

AutomaticChecking::Pause &AutomaticChecking::Pause::operator=(Pause &&other) noexcept
{
    if (this != &other) {
        release();
        m_owner = std::exchange(other.m_owner, nullptr);
    }
    return *this;
}

AutomaticChecking::Pause::~Pause()
{
    release();
}

void AutomaticChecking::Pause::release()
{
    // Clearing m_owner before resuming makes a second release, or the destructor after an early
    // release, do nothing.
    if (AutomaticChecking *owner = std::exchange(m_owner, nullptr))
        owner->resume();
}

AutomaticChecking::AutomaticChecking(QObject *parent) : QObject(parent)
{
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &AutomaticChecking::minutePassed);
}

void AutomaticChecking::setEnabled(bool enabled, int minutes)
{
    m_enabled = enabled;
    m_minutesToNextCheck = minutes;
    // The countdown starts afresh with the new setting.
    m_tick.stop();
    apply();
}

void AutomaticChecking::resume()
{
    Q_ASSERT(m_pauses > 0);
    --m_pauses;
    apply();
}

void AutomaticChecking::apply()
{
    const bool run = m_enabled && m_pauses == 0;
    // A tick that is already running is left alone, so the minute in progress is not started over.
    if (run && !m_tick.isActive())
        m_tick.start();
    else if (!run)
        m_tick.stop();
}

} // namespace tarnwell
