#include "DomainCheck.h"

#include "MessageInput.h"
#include "MessageSource.h"
#include "PreparedMessage.h"
#include "ReasonList.h"

#include "classify/rules/SpamOptions.h"
#include "classify/text/AsciiCase.h"
#include "classify/text/SenderAddress.h"
#include "mail/headers/AddressSplit.h"
#include "mail/headers/HeaderField.h"
#include "platform/dns/MxResolver.h"

namespace tarnwell {

namespace {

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
    return domainToTest(splitAddress(headerField(message.headerLines, "Reply-to")).address,
                        splitAddress(headerField(message.headerLines, "From")).address);
}

UnknownDomainCheck::UnknownDomainCheck(SpamOptions &options, MxResolver &resolver, DomainCaches &caches)
    : m_options(options), m_resolver(resolver), m_caches(caches)
{
}

void UnknownDomainCheck::beginJudging(const MessageSource &messages, int first, int last, bool arriving)
{
    m_serverSilent = false;
    m_noticeGiven = false;
    // A pass that may wait consults every row in order, whatever arrivals left open.
    if (!arriving)
        m_deferred.clear();
    for (int i = first; i <= last && i < messages.messageCount(); ++i) {
        const QByteArray key = lowered(domainToTest(messages.message(i)));
        if (!key.isEmpty() && !m_caches.isOk(key) && !m_caches.isBad(key))
            m_resolver.start(key);
    }
}

CheckOutcome UnknownDomainCheck::check(PreparedMessage &message, ReasonList &reasons)
{
    return judge(message, reasons, false);
}

CheckOutcome UnknownDomainCheck::checkArrived(PreparedMessage &message, ReasonList &reasons)
{
    return judge(message, reasons, true);
}

CheckOutcome UnknownDomainCheck::judge(PreparedMessage &message, ReasonList &reasons, bool arriving)
{
    const QByteArray domain =
        domainToTest(splitAddress(message.field("Reply-to")).address, message.fromAddress());
    if (domain.isEmpty())
        return CheckOutcome::noMatch();

    const QByteArray key = lowered(domain);
    if (arriving && !m_caches.isOk(key) && !m_caches.isBad(key) && !m_deferred.isEmpty()) {
        // An earlier row's domain is still being looked up: consult in list order.
        m_deferred.insert(key);
        return CheckOutcome::noMatch();
    }
    QString why;
    const std::optional<bool> unknown = qUnknownDomain(domain, !arriving && !m_serverSilent, &why);
    if (!unknown) {
        if (arriving && why.isEmpty())
            m_deferred.insert(key);
        return CheckOutcome::noMatch();
    }
    if (!*unknown)
        return CheckOutcome::noMatch();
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
    m_deferred.remove(key);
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
    if (why)
        *why = answer.reason;
    return false;
}

} // namespace tarnwell
