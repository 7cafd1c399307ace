#pragma once

#include <QDialog>
#include <QSslCertificate>
#include <QString>

class QPushButton;

namespace tarnwell {

// Asks whether to trust a server's certificate that does not verify, as desktop
// mail programs do: the certificate's subject, issuer, validity and SHA-256
// fingerprint, with "Trust this certificate for HOST" and "Cancel".
class CertificateDialog : public QDialog
{
    Q_OBJECT
public:
    // server is "host:port"; reason says why the certificate is not trusted;
    // changed: another certificate was trusted for this server before.
    CertificateDialog(const QSslCertificate &certificate, const QString &server, const QString &reason, bool changed,
                      QWidget *parent = nullptr);

    QPushButton *trustButton() const { return m_trust; }

private:
    QPushButton *m_trust = nullptr;
};

} // namespace tarnwell
