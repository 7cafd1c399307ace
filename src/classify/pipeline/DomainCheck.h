#pragma once

#include "MessageCheck.h"

#include "platform/dns/MxAnswer.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace tarnwell {

class MxResolver;
struct MessageInput;
struct SpamOptions;

// The domains looked up so far in this run, lower-cased, in the order they were
// first consulted; never cleared.
struct DomainCaches
{
    QList<QByteArray> lbOkDomains;
    QList<QByteArray> lbBadDomains;

    bool isOk(const QByteArray &key) const { return m_ok.contains(key); }
    bool isBad(const QByteArray &key) const { return m_bad.contains(key); }
    void addOk(const QByteArray &key);
    void addBad(const QByteArray &key);

private:
    QSet<QByteArray> m_ok, m_bad;
};

// The domain the check tests, from the address parts of "Reply-to" and "From", each
// reduced by senderDomain(): the reply domain when it is not empty (or equals the
// from domain), else the from domain; empty when both are.
QByteArray domainToTest(QByteArrayView replyAddress, QByteArrayView fromAddress);
QByteArray domainToTest(const MessageInput &message);

// The unknown-domain check (CheckDomain, qUnknownDomain). A domain is unknown only
// when the name server says it does not exist; one that exists, with or without MX
// records, is known. A lookup without an answer (time-out, refusal, server failure)
// leaves the check unmatched for that judgement, and is neither cached nor counted:
// an outage of the name server must never mark, and so delete, everybody's mail.
class UnknownDomainCheck final : public MessageCheck
{
public:
    static constexpr const char *kSkipped = "Domain check skipped: the name server did not answer";

    UnknownDomainCheck(SpamOptions &options, MxResolver &resolver, DomainCaches &caches);

    // Where the status text goes; said at most once per check run (or per judging
    // call outside one).
    void setNotice(std::function<void(const QString &)> notice) { m_notice = std::move(notice); }

    CheckOutcome check(PreparedMessage &message, ReasonList &reasons) override;
    bool mayWait() const override { return true; }
    void prepare(const MessageSource &messages, int first, int last) override;
    void beginJudging() override;
    void beginNotices() override { m_noticeGiven = false; }
    bool isReadyFor(const MessageInput &message) override;
    void setReadyListener(std::function<void()> listener) override;

    // Yes when the domain counts as unknown; none when the lookup had no answer
    // (the reason in *why). With wait off, none also when the answer is not there yet.
    std::optional<bool> qUnknownDomain(const QByteArray &domain, bool wait = true, QString *why = nullptr);

private:
    bool consult(const QByteArray &key, const MxAnswer &answer, QString *why, std::optional<bool> &result);

    SpamOptions &m_options;
    MxResolver &m_resolver;
    DomainCaches &m_caches;
    std::function<void(const QString &)> m_notice;
    // The name server failed to answer during the current call: later rows do not
    // wait for it.
    bool m_serverSilent = false;
    bool m_noticeGiven = false;
};

} // namespace tarnwell
