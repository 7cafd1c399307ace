/*
 * Prepares a QSslSocket to verify a POP3 server and words its failures. configure builds the CA
 * list from the system's CAs, read once and cached in m_system, plus any CAs from the file named
 * by TARNWELL_CA_FILE. It then requires peer verification with TLS 1.2 or later against the host
 * name. isPinned asks the user's pins when they are set, and describe turns certificate errors
 * into one sentence.
 */
#include "TlsTrust.h"

#include "platform/pop3/CertificatePins.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace tarnwell {

bool TlsTrust::configure(QSslSocket &socket, const QString &host, QString *error)
{
    // The system CAs are read on the first configure only; later calls reuse the cached list.
    if (!m_system)
        m_system = QSslConfiguration::systemCaCertificates();
    // This is a copy, so CAs from the file are added for this call only and never grow the cache.
    QList<QSslCertificate> authorities = *m_system;

    const QString caFile = qEnvironmentVariable(kCaFileVariable);
    if (!caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
        // A set variable whose file yields no certificate fails configure as a whole; the socket
        // is then left unconfigured.
        if (extra.isEmpty()) {
            *error = QStringLiteral("No CA certificate could be read from %1 (named by %2)")
                         .arg(caFile, QLatin1String(kCaFileVariable));
            return false;
        }
        authorities += extra;
    }

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(authorities);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    socket.setSslConfiguration(configuration);
    // The name verified is the bare host, not the server text with its port.
    socket.setPeerVerifyName(host);
    return true;
}

bool TlsTrust::isPinned(const QString &server, const QSslCertificate &certificate) const
{
    // Without pins every certificate counts as unpinned.
    return m_pins && m_pins->isPinned(server, certificate);
}

QString TlsTrust::describe(const QList<QSslError> &errors, const QString &host, const QString &server)
{
    QStringList reasons;
    for (const QSslError &e : errors) {
        QString reason;
        switch (e.error()) {
        case QSslError::HostNameMismatch:
            reason = QStringLiteral("it is not issued for %1").arg(host);
            break;
        case QSslError::CertificateExpired:
            reason = QStringLiteral("it has expired");
            break;
        case QSslError::CertificateNotYetValid:
            reason = QStringLiteral("it is not valid yet");
            break;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
            // These five errors share one wording about the issuer; Qt's own text in the
            // parentheses tells them apart.
            reason = QStringLiteral("its issuer is unknown (%1)").arg(e.errorString());
            break;
        case QSslError::CertificateRevoked:
            reason = QStringLiteral("it has been revoked");
            break;
        default:
            reason = e.errorString();
            break;
        }
        // The same reason from several errors, such as a mismatch reported twice, is listed once,
        // and first appearances keep their order.
        if (!reasons.contains(reason))
            reasons.append(reason);
    }
    // An empty error list still yields a complete sentence.
    if (reasons.isEmpty())
        reasons.append(QStringLiteral("it could not be verified"));
    // The host names whose certificate failed; the server text, port included, is the argument of
    // the trust command.
    return QStringLiteral("The certificate of %1 is not trusted: %2. To see it and trust it, run: tarnwell-cli trust %3")
        .arg(host, reasons.join(QStringLiteral("; ")), server);
}

} // namespace tarnwell
