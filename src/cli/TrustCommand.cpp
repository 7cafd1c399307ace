// tarnwell-cli trust HOST[:PORT]: shows the certificate a POP3 server presents
// and, once the user confirms, trusts that very certificate for that server
// although it does not verify (a home server's own certificate). Checks from the
// command line and unattended checks never ask; this is where one trusts it.
#include "CliCommand.h"

#include "platform/PrintableText.h"
#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/Pop3Connection.h"
#include "platform/pop3/Pop3Login.h"
#include "platform/pop3/ServerAddress.h"
#include "platform/pop3/TlsTrust.h"

#include <QFile>

namespace tarnwell {

namespace {

// Port used when HOST names none.
constexpr quint16 kPop3Port = 110;
// One minute, in milliseconds.
constexpr int kTimeOutMs = 60 * 1000;

// Accepts only "y" or "yes", in any case and with surrounding spaces trimmed. An empty line, any
// other answer, or a standard input that cannot be opened all count as no.
bool confirmedOnStandardInput()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    const QByteArray answer = in.readLine().trimmed().toLower();
    return answer == "y" || answer == "yes";
}

int runTrust(CliContext &context, const QStringList &arguments)
{
    QStringList rest = arguments;
    // --yes may stand anywhere and any number of times. Exactly one argument, the server, must
    // remain.
    const bool yes = rest.removeAll(QStringLiteral("--yes")) > 0;
    if (rest.size() != 1)
        return cliUsage(context, QStringLiteral("trust"));

    const ServerAddress address = ServerAddress::parse(rest.first(), kPop3Port);
    if (!address.isValid()) {
        context.err << "Not a server: " << printableText(rest.first()) << "\n";
        return kCliFailed;
    }
    TlsTrust trust;
    Pop3Connection connection(trust);
    connection.setTimeOut(kTimeOutMs);
    // True means the certificate verified on its own. Otherwise `failure()` says why, and carries
    // the certificate when that was the problem.
    const bool verified = pop3ProbeCertificate(connection, address);
    // This text is the key under which pins are looked up and stored, so lookup and pin must use
    // the same form.
    const QString server = address.hostAndPort(true);
    if (verified) {
        context.out << "The certificate of " << server << " is trusted already:\n"
                    << CertificatePins::describe(connection.peerCertificate()) << "\n";
        return kCliOk;
    }
    const Pop3Failure &failure = connection.failure();
    // No certificate in the failure means the connection failed for another reason, so there is
    // nothing to trust.
    if (failure.certificate.isNull()) {
        context.err << printableText(failure.text) << "\n";
        return kCliFailed;
    }

    CertificatePins pins(context.settings);
    if (pins.isPinned(server, failure.certificate)) {
        context.out << "This certificate is trusted for " << server << " already:\n"
                    << CertificatePins::describe(failure.certificate) << "\n";
        return kCliOk;
    }
    // The server has a stored fingerprint, but the certificate did not match it above, so the
    // server now presents a different certificate.
    const bool changed = !pins.fingerprint(server).isEmpty();
    context.out << (changed ? "The certificate of " + server + " has CHANGED since you trusted it.\n" : QString())
                << printableText(failure.text) << "\n"
                << CertificatePins::describe(failure.certificate) << "\n";
    context.out << "Trust this certificate for " << address.host << "? [y/N] ";
    context.out.flush();
    // With --yes the question is still printed, and "yes" is echoed after it so the output reads
    // as an answered prompt.
    if (!yes && !confirmedOnStandardInput()) {
        context.out << "\nNot trusted.\n";
        return kCliFailed;
    }
    // The pin is written through the settings store given to `pins`, keyed by `server`.
    pins.pin(server, failure.certificate);
    context.out << (yes ? "yes\n" : "") << "Trusted for " << server << ".\n";
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("trust"), QStringLiteral("trust HOST[:PORT] [--yes]"), runTrust,
    QStringLiteral("Connects to the POP3 server (written as in the mailbox settings: HOST[:PORT] through STLS, "
                   "pop3s://HOST[:PORT] encrypted at once), shows the certificate it presents (subject, issuer, "
                   "validity, SHA-256 fingerprint) and, after you answer y (or with --yes), trusts that very "
                   "certificate for that server although it does not verify. A changed certificate is refused "
                   "again until trusted anew. Certificates of a CA named by TARNWELL_CA_FILE are trusted without "
                   "this."));

} // namespace

} // namespace tarnwell
