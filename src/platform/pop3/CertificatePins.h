#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QString>

namespace tarnwell {

class SettingsStore;

// Certificates the user chose to trust for one server although they do not
// verify (a home server's own certificate): the SHA-256 fingerprint of each,
// by "host:port", in the settings section "Certificates". Only that very
// certificate is trusted; a changed one is asked about again.
class CertificatePins
{
public:
    explicit CertificatePins(SettingsStore &settings) : m_settings(settings) {}

    // The pinned fingerprint (hex, lower case) or empty when none is pinned.
    QByteArray fingerprint(const QString &server) const;
    bool isPinned(const QString &server, const QSslCertificate &certificate) const;
    void pin(const QString &server, const QSslCertificate &certificate);

    // The SHA-256 fingerprint as hex in lower case, and as shown to the user:
    // upper-case pairs joined by colons.
    static QByteArray fingerprintOf(const QSslCertificate &certificate);
    static QString displayFingerprint(const QSslCertificate &certificate);
    // What the user is shown before trusting: subject, issuer, validity and the
    // fingerprint, one per line.
    static QString describe(const QSslCertificate &certificate);

private:
    SettingsStore &m_settings;
};

} // namespace tarnwell
