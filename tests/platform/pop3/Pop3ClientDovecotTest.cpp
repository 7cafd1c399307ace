/*
 * Tests Pop3Client against a real dovecot server that all tests share. Each test adds a fresh user
 * with three test messages, so tests do not disturb each other's mailboxes. Pop3EventRecorder
 * records the client's signals as text for order checks. The server's log and its login and logout
 * counts show what reached the server. The tests cover listing over STLS, POP3S and plain
 * connections, cutting very long headers to their first MiB, network and server failures,
 * certificate trust through a CA file or pins approved by the user, kept connections, and
 * ExecuteFlagged acting on the listed messages even after other sessions have changed the mailbox.
 */
#include "platform/pop3/CertificatePins.h"
#include "platform/pop3/Pop3Client.h"
#include "platform/pop3/Pop3Texts.h"
#include "platform/pop3/TlsTrust.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/Pop3EventRecorder.h"
#include "support/pop3/ScopedEnvironment.h"
#include "support/pop3/TestMessages.h"

#include <QSet>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using test::DovecotServer;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class DovecotClientTest : public test::HomeTest
{
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test runs against a server
        // that failed to start.
        ASSERT_TRUE(dovecot.isRunning()) << dovecot.errorText().toStdString();
        // The user name is new for every test because the server and its users outlive each test.
        account = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("pass-") + QString::number(qrand()),
                                  test::testMessages(3));
        client.setServer(dovecot.plainServer());
        client.setUserName(account.userName);
        client.setPassword(account.password);
    }

    // Uses the function's own address modulo 9973, which gives a number without seeding any
    // generator. The number stays the same within one run.
    static int qrand() { return int(reinterpret_cast<quintptr>(&qrand) % 9973); }

    // Sizes are compared with wireSize, the size of the message as the server sends it, which may
    // differ from the raw message bytes. Every message must also have a non-empty unique id, and
    // no id may repeat.
    void expectListed(const QList<QByteArray> &messages)
    {
        // ASSERT rather than EXPECT, so that the at(i) calls below stay in range.
        ASSERT_EQ(client.headers().size(), messages.size());
        QSet<QByteArray> ids;
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const HeaderEntry &entry = client.headers().at(i);
            EXPECT_EQ(entry.size, DovecotServer::wireSize(messages.at(i))) << "entry " << i;
            EXPECT_EQ(entry.lines.toList(), test::testHeaderLines(int(i) + 1)) << "entry " << i;
            EXPECT_FALSE(entry.uid.isEmpty());
            ids.insert(entry.uid);
        }
        EXPECT_EQ(ids.size(), messages.size()) << "unique ids differ";
    }

    // The last login line dovecot logged for this test's user.
    QString loginLine() const
    {
        // The log is searched from its end, so the newest login line of this user is the one
        // returned.
        const QStringList lines = dovecot.log().split(QLatin1Char('\n'));
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            if (it->contains(QStringLiteral("Login: user=<%1>").arg(account.userName)))
                return *it;
        }
        return {};
    }

    // Shared by every test in the process. Only its users and mailboxes differ between tests.
    DovecotServer &dovecot = DovecotServer::shared();
    test::Pop3Account account;
    Pop3Client client;
    // Declared after client, so the recorder is connected to a client that already exists.
    test::Pop3EventRecorder events{client};
};

struct TransportCase
{
    const char *title;
    // A member function pointer, so each case chooses which of the server's addresses the client
    // uses.
    QString (DovecotServer::*server)() const;
    bool tls;
};

// gtest calls this to print a parameter, so failing cases show their title instead of raw bytes.
void PrintTo(const TransportCase &c, std::ostream *os)
{
    *os << c.title;
}

class DovecotTransportTest : public DovecotClientTest, public ::testing::WithParamInterface<TransportCase>
{
};

