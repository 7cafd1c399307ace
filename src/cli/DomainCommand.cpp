// tarnwell-cli domain DOMAIN...: how the unknown-domain check judges each domain
// (an address is reduced to its domain as the check does): "known", "unknown", or
// "not checked (REASON)" when the name server gave no answer. All lookups run at
// once; the name server is the one the check uses ("[Known] NameServer=").
#include "CliCommand.h"

#include "app/MessageChecks.h"
#include "classify/rules/SpamOptions.h"
#include "classify/text/SenderAddress.h"
#include "platform/DataFolder.h"

namespace tarnwell {

namespace {

int runDomain(CliContext &context, const QStringList &arguments)
{
    if (arguments.isEmpty() || arguments.at(0).startsWith(QLatin1Char('-')))
        return cliUsage(context, QStringLiteral("domain"));

    SpamOptions options;
    MessageChecks checks(options);
    checks.start(context.folder, [](const QString &) {});
    QList<QByteArray> domains;
    for (const QString &argument : arguments) {
        domains.append(senderDomain(argument.toUtf8()));
        checks.resolver().start(domains.last());
    }
    for (qsizetype i = 0; i < domains.size(); ++i) {
        QString why;
        const std::optional<bool> unknown = checks.domainCheck().qUnknownDomain(domains.at(i), true, &why);
        context.out << arguments.at(i) << '\t';
        if (!unknown)
            context.out << "not checked (" << why << ")\n";
        else
            context.out << (*unknown ? "unknown" : "known") << "\n";
    }
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("domain"), QStringLiteral("domain DOMAIN..."), runDomain,
    QStringLiteral("Asks the name server about each domain (or address) as the unknown-domain\n"
                   "check does, all at once, and prints one line per argument, tab-separated:\n"
                   "  ARGUMENT known | unknown | not checked (REASON)\n"
                   "Only a domain the name server says does not exist is unknown; without an\n"
                   "answer it is not checked. The name server is the system's unless tarnwell.ini\n"
                   "sets one: [Known] NameServer=ADDRESS[:PORT].\n"));

} // namespace

} // namespace tarnwell
