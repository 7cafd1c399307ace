/*
 * Adapts the check run's CheckActivityLog interface to the ActivityLog: each override passes its
 * arguments unchanged to the ActivityLog method of the same name.
 */
#pragma once

#include "activity/ActivityLog.h"
#include "mail/CheckActivityLog.h"

namespace tarnwell {

// The check run's lines, written to the activity log.
class ActivityCheckLog final : public CheckActivityLog
{
public:
    explicit ActivityCheckLog(ActivityLog &log) : m_log(log) {}

    void writeCheckLine(int messages, const QString &userName, const QString &server) override
    {
        m_log.writeCheckLine(messages, userName, server);
    }
    void writeErrorLine(const QString &text, const QString &userName, const QString &server) override
    {
        m_log.writeErrorLine(text, userName, server);
    }

private:
    // Held by reference, so the log must outlive this adapter.
    ActivityLog &m_log;
};

} // namespace tarnwell