TEST_P(DovecotTransportTest, ListsSizesHeaderLinesAndIds)
{
    client.setServer((dovecot.*GetParam().server)());
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString() << dovecot.log().toStdString();
    EXPECT_EQ(client.messageCount(), 3);
    expectListed(test::testMessages(3));
    // Sessions are closed before listingEnded, so by the time the listing is reported done the
    // connection is already gone.
    EXPECT_EQ(events.events(), (QStringList{"sessionOpened", "listingStarted", "headerListed 0", "headerListed 1",
                                            "headerListed 2", "sessionClosing", "sessionClosed", "listingEnded"}));
    const QString login = loginLine();
    ASSERT_FALSE(login.isEmpty()) << dovecot.log().toStdString();
    // dovecot writes "TLS" in the login line of an encrypted session. The STLS case uses the plain
    // port and still expects TLS, because the session is upgraded before the login.
    EXPECT_EQ(login.contains(QLatin1String("TLS")), GetParam().tls) << login.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Transports, DovecotTransportTest,
                         ::testing::Values(TransportCase{"STLS", &DovecotServer::plainServer, true},
                                           TransportCase{"POP3S", &DovecotServer::tlsServer, true},
                                           TransportCase{"plain only", &DovecotServer::plainOnlyServer, false}));

TEST_F(DovecotClientTest, AHeaderOfSeveralMegabytesComesThroughTlsCutToItsFirstMiB)
{
    // Larger than every buffer on the way, so the reading has to hold back and resume.
    const QByteArray filler = "X-Filler: " + QByteArray(1000, 'f');
    // This first line, CR LF included, is 14 bytes, which the arithmetic below subtracts.
    QByteArray big = "Subject: big\r\n";
    while (big.size() < 3 * 1024 * 1024)
        big += filler + "\r\n";
    big += "\r\nbody\r\n";
    // The second message checks that the listing continues normally after the big header.
    const auto bigAccount = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("big"), {big, test::testMessage(2)});
    client.setUserName(bigAccount.userName);
    client.setPassword(bigAccount.password);
    // Runs over POP3S and over the plain port, which the client upgrades with STLS.
    for (const QString &server : {dovecot.tlsServer(), dovecot.plainServer()}) {
        SCOPED_TRACE(server.toStdString());
        client.setServer(server);
        ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        ASSERT_EQ(client.headers().size(), 2);
        // The reported size is the message's full size on the wire, not the size of the part that
        // was kept.
        EXPECT_EQ(client.headers().at(0).size, DovecotServer::wireSize(big));
        const QList<QByteArray> kept = client.headers().at(0).lines.toList();
        // The first MiB: whole filler lines, then one cut short, then the closing empty line.
        const qsizetype whole = (1024 * 1024 - 14) / (filler.size() + 2);
        // 1 subject line, 1036 filler lines, 1 cut line and the empty line that closes the header:
        // 1039 lines.
        ASSERT_EQ(kept.size(), 1 + whole + 1 + 1);
        EXPECT_EQ(kept.at(whole), filler);
        EXPECT_TRUE(filler.startsWith(kept.at(whole + 1)));
        EXPECT_TRUE(kept.last().isEmpty());
        EXPECT_EQ(client.headers().at(1).lines.toList(), test::testHeaderLines(2));
    }
}

