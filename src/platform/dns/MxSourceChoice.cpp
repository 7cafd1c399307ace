/*
 * Picks the answer source for the name server setting.
 */
#include "MxSourceChoice.h"

#include "FixedServerMxSource.h"
#include "NameServerAddress.h"
#include "SystemMxSource.h"

namespace tarnwell {

namespace {

// Every lookup fails the same way until the setting is mended.
class UnusableMxSource final : public MxAnswerSource
{
public:
    explicit UnusableMxSource(QString reason) : m_reason(std::move(reason)) {}
    // Answers at once, inside ask(), with the complaint naming the setting.
    void ask(const QByteArray &, Done done) override { done(MxAnswer::noAnswer(m_reason)); }

private:
    QString m_reason;
};

} // namespace

std::unique_ptr<MxAnswerSource> mxSourceFor(const QString &setting)
{
    // Empty or white space only means the system's name servers.
    if (setting.trimmed().isEmpty())
        return std::make_unique<SystemMxSource>(kSystemLookupTimeOutMs);
    // Only a literal address parses. A host name ends up in the unusable source below.
    if (const std::optional<NameServerAddress> server = NameServerAddress::parse(setting))
        return std::make_unique<FixedServerMxSource>(*server, kFixedLookupTimeOutMs);
    return std::make_unique<UnusableMxSource>(
        QStringLiteral("the name server \"%1\" in tarnwell.ini is not an address").arg(setting.trimmed()));
}

} // namespace tarnwell
