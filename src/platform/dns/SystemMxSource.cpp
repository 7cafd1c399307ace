/*
 * Answers MX questions with one QDnsLookup per question and maps its outcome to an MxAnswer.
 */
#include "SystemMxSource.h"

#include <QDnsLookup>
#include <QTimer>

namespace tarnwell {

namespace {

MxAnswer answerOf(const QDnsLookup &lookup, bool timedOut)
{
    // Checked before the error because aborting makes the lookup finish with an error of its own.
    if (timedOut)
        return MxAnswer::noAnswer(MxTexts::noReply());
    switch (lookup.error()) {
    case QDnsLookup::NoError:
        // A found domain counts as existing whatever number of MX records came back.
        return MxAnswer::exists();
    case QDnsLookup::NotFoundError:
        return MxAnswer::doesNotExist();
    case QDnsLookup::ServerRefusedError:
        return MxAnswer::noAnswer(MxTexts::refused());
    case QDnsLookup::ServerFailureError:
        return MxAnswer::noAnswer(MxTexts::serverFailure());
    case QDnsLookup::InvalidReplyError:
        return MxAnswer::noAnswer(MxTexts::badReply());
    default:
        // The resolver library's own failures, a time-out among them.
        return MxAnswer::noAnswer(MxTexts::noReply());
    }
}

} // namespace

SystemMxSource::SystemMxSource(int timeOutMs, QObject *parent) : QObject(parent), m_timeOutMs(timeOutMs) {}

void SystemMxSource::ask(const QByteArray &domain, Done done)
{
    // Parented to the source, so destroying the source also destroys the lookups still running,
    // and their `done` is never called.
    auto *lookup = new QDnsLookup(QDnsLookup::MX, QString::fromLatin1(domain), this);
    // The timer belongs to the lookup and goes away with it.
    auto *timer = new QTimer(lookup);
    timer->setSingleShot(true);
    // Shared by both lambdas: the time-out sets it, and the finished handler reads it.
    auto timedOut = std::make_shared<bool>(false);
    connect(timer, &QTimer::timeout, lookup, [lookup, timedOut] {
        *timedOut = true;
        lookup->abort();
    });
    connect(lookup, &QDnsLookup::finished, this, [lookup, timedOut, done = std::move(done)] {
        // deleteLater() leaves the lookup readable for answerOf() just below.
        lookup->deleteLater();
        done(answerOf(*lookup, *timedOut));
    });
    timer->start(m_timeOutMs);
    lookup->lookup();
}

} // namespace tarnwell
