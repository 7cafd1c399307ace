/*
 * Tests TlsTrust. describe() turns certificate errors into one sentence with a hint on how to
 * trust the server. configure() fills a QSslSocket's trusted CAs from a file named by an
 * environment variable, or from the system store when the variable is unset, and requires peer
 * verification against the given host. Each test starts with the variable unset.
 */
#include "platform/pop3/TlsTrust.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/ScopedEnvironment.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

class TlsTrustTest : public test::HomeTest
{
protected:
    // Puts back the CA file the test dovecot set, for the tests after these in the same program.
    test::ScopedEnvironment caFile = test::ScopedEnvironment::unset(TlsTrust::kCaFileVariable);
};

TEST_F(TlsTrustTest, DescribesWhatIsWrongWithTheCertificate)
{
    // Each error kind maps to a phrase; an unknown local issuer and a self-signed certificate
    // share one.
    const struct
    {
        QSslError::SslError error;
        const char *words;
    } cases[] = {{QSslError::HostNameMismatch, "it is not issued for mail.example.com"},
                 {QSslError::CertificateExpired, "it has expired"},
                 {QSslError::CertificateNotYetValid, "it is not valid yet"},
                 {QSslError::UnableToGetLocalIssuerCertificate, "its issuer is unknown"},
                 {QSslError::SelfSignedCertificate, "its issuer is unknown"}};
    for (const auto &c : cases) {
        // The host appears in the sentence, and host:port appears in the suggested command.
        const QString text = TlsTrust::describe({QSslError(c.error)}, QStringLiteral("mail.example.com"),
                                                QStringLiteral("mail.example.com:995"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("The certificate of mail.example.com is not trusted: "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.words))) << text.toStdString();
    }
    // Several errors are joined with "; " in the order given, then followed by the command hint.
    const QString both = TlsTrust::describe({QSslError(QSslError::CertificateExpired), QSslError(QSslError::HostNameMismatch)},
                                            QStringLiteral("h"), QStringLiteral("h:110"));
    EXPECT_EQ(both, QStringLiteral("The certificate of h is not trusted: it has expired; it is not issued for h. To see "
                                   "it and trust it, run: tarnwell-cli trust h:110"));
}

TEST_F(TlsTrustTest, ACaFileWithoutCertificatesIsRefused)
{
    // A file that exists but holds no certificate.
    home.write(QStringLiteral("empty.pem"), "not a certificate\n");
    qputenv(TlsTrust::kCaFileVariable, home.file(QStringLiteral("empty.pem")).toLocal8Bit());
    TlsTrust trust;
    QSslSocket socket;
    QString error;
    // configure() fails instead of falling back to the system store.
    EXPECT_FALSE(trust.configure(socket, QStringLiteral("localhost"), &error));
    EXPECT_TRUE(error.contains(home.file(QStringLiteral("empty.pem")))) << error.toStdString();
    // The error names both the file and the variable that pointed at it.
    EXPECT_TRUE(error.contains(QLatin1String("TARNWELL_CA_FILE"))) << error.toStdString();
}

TEST_F(TlsTrustTest, WithoutACaFileTheSystemsCasAreTrusted)
{
    // Unset again explicitly, so the test does not depend on the fixture.
    qunsetenv(TlsTrust::kCaFileVariable);
    TlsTrust trust;
    QSslSocket socket;
    QString error;
    ASSERT_TRUE(trust.configure(socket, QStringLiteral("localhost"), &error)) << error.toStdString();
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    // An empty store would make the comparison below pass while every real server's
    // certificate is refused.
    ASSERT_FALSE(system.isEmpty()) << "the system has no certificate authorities: install ca-certificates";
    const QList<QSslCertificate> trusted = socket.sslConfiguration().caCertificates();
    // The size check, together with the membership loop, means exactly the system CAs are trusted,
    // with nothing added.
    EXPECT_EQ(trusted.size(), system.size());
    for (const QSslCertificate &ca : system)
        EXPECT_TRUE(trusted.contains(ca)) << ca.subjectDisplayName().toStdString();
    // Verification is turned on, and names are checked against the host passed to configure().
    EXPECT_EQ(socket.peerVerifyMode(), QSslSocket::VerifyPeer);
    EXPECT_EQ(socket.peerVerifyName(), QStringLiteral("localhost"));
}

} // namespace
} // namespace tarnwell
