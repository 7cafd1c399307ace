/*
 * Keeps one trusted certificate fingerprint per server in the settings store, compares presented
 * certificates against it, and formats certificates for the user. Server names are lowered before
 * use as keys, so lookups ignore case.
 */
#include "CertificatePins.h"

#include "platform/SettingsStore.h"

#include <QCryptographicHash>
#include <QLocale>

namespace tarnwell {

namespace {

const QString kSection = QStringLiteral("Certificates");

QString names(const QSslCertificate &certificate, bool issuer)
{
    const QString text = issuer ? certificate.issuerDisplayName() : certificate.subjectDisplayName();
    // An empty name shows as "(none)".
    return text.isEmpty() ? QStringLiteral("(none)") : text;
}

QString when(const QDateTime &moment)
{
    return QLocale().toString(moment.toLocalTime(), QLocale::LongFormat);
}

} // namespace

QString CertificatePins::describe(const QSslCertificate &certificate)
{
    return QStringLiteral("Subject: %1\nIssuer: %2\nValid from: %3\nValid until: %4\nSHA-256 fingerprint: %5")
        .arg(names(certificate, false), names(certificate, true), when(certificate.effectiveDate()),
             when(certificate.expiryDate()), displayFingerprint(certificate));
}

QByteArray CertificatePins::fingerprint(const QString &server) const
{
    // The stored text is lowered again on reading, so a fingerprint stored in upper case still
    // compares equal.
    return m_settings.text(kSection, server.toLower()).toLatin1().toLower();
}

bool CertificatePins::isPinned(const QString &server, const QSslCertificate &certificate) const
{
    const QByteArray pinned = fingerprint(server);
    // A null certificate, or a server with no pin, is never treated as pinned.
    return !certificate.isNull() && !pinned.isEmpty() && pinned == fingerprintOf(certificate);
}

void CertificatePins::pin(const QString &server, const QSslCertificate &certificate)
{
    // Stores the lower-case hex form that fingerprint() returns and isPinned compares.
    m_settings.setText(kSection, server.toLower(), QString::fromLatin1(fingerprintOf(certificate)));
}

QByteArray CertificatePins::fingerprintOf(const QSslCertificate &certificate)
{
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

QString CertificatePins::displayFingerprint(const QSslCertificate &certificate)
{
    // The same digest as fingerprintOf, written as upper-case pairs joined by colons, like
    // "AB:CD:...".
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
}

} // namespace tarnwell