// One overlong line must not hide the mailbox: it is cut, and its message is
// listed among its neighbours.
TEST_F(DovecotClientTest, AnOverlongLineIsCutAndItsMessageListedAmongItsNeighbours)
{
    // 1.5 MiB, more than the 1 MiB that is kept of a header.
    const QByteArray longText(1536 * 1024, 'j');
    struct LongLineCase
    {
        const char *title;
        QByteArray message;
        QList<QByteArray> expectedLines;
    };
    const QList<LongLineCase> cases{
        {"first body line", "From: a@example.com\r\nSubject: long body\r\n\r\n" + longText + "\r\nmore\r\n",
         {"From: a@example.com", "Subject: long body", ""}},
        {"header line",
         "From: a@example.com\r\nX-Junk: " + longText + "\r\nSubject: after the junk\r\n\r\nbody\r\n",
         // The header keeps its first MiB (with CR LF): what comes after the cut junk is dropped.
         {"From: a@example.com", ("X-Junk: " + longText).left(1024 * 1024 - 21 - 2), ""}}};
    for (const LongLineCase &c : cases) {
        SCOPED_TRACE(c.title);
        // A fresh user for each case, so each mailbox holds only that case's three messages.
        const auto longAccount = dovecot.addUser(dovecot.freshUserName(), QStringLiteral("long"),
                                                 {test::testMessage(1), c.message, test::testMessage(3)});
        client.setUserName(longAccount.userName);
        client.setPassword(longAccount.password);
        ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        ASSERT_EQ(client.headers().size(), 3);
        EXPECT_EQ(client.headers().at(0).lines.toList(), test::testHeaderLines(1));
        const QList<QByteArray> kept = client.headers().at(1).lines.toList();
        // Compared by length first: a failure must not print megabytes.
        ASSERT_EQ(kept.size(), c.expectedLines.size());
        for (qsizetype i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(kept.at(i).size(), c.expectedLines.at(i).size()) << "line " << i;
            // EXPECT_TRUE on == reports only the line number, not megabytes of text.
            EXPECT_TRUE(kept.at(i) == c.expectedLines.at(i)) << "line " << i;
        }
        EXPECT_EQ(client.headers().at(1).size, DovecotServer::wireSize(c.message));
        EXPECT_EQ(client.headers().at(2).lines.toList(), test::testHeaderLines(3));
    }
}

TEST_F(DovecotClientTest, AWrongPasswordFailsWithTheServersReply)
{
    client.setPassword(QStringLiteral("not the password"));
    EXPECT_FALSE(client.ListHeaders());
    EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Server);
    // The failure text is the server's whole reply, including "-ERR ".
    EXPECT_THAT(client.lastFailure().text.toStdString(), StartsWith("-ERR "));
    EXPECT_THAT(client.lastFailure().text.toStdString(), HasSubstr("Authentication failed"));
    EXPECT_EQ(events.events(), QStringList{QStringLiteral("sessionOpened")}) << "a -ERR raises no errorOccurred";
}

TEST_F(DovecotClientTest, AnUnresolvableHostFails)
{
    // An empty label: no name server is ever asked about it.
    client.setServer(QStringLiteral("no..such.host.invalid:%1").arg(dovecot.plainPort()));
    EXPECT_FALSE(client.ListHeaders());
    EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Network);
    // A resolver failure is a network failure, with Qt's text passed through unchanged.
    EXPECT_EQ(client.lastFailure().text, QStringLiteral("Error resolving remote host"));
    EXPECT_EQ(events.events(), (QStringList{"sessionOpened", "errorOccurred Error resolving remote host"}));
}

TEST_F(DovecotClientTest, AClosedPortFailsWithTheSystemsText)
{
    // Nothing listens on port 1 of the loopback address, so the connection is refused.
    client.setServer(QStringLiteral("127.0.0.1:1"));
    EXPECT_FALSE(client.ListHeaders());
    EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Network);
    EXPECT_EQ(client.lastFailure().text, QStringLiteral("Connection refused"));
}

TEST_F(DovecotClientTest, ACertificateFromAnUnknownCaIsRefusedAndTrustedWithTheCaFile)
{
    // The plain port upgraded with STLS and the POP3S port must refuse the certificate in the same
    // way.
    for (const QString &server : {dovecot.plainServer(), dovecot.tlsServer()}) {
        SCOPED_TRACE(server.toStdString());
        client.setServer(server);
        {
            // Unsets the CA file variable only within this block, so the server's CA is unknown
            // here.
            const auto untrusted = test::ScopedEnvironment::unset(TlsTrust::kCaFileVariable);
            EXPECT_FALSE(client.ListHeaders());
            EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Network);
            EXPECT_THAT(client.lastFailure().text.toStdString(),
                        StartsWith("The certificate of localhost is not trusted: its issuer is unknown"));
        }
        // With the server's CA file named in the variable, the same certificate verifies.
        const test::ScopedEnvironment trusted(TlsTrust::kCaFileVariable, dovecot.caFile().toLocal8Bit());
        EXPECT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        EXPECT_EQ(client.headers().size(), 3);
    }
    // Only the two trusted runs reached a login, so no credentials were sent while the certificate
    // was untrusted.
    EXPECT_EQ(dovecot.loginCount(account.userName), 2) << "no login over an untrusted connection";
}

