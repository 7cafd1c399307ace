#pragma once

#include "platform/Clock.h"

namespace tarnwell::test {

// A clock that always reads the same moment.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(QDateTime when) : m_when(std::move(when)) {}
    QDateTime now() const override { return m_when; }
    void set(QDateTime when) { m_when = std::move(when); }

private:
    QDateTime m_when;
};

} // namespace tarnwell::test
