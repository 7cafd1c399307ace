/*
 * Builds the trust prompt for a certificate that failed verification. It shows a heading that
 * warns more strongly when the certificate changed since it was trusted, the reason text, and the
 * certificate as CertificatePins describes it. Below them is a button box whose trust button
 * accepts the dialog and whose Cancel rejects it, so the dialog's result tells which was chosen.
 */
#include "CertificateDialog.h"

#include "platform/pop3/CertificatePins.h"

#include "platform/pop3/ServerAddress.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwell {

CertificateDialog::CertificateDialog(const QSslCertificate &certificate, const QString &server, const QString &reason,
                                     bool changed, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CertificateDialog"));
    setWindowTitle(tr("Untrusted certificate"));
    auto *layout = new QVBoxLayout(this);

    auto *heading = new QLabel(changed ? QStringLiteral("The certificate of %1 has CHANGED since you trusted it. "
                                                        "Trust the new one only if you know why it changed.")
                                             .arg(server)
                                       : QStringLiteral("The certificate of %1 could not be verified.").arg(server));
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    auto *why = new QLabel(reason);
    why->setObjectName(QStringLiteral("lblReason"));
    why->setWordWrap(true);
    layout->addWidget(why);

    auto *details = new QLabel(CertificatePins::describe(certificate));
    details->setObjectName(QStringLiteral("lblCertificate"));
    // Selectable by mouse so the certificate's text, fingerprint included, can be copied.
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(details);

    auto *buttons = new QDialogButtonBox;
    // The server text is parsed only for its host; the default port passed has no effect on the
    // host. For example, "host:995" labels the button "Trust this certificate for host", and a
    // text that fails to parse leaves the name empty.
    const QString host = ServerAddress::parse(server, ServerAddress::kTlsPort).host;
    m_trust = buttons->addButton(tr("Trust this certificate for %1").arg(host),
                                 QDialogButtonBox::AcceptRole);
    m_trust->setObjectName(QStringLiteral("btTrust"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btCancel"));
    // A stray Enter must not trust a certificate.
    cancel->setDefault(true);
    // The box's accepted and rejected signals drive the dialog's own accept and reject, so an
    // Accepted result comes only from the trust button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace tarnwell