TEST_F(DovecotClientTest, ACertificateForAnotherNameIsRefused)
{
    // The certificate names "localhost", not the address.
    client.setServer(QStringLiteral("pop3s://127.0.0.1:%1").arg(dovecot.tlsPort()));
    EXPECT_FALSE(client.ListHeaders());
    EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Network);
    EXPECT_EQ(client.lastFailure().text,
              QStringLiteral("The certificate of 127.0.0.1 is not trusted: it is not issued for 127.0.0.1. To see it "
                             "and trust it, run: tarnwell-cli trust 127.0.0.1:%1")
                  .arg(dovecot.tlsPort()));
}

// A certificate that does not verify is asked about; trusted, it is pinned for
// that server, and a different certificate is asked about again.
TEST_F(DovecotClientTest, AnUntrustedCertificateIsAskedAboutPinnedAndAskedAgainWhenItChanges)
{
    // Without the CA file the certificate never verifies, so trust can come only from a pin.
    const auto untrusted = test::ScopedEnvironment::unset(TlsTrust::kCaFileVariable);
    const auto settings = home.settings();
    CertificatePins pins(*settings);
    client.setCertificatePins(&pins);
    const QString server = QStringLiteral("localhost:%1").arg(dovecot.plainPort());

    // With no approver set, the untrusted certificate fails the listing outright.
    EXPECT_FALSE(client.ListHeaders()) << "nobody asked: no approver";
    EXPECT_EQ(client.lastFailure().text.toStdString(),
              "The certificate of localhost is not trusted: its issuer is unknown (The issuer certificate of a locally "
              "looked up certificate could not be found); its issuer is unknown (No certificates could be verified). "
              "To see it and trust it, run: tarnwell-cli trust "
                  + server.toStdString());
    // certificateServer names the host and port that the trust command quoted in the text expects.
    EXPECT_EQ(client.lastFailure().certificateServer, server);
    EXPECT_EQ(dovecot.loginCount(account.userName), 0);

    QList<Pop3Client::UntrustedCertificate> asked;
    bool answer = true;
    // answer is captured by reference, so later changes to it decide how the client answers.
    client.setCertificateApprover([&](const Pop3Client::UntrustedCertificate &u) {
        asked.append(u);
        return answer;
    });
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().server, server);
    EXPECT_FALSE(asked.first().changed);
    EXPECT_EQ(asked.first().certificate.subjectInfo(QSslCertificate::CommonName), QStringList{"localhost"});
    // Accepting the certificate stores its fingerprint as the pin for this host and port.
    EXPECT_EQ(pins.fingerprint(server), CertificatePins::fingerprintOf(asked.first().certificate));
    EXPECT_EQ(client.headers().size(), 3);

    ASSERT_TRUE(client.ListHeaders()) << "pinned: not asked again";
    EXPECT_EQ(asked.size(), 1);
    client.setServer(dovecot.tlsServer());
    answer = false;
    // The POP3S port is another server in the pin table, so the same certificate is asked about
    // there again and refused.
    EXPECT_FALSE(client.ListHeaders()) << "pinned for one port only";
    EXPECT_EQ(asked.size(), 2);
    client.setServer(dovecot.plainServer());

    // Another certificate was trusted for this server before: it changed.
    settings->setText(QStringLiteral("Certificates"), server, QString(64, QLatin1Char('0')));
    EXPECT_FALSE(client.ListHeaders());
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked.last().changed);
    // A refused certificate leaves the stored pin unchanged.
    EXPECT_EQ(pins.fingerprint(server), QByteArray(64, '0')) << "refused: the pin stays as it was";
    // Two logins: the first approved run and the run that used the pin.
    EXPECT_EQ(dovecot.loginCount(account.userName), 2);
}

