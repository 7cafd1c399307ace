/*
 * Tests VersionCheck, whose run() fetches ver.txt and then note.rtf through its HttpFetch. It
 * reports progress through statusChanged and returns a Result holding an outcome, the parsed
 * version text, the raw notes and an error. The tests also cover HttpFetch's limits on size, time
 * and URL scheme. The fixture records every status text in order.
 */
#include "about/HttpFetch.h"
#include "about/VersionCheck.h"

#include "support/PrintTo.h"
#include "support/http/LoopbackHttpServer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tarnwell;
using Response = test::LoopbackHttpServer::Response;

class VersionCheckTest : public ::testing::Test
{
protected:
    test::LoopbackHttpServer server;
    // check is declared after server because its base URL comes from the server and members are
    // built in declaration order.
    VersionCheck check{UpdateAddress(server.url("/tarnwell/"))};
    QStringList statuses;

    void SetUp() override
    {
        // Connected in SetUp so that every status of a run is collected in order; the last entry
        // is the final state.
        QObject::connect(&check, &VersionCheck::statusChanged, [this](const QString &s) { statuses << s; });
    }
};

TEST_F(VersionCheckTest, FetchesTheVersionThenTheNotes)
{
    server.setBody("/tarnwell/ver.txt", "1.10.1\r\n12 March 2026\r\n");
    server.setBody("/tarnwell/note.rtf", "{\\rtf1 News}");
    const VersionCheck::Result result = check.run();
    EXPECT_EQ(result.outcome, VersionCheck::Outcome::Checked);
    EXPECT_EQ(result.text.version, "1.10.1");
    EXPECT_EQ(result.text.date, "12 March 2026");
    EXPECT_EQ(result.notes, "{\\rtf1 News}");
    // The requests arrive in this order, with ver.txt first.
    EXPECT_EQ(server.requests(), (QStringList{"/tarnwell/ver.txt", "/tarnwell/note.rtf"}));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), "Opening website");
    EXPECT_TRUE(statuses.contains("Transferring version information"));
    EXPECT_FALSE(statuses.join('|').contains("Error"));
}

TEST_F(VersionCheckTest, NoServerIsNoConnection)
{
    VersionCheck nowhere{UpdateAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(test::LoopbackHttpServer::closedPort())))};
    QSignalSpy status(&nowhere, &VersionCheck::statusChanged);
    const VersionCheck::Result result = nowhere.run();
    EXPECT_EQ(result.outcome, VersionCheck::Outcome::NoConnection);
    EXPECT_FALSE(result.error.isEmpty());
    ASSERT_FALSE(status.isEmpty());
    // On failure the last status is the error text prefixed with "Error : ".
    EXPECT_EQ(status.last().at(0).toString(), "Error : " + result.error);
}

TEST_F(VersionCheckTest, MissingNotesGiveNoVerdict)
{
    server.setBody("/tarnwell/ver.txt", "1.10.1\r\n12 March 2026\r\n");
    const VersionCheck::Result result = check.run();
    // The version was read, but missing notes give NotesFailed rather than Checked, and the 404
    // reason appears in the error text.
    EXPECT_EQ(result.outcome, VersionCheck::Outcome::NotesFailed);
    EXPECT_TRUE(result.error.contains("Not Found")) << qPrintable(result.error);
    EXPECT_EQ(statuses.last(), "Error : " + result.error);
}

TEST_F(VersionCheckTest, EndlessResponseIsCutAtTheLimit)
{
    server.setResponse("/tarnwell/ver.txt", Response{200, {}, Response::Kind::Endless});
    // The reference is taken before run so that afterwards the test can confirm the fetch stopped
    // instead of still reading the endless body.
    HttpFetch &fetch = check.fetch();
    const VersionCheck::Result result = check.run();
    EXPECT_EQ(result.outcome, VersionCheck::Outcome::NoConnection);
    // tooLargeText builds the message from a byte limit; kMaxBytes gives 1024 KiB.
    EXPECT_EQ(result.error, HttpFetch::tooLargeText(HttpFetch::kMaxBytes));
    EXPECT_EQ(result.error, "The document is larger than 1024 KiB.");
    EXPECT_FALSE(fetch.isRunning());
}

TEST_F(VersionCheckTest, DeclaredLengthOverTheLimitFailsAtOnce)
{
    server.setBody("/big", QByteArray(3000, 'a'));
    HttpFetch fetch;
    // A declared length of 3000 over a limit of 2999 fails with no body kept. A limit equal to the
    // length succeeds, so the limit is inclusive.
    fetch.setMaxBytes(2999);
    const HttpFetch::Result result = fetch.get(server.url("/big"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.isEmpty());
    EXPECT_EQ(result.error, HttpFetch::tooLargeText(2999));
    fetch.setMaxBytes(3000);
    EXPECT_EQ(fetch.get(server.url("/big")).body.size(), 3000);
}

TEST_F(VersionCheckTest, ASilentServerTimesOut)
{
    server.setResponse("/quiet", Response{200, {}, Response::Kind::Silent});
    HttpFetch fetch;
    // The timeout is given in milliseconds, and the message reports 300 ms as 1 second, so part
    // seconds round up.
    fetch.setTimeout(300);
    const HttpFetch::Result result = fetch.get(server.url("/quiet"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The server did not answer within 1 seconds.");
}

TEST_F(VersionCheckTest, AbortEndsTheWaitAsCancelled)
{
    server.setResponse("/tarnwell/ver.txt", Response{200, {}, Response::Kind::Silent});
    // abort() is called on the first status while the silent server keeps the fetch waiting, and
    // run then ends with Cancelled.
    QObject::connect(&check, &VersionCheck::statusChanged, [this](const QString &s) {
        if (s == "Opening website")
            check.abort();
    });
    EXPECT_EQ(check.run().outcome, VersionCheck::Outcome::Cancelled);
}

TEST_F(VersionCheckTest, OnlyWebAddressesAreFetched)
{
    HttpFetch fetch;
    // A file URL is refused without reading anything, so the body stays empty.
    const HttpFetch::Result result = fetch.get(QUrl("file:///etc/passwd"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.isEmpty());
}
