#include "platform/pop3/Pop3Client.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/DovecotServer.h"
#include "support/pop3/MailutilsServer.h"
#include "support/pop3/TestMessages.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

// A second real server, written by other people than dovecot's: the listing must
// match its mailbox just the same.
TEST(MailutilsInteropTest, AListingMatchesTheMailbox)
{
    test::TempHome home;
    if (!test::MailutilsServer::isInstalled())
        GTEST_SKIP() << "mailutils-pop3d is not installed";
    const QList<QByteArray> messages = test::testMessages(4);
    test::MailutilsServer mailutils;
    ASSERT_TRUE(mailutils.start(messages)) << mailutils.errorText().toStdString();

    Pop3Client client;
    client.setServer(mailutils.server());
    client.setUserName(mailutils.userName());
    client.setPassword(mailutils.password());
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString() << mailutils.log().toStdString();

    ASSERT_EQ(client.messageCount(), messages.size());
    ASSERT_EQ(client.headers().size(), messages.size());
    QSet<QByteArray> ids;
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const HeaderEntry &entry = client.headers().at(i);
        EXPECT_EQ(entry.size, test::DovecotServer::wireSize(messages.at(i))) << "entry " << i;
        ASSERT_FALSE(entry.uid.isEmpty()) << "entry " << i;
        // pop3d shows the unique id it keeps for the message as one more header line.
        QList<QByteArray> expected = test::testHeaderLines(int(i) + 1);
        expected.insert(expected.size() - 1, "X-UIDL: " + entry.uid);
        EXPECT_EQ(entry.lines.toList(), expected) << "entry " << i;
        ids.insert(entry.uid);
    }
    EXPECT_EQ(ids.size(), messages.size()) << "unique ids differ";
}

} // namespace
} // namespace tarnwell