TEST_F(DovecotClientTest, ASecondCheckOnAKeptConnectionSeesMailThatCameMeanwhile)
{
    client.setKeepConnected(true);
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    EXPECT_TRUE(client.IsConnected());
    // A message delivered while the session is still open.
    dovecot.deliver(account, {test::testMessage(4)});
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    // The new message is seen, so the second listing did not reuse the old session's message list.
    EXPECT_EQ(client.messageCount(), 4);
    expectListed(test::testMessages(4));
    // A second login, so the kept connection was replaced by a new session.
    EXPECT_EQ(dovecot.loginCount(account.userName), 2);
    EXPECT_EQ(dovecot.logoutCount(account.userName, 1), 1) << "the kept session ended with QUIT";
    // Disconnect ends the session that the second listing kept open.
    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(dovecot.logoutCount(account.userName, 2), 2);
}

TEST_F(DovecotClientTest, ExecuteFlaggedDownloadsAndDeletesExactlyTheFlaggedMessages)
{
    ASSERT_TRUE(client.ListHeaders());
    client.FlagForDeletion(0);
    client.FlagForRetrieval(1);
    client.FlagForDeletion(2);
    // The retrieval and both deletions happen in one run.
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    ASSERT_EQ(events.saved().size(), 1);
    // saved pairs the entry index with the message as received. Entry 1 is the second test
    // message.
    EXPECT_EQ(events.saved().first().first, 1);
    EXPECT_EQ(events.saved().first().second, test::testMessage(2));
    const QList<QByteArray> left = dovecot.messages(account);
    ASSERT_EQ(left.size(), 1);
    // Only the message flagged for retrieval is left in the mailbox.
    EXPECT_TRUE(left.first().contains("Subject: Message 2\n"));
}

TEST_F(DovecotClientTest, ADeletionActsOnTheListedMessageAfterOthersChangedTheMailbox)
{
    // Four messages, so that a message keeps its old number only if the deletion follows its
    // identity rather than its position.
    dovecot.deliver(account, {test::testMessage(4)});
    ASSERT_TRUE(client.ListHeaders());
    client.FlagForDeletion(1); // "Message 2"

    // Another mail program takes message 1 away: "Message 2" becomes number 1.
    Pop3Client other;
    other.setServer(dovecot.plainServer());
    other.setUserName(account.userName);
    other.setPassword(account.password);
    ASSERT_TRUE(other.ListHeaders());
    other.FlagForDeletion(0);
    ASSERT_TRUE(other.ExecuteFlagged()) << other.lastFailure().text.toStdString();

    // After the other client's deletion the listed number 2 now holds "Message 3". Only "Message
    // 2" may be deleted, so "Message 3" and "Message 4" must be left.
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    const QList<QByteArray> left = dovecot.messages(account);
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(left.at(0).contains("Subject: Message 3\n"));
    EXPECT_TRUE(left.at(1).contains("Subject: Message 4\n"));
}

TEST_F(DovecotClientTest, AMessageOthersRemovedIsSkippedAndTheRestDeleted)
{
    ASSERT_TRUE(client.ListHeaders());
    client.FlagForDeletion(0);
    client.FlagForDeletion(2);

    Pop3Client other;
    other.setServer(dovecot.plainServer());
    other.setUserName(account.userName);
    other.setPassword(account.password);
    ASSERT_TRUE(other.ListHeaders());
    other.FlagForDeletion(2);
    ASSERT_TRUE(other.ExecuteFlagged());

    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    // lastDeletions reports listed indexes: entry 0 was deleted, and entry 2, already removed by
    // the other client, was skipped.
    EXPECT_EQ(client.lastDeletions().deleted, QList<int>{0});
    EXPECT_EQ(client.lastDeletions().skipped, QList<int>{2});
    const QList<QByteArray> left = dovecot.messages(account);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left.first().contains("Subject: Message 2\n"));
}

} // namespace
} // namespace tarnwell
