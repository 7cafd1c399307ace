#pragma once

#include "MxAnswer.h"

#include <QByteArray>
#include <QHash>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace tarnwell {

class MxAnswerSource;

// The MX resolver the unknown-domain check asks. Lookups are started early
// (start(), as header rows arrive), many at a time up to a bound, the rest queued;
// the check then takes a finished answer (answer()) or waits for that one lookup
// while the event loop keeps running (wait()). Domains are keyed lower-cased; an
// answer is kept until taken, so it is "consulted" only when the check gets to it.
class MxResolver
{
public:
    static constexpr int kDefaultInFlight = 256;

    explicit MxResolver(std::unique_ptr<MxAnswerSource> source, int maxInFlight = kDefaultInFlight);
    ~MxResolver();
    MxResolver(const MxResolver &) = delete;
    MxResolver &operator=(const MxResolver &) = delete;

    // Another answer source (the demo's table); lookups under way are forgotten.
    void setSource(std::unique_ptr<MxAnswerSource> source);

    // Starts a lookup of the domain unless one is running, queued or answered.
    void start(const QByteArray &domain);
    // The answer when the lookup has finished, and forgets it; none otherwise.
    std::optional<MxAnswer> take(const QByteArray &domain);
    bool hasAnswer(const QByteArray &domain) const;
    // Called from the event loop, once for any number of answers that came together,
    // never from inside start(), take() or wait().
    void setAnswerListener(std::function<void()> listener) { m_listener = std::move(listener); }
    // Starts the lookup if needed and runs the event loop until it has finished.
    MxAnswer wait(const QByteArray &domain);

    // Lookups sent to the source so far (tests and benchmarks).
    int lookupsStarted() const { return m_started; }
    int inFlight() const { return m_inFlight; }

private:
    struct State;
    void sendQueued();
    void finished(const QByteArray &key, quint64 generation, const MxAnswer &answer);

    std::unique_ptr<MxAnswerSource> m_source;
    int m_maxInFlight;
    int m_inFlight = 0;
    int m_started = 0;
    quint64 m_generation = 0;
    std::deque<QByteArray> m_queue;     // keys waiting for a free place
    QHash<QByteArray, bool> m_pending;  // keys queued or in flight
    QHash<QByteArray, MxAnswer> m_answers;
    std::function<void()> m_listener;
    bool m_listenerPosted = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarnwell
