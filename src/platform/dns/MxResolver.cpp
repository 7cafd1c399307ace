/*
 * Tracks MX lookups by lower-cased domain through three stages: queued in m_queue, in flight (both
 * also marked in m_pending), then answered in m_answers until take() removes them. start() queues
 * a key and sendQueued() hands keys to the source while fewer than m_maxInFlight are out. Each
 * answer comes back through finished(), which frees a place, sends the next queued key and posts
 * one listener call. m_generation makes answers from a replaced source be ignored, and the weak
 * m_alive pointer keeps callbacks from reaching a destroyed resolver.
 */
#include "MxResolver.h"

#include "MxAnswerSource.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tarnwell {

namespace {

// Lower-cases ASCII letters only, so "Example.COM" and "example.com" share one key; other bytes
// pass unchanged.
QByteArray keyOf(const QByteArray &domain)
{
    QByteArray key = domain;
    for (char &c : key) {
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    }
    return key;
}

} // namespace

MxResolver::MxResolver(std::unique_ptr<MxAnswerSource> source, int maxInFlight)
    : m_source(std::move(source)), m_maxInFlight(std::max(1, maxInFlight))
{
}

MxResolver::~MxResolver()
{
    *m_alive = false;
}

void MxResolver::setSource(std::unique_ptr<MxAnswerSource> source)
{
    // Callbacks still out from the old source carry the old generation, and finished() drops them.
    // The counter is reset here rather than decremented by them.
    ++m_generation;
    m_source = std::move(source);
    m_queue.clear();
    m_pending.clear();
    m_answers.clear();
    m_inFlight = 0;
}

void MxResolver::start(const QByteArray &domain)
{
    const QByteArray key = keyOf(domain);
    if (key.isEmpty() || m_pending.contains(key) || m_answers.contains(key))
        return;
    m_pending.insert(key, true);
    m_queue.push_back(key);
    sendQueued();
}

void MxResolver::sendQueued()
{
    while (m_inFlight < m_maxInFlight && !m_queue.empty() && m_source) {
        const QByteArray key = m_queue.front();
        m_queue.pop_front();
        ++m_inFlight;
        ++m_started;
        const quint64 generation = m_generation;
        std::weak_ptr<bool> alive = m_alive;
        // The weak pointer, not `this`, tells whether the resolver still exists when the source
        // calls back.
        m_source->ask(key, [this, alive, key, generation](const MxAnswer &answer) {
            if (!alive.expired())
                finished(key, generation, answer);
        });
    }
}

void MxResolver::finished(const QByteArray &key, quint64 generation, const MxAnswer &answer)
{
    // An answer from a source replaced by setSource(). Its lookup was already forgotten there, so
    // nothing is counted down.
    if (generation != m_generation)
        return;
    --m_inFlight;
    m_pending.remove(key);
    m_answers.insert(key, answer);
    sendQueued();
    // Any number of answers before the posted call runs share one listener call. Posting it
    // through a zero-delay timer keeps it out of start(), take() and wait(), even for a source
    // that answers at once.
    if (m_listener && !m_listenerPosted && QCoreApplication::instance()) {
        m_listenerPosted = true;
        std::weak_ptr<bool> alive = m_alive;
        QTimer::singleShot(0, QCoreApplication::instance(), [this, alive] {
            if (alive.expired())
                return;
            m_listenerPosted = false;
            if (m_listener)
                m_listener();
        });
    }
}

bool MxResolver::hasAnswer(const QByteArray &domain) const
{
    return m_answers.contains(keyOf(domain));
}

std::optional<MxAnswer> MxResolver::take(const QByteArray &domain)
{
    const auto found = m_answers.find(keyOf(domain));
    if (found == m_answers.end())
        return std::nullopt;
    // Copied out before the erase, which would otherwise invalidate the reference.
    const MxAnswer answer = *found;
    m_answers.erase(found);
    return answer;
}

MxAnswer MxResolver::wait(const QByteArray &domain)
{
    const QByteArray key = keyOf(domain);
    start(key);
    // A lookup still waiting for a free place goes first: this one is needed now.
    if (const auto queued = std::find(m_queue.begin(), m_queue.end(), key); queued != m_queue.end()) {
        m_queue.erase(queued);
        m_queue.push_front(key);
        // Raising the bound by one for this call lets the moved key go out now, even when every
        // place is taken.
        ++m_maxInFlight;
        sendQueued();
        --m_maxInFlight;
    }
    std::weak_ptr<bool> alive = m_alive;
    while (!m_answers.contains(key)) {
        if (!m_source)
            return MxAnswer::noAnswer(MxTexts::notSent());
        QEventLoop loop;
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        // The resolver was destroyed while events were handled.
        if (alive.expired())
            return MxAnswer::noAnswer(MxTexts::noReply());
        // A new source forgets the lookup: ask again.
        if (!m_pending.contains(key) && !m_answers.contains(key))
            start(key);
    }
    return *take(key);
}

} // namespace tarnwell
