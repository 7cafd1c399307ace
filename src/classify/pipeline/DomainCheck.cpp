/*
 * Implements the unknown-domain check. The tested domain comes from Reply-to, else From, and is
 * lower-cased to form the cache key. prepare starts lookups early for uncached domains, and
 * isReadyFor tells the classifier whether an answer is on hand. check asks qUnknownDomain, which
 * consults the shared DomainCaches before the resolver. A definite answer is cached, and a
 * nonexistent domain is also counted through the options. A missing answer sets m_serverSilent, so
 * later rows of the same judging call stop waiting, and gives the skip notice once.
 */
#include "DomainCheck.h"

#include "MessageInput.h"
#include "MessageSource.h"
#include "PreparedMessage.h"
#include "ReasonList.h"

#include "classify/rules/SpamOptions.h"
#include "classify/text/AsciiCase.h"
#include "classify/text/SenderAddress.h"
#include "message/AddressSplit.h"
#include "message/HeaderField.h"
#include "platform/dns/MxResolver.h"

namespace tarnwell {

namespace {

// ASCII-only lower-casing, so keys compare equal regardless of case: "Example.COM" becomes
// "example.com".
QByteArray lowered(QByteArrayView text)
{
    QByteArray key = text.toByteArray();
    for (char &c : key)
        c = lowerAscii(c);
    return key;
}

} // namespace

void DomainCaches::addOk(const QByteArray &key)
{
    // The set rejects duplicates, so each domain appears once in the list, at the place it was
    // first added.
    if (!m_ok.contains(key)) {
        m_ok.insert(key);
        lbOkDomains.append(key);
    }
}

void DomainCaches::addBad(const QByteArray &key)
{
    if (!m_bad.contains(key)) {
        m_bad.insert(key);
        lbBadDomains.append(key);
    }
}

QByteArray domainToTest(QByteArrayView replyAddress, QByteArrayView fromAddress)
{
    const QByteArray reply = senderDomain(replyAddress);
    if (!reply.isEmpty())
        return reply;
    return senderDomain(fromAddress);
}

QByteArray domainToTest(const MessageInput &message)
{
    return domainToTest(addressField(message.headerLines, "Reply-to").address,
                        addressField(message.headerLines, "From").address);
}

UnknownDomainCheck::UnknownDomainCheck(SpamOptions &options, MxResolver &resolver, DomainCaches &caches)
    : m_options(options), m_resolver(resolver), m_caches(caches)
{
}

void UnknownDomainCheck::prepare(const MessageSource &messages, int first, int last)
{
    // The loop also stops at the row count, so a range reaching past the end is cut short.
    for (int i = first; i <= last && i < messages.messageCount(); ++i) {
        const QByteArray key = lowered(domainToTest(messages.message(i)));
        // Only non-empty domains with no cached verdict get a lookup started.
        if (!key.isEmpty() && !m_caches.isOk(key) && !m_caches.isBad(key))
            m_resolver.start(key);
    }
}

void UnknownDomainCheck::beginJudging()
{
    // Each outermost judging call gives the name server another chance to answer.
    m_serverSilent = false;
}

bool UnknownDomainCheck::isReadyFor(const MessageInput &message)
{
    const QByteArray key = lowered(domainToTest(message));
    // An empty domain needs no lookup, so it is ready at once.
    return key.isEmpty() || m_caches.isOk(key) || m_caches.isBad(key) || m_resolver.hasAnswer(key);
}

void UnknownDomainCheck::setReadyListener(std::function<void()> listener)
{
    m_resolver.setAnswerListener(std::move(listener));
}

CheckOutcome UnknownDomainCheck::check(PreparedMessage &message, ReasonList &reasons)
{
    const QByteArray domain =
        domainToTest(splitAddress(message.field("Reply-to")).address, message.fromAddress());
    if (domain.isEmpty())
        return CheckOutcome::noMatch();
    // Waits for the server only if it has not already failed during this judging call.
    const std::optional<bool> unknown = qUnknownDomain(domain, !m_serverSilent);
    // No answer and a known domain both leave the row unmatched.
    if (!unknown || !*unknown)
        return CheckOutcome::noMatch();
    // Whether a match deletes or only questions is read from the options at the moment of the
    // check.
    const bool deletes = m_options.unknownDeletes;
    if (reasons.explanationMode())
        reasons.whyAdd(deletes, "Reply to or From (" + domain + ") ", "is an", "Unknown domain", false);
    return CheckOutcome::match(deletes);
}

std::optional<bool> UnknownDomainCheck::qUnknownDomain(const QByteArray &domain, bool wait, QString *why)
{
    const QByteArray key = lowered(domain);
    if (m_caches.isOk(key))
        return false;
    if (m_caches.isBad(key))
        return true;
    // A received answer is used if there is one. Otherwise, with wait off, a lookup is started and
    // the caller gets none; with wait on, the call waits for the resolver's answer.
    std::optional<MxAnswer> answer = m_resolver.take(key);
    if (!answer) {
        if (!wait) {
            m_resolver.start(key);
            return std::nullopt;
        }
        answer = m_resolver.wait(key);
    }
    std::optional<bool> result;
    if (!consult(key, *answer, why, result)) {
        m_serverSilent = true;
        // The notice is given once until beginNotices clears m_noticeGiven, and only if a notice
        // target was set.
        if (!m_noticeGiven && m_notice) {
            m_noticeGiven = true;
            m_notice(QString::fromLatin1(kSkipped));
        }
    }
    return result;
}

bool UnknownDomainCheck::consult(const QByteArray &key, const MxAnswer &answer, QString *why,
                                 std::optional<bool> &result)
{
    // Only the two definite answers are cached. Exists counts as known; DoesNotExist counts as
    // unknown and bumps the unknown-domain count.
    switch (answer.kind) {
    case MxAnswer::Kind::Exists:
        m_caches.addOk(key);
        result = false;
        return true;
    case MxAnswer::Kind::DoesNotExist:
        m_options.bumpUnknown();
        m_caches.addBad(key);
        result = true;
        return true;
    case MxAnswer::Kind::NoAnswer:
        break;
    }
    // The reason is passed out only for NoAnswer, and only when the caller asked for it.
    if (why)
        *why = answer.reason;
    return false;
}

} // namespace tarnwell
