/*
 * Builds CertificateDialog around the CA certificate of the shared test Dovecot server and
 * inspects its named child widgets. The first test checks the certificate details, the reason
 * text, the trust button label naming the host without its port, and that Cancel is the default
 * button. The second marks the certificate as changed and clicks each button in turn from a
 * zero-delay timer, so that exec() returns Accepted or Rejected.
 */
#include "platform/pop3/CertificatePins.h"
#include "platform/widgets/CertificateDialog.h"

#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

class CertificateDialogTest : public test::HomeTest
{
protected:
    // ASSERT inside SetUp stops the test before its body runs if the server or its CA file is
    // unavailable.
    void SetUp() override
    {
        ASSERT_TRUE(dovecot.isRunning()) << dovecot.errorText().toStdString();
        const QList<QSslCertificate> found = QSslCertificate::fromPath(dovecot.caFile());
        ASSERT_FALSE(found.isEmpty());
        // Only the first certificate in the CA file is used.
        certificate = found.first();
    }

    test::DovecotServer &dovecot = test::DovecotServer::shared();
    QSslCertificate certificate;
};

TEST_F(CertificateDialogTest, ShowsTheCertificateAndOffersToTrustItForTheHost)
{
    CertificateDialog dialog(certificate, QStringLiteral("mail.example.net:995"), QStringLiteral("reason text"), false);
    EXPECT_EQ(dialog.trustButton()->text(), QStringLiteral("Trust this certificate for mail.example.net"));
    const QString details = dialog.findChild<QLabel *>(QStringLiteral("lblCertificate"))->text();
    EXPECT_TRUE(details.contains(QStringLiteral("Subject: ") + certificate.subjectDisplayName()));
    EXPECT_TRUE(details.contains(QStringLiteral("Issuer: ") + certificate.issuerDisplayName()));
    EXPECT_TRUE(details.contains(QStringLiteral("Valid from: ")));
    EXPECT_TRUE(details.contains(QStringLiteral("Valid until: ")));
    EXPECT_TRUE(details.contains(QStringLiteral("SHA-256 fingerprint: ") + CertificatePins::displayFingerprint(certificate)));
    // A SHA-256 digest is 32 bytes, each shown as two hex digits, with one separator between
    // neighbours: 32*3-1 gives 95 characters.
    EXPECT_EQ(CertificatePins::displayFingerprint(certificate).size(), 32 * 3 - 1);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblReason"))->text(), QStringLiteral("reason text"));
    EXPECT_FALSE(dialog.findChild<QLabel *>(QStringLiteral("lblHeading"))->text().contains(QStringLiteral("CHANGED")));
    EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("btCancel"))->isDefault()) << "Enter does not trust";
}

TEST_F(CertificateDialogTest, AChangedCertificateSaysSoAndTheButtonsAnswer)
{
    // A new dialog for each button, because exec() closes the dialog it runs.
    for (const char *button : {"btTrust", "btCancel"}) {
        CertificateDialog dialog(certificate, QStringLiteral("[::1]:1995"), QStringLiteral("r"), true);
        EXPECT_TRUE(dialog.findChild<QLabel *>(QStringLiteral("lblHeading"))->text().contains(QStringLiteral("CHANGED")));
        // The bracketed IPv6 authority "[::1]:1995" loses its brackets and port in the label.
        EXPECT_EQ(dialog.trustButton()->text(), QStringLiteral("Trust this certificate for ::1"));
        // The zero-delay shot fires only once exec() has started its event loop. Capturing by
        // reference is sound because exec() returns within the same iteration.
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click(); });
        EXPECT_EQ(dialog.exec(), QString::fromLatin1(button) == QLatin1String("btTrust") ? QDialog::Accepted
                                                                                        : QDialog::Rejected);
    }
}

} // namespace
} // namespace tarnwell
