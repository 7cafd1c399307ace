#pragma once

#include "MxAnswerSource.h"

#include <QObject>

namespace tarnwell {

// Asks the system's name servers through Qt's QDnsLookup (which runs a few lookups
// at a time on threads of its own). A lookup still running at its time-out is
// aborted and has no answer.
class SystemMxSource final : public QObject, public MxAnswerSource
{
    Q_OBJECT
public:
    explicit SystemMxSource(int timeOutMs, QObject *parent = nullptr);

    void ask(const QByteArray &domain, Done done) override;

private:
    int m_timeOutMs;
};

} // namespace tarnwell
