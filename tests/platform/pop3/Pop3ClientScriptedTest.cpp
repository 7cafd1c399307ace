/*
 * Tests Pop3Client against ScriptedPop3Server, an in-process server that runs on the test's own
 * thread. Its replies can be changed for any command or for the greeting to return an error, close
 * the connection, stall, trickle bytes or send arbitrary data. It records every command it
 * received and which commands arrived in one piece. Pop3EventRecorder turns the client's signals
 * into text. Together they check event order, command pipelining, failure kinds and texts,
 * time-outs and cancelling, the limits on header size, kept connections, STLS and UTF8
 * negotiation, and dial-up handling. They also check that ExecuteFlagged keeps, retrieves and
 * deletes exactly the listed messages, found by unique id, or by size and header when the server
 * has no UIDL.
 */
#include "platform/pop3/DialUpConnector.h"
#include "platform/pop3/MessageKeeper.h"
#include "platform/pop3/Pop3Client.h"
#include "platform/pop3/Pop3Texts.h"
#include "platform/pop3/ServerAddress.h"

#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/Pop3EventRecorder.h"
#include "support/pop3/ScriptedPop3Server.h"
#include "support/pop3/TestMessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwell {
namespace {

using test::ScriptedPop3Server;
using Action = ScriptedPop3Server::Action;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Builds the events of a successful listing. When the connection is kept, the closing events are
// missing, but listingEnded always comes last. For example, listingEvents(1) gives sessionOpened,
// listingStarted, headerListed 0, sessionClosing, sessionClosed and listingEnded.
QStringList listingEvents(int count, bool keepConnected = false)
{
    QStringList events{QStringLiteral("sessionOpened"), QStringLiteral("listingStarted")};
    for (int i = 0; i < count; ++i)
        events << QStringLiteral("headerListed %1").arg(i);
    if (!keepConnected)
        events << QStringLiteral("sessionClosing") << QStringLiteral("sessionClosed");
    events << QStringLiteral("listingEnded");
    return events;
}

class ScriptedClientTest : public test::HomeTest
{
protected:
    void SetUp() override
    {
        // Every test needs the listening server, so SetUp stops the test if listen fails.
        ASSERT_TRUE(server.listen());
        server.setMessages(test::testMessages(3));
        client.setServer(server.server());
        client.setUserName(QStringLiteral("alice"));
        client.setPassword(QStringLiteral("secret"));
    }

    void expectFailure(Pop3FailureKind kind, const QString &text)
    {
        EXPECT_EQ(client.lastFailure().kind, kind);
        EXPECT_EQ(client.lastFailure().text, text);
        // Every failure must also leave the client disconnected.
        EXPECT_FALSE(client.IsConnected());
    }

    int commandsStartingWith(const QByteArray &verb) const
    {
        // A prefix match, so "TOP" counts "TOP 1", "TOP 2" and so on.
        return int(std::count_if(server.commands().cbegin(), server.commands().cend(),
                                 [&](const QByteArray &c) { return c.startsWith(verb); }));
    }

    // The server runs on this thread: lets it read what the client has sent.
    int commandsStartingWithOnceRead(const QByteArray &verb, int expected)
    {
        // Pumps events for at most 5 s until the expected count is reached. One more round
        // afterwards catches any command beyond the expected count.
        QDeadlineTimer deadline(5000);
        while (commandsStartingWith(verb) < expected && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return commandsStartingWith(verb);
    }

    ScriptedPop3Server server;
    Pop3Client client;
    test::Pop3EventRecorder events{client};
};

TEST_F(ScriptedClientTest, ListingRaisesTheEventsInOrderAndKeepsSizesHeadersAndIds)
{
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(events.events(), listingEvents(3));
    EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::None);
    EXPECT_EQ(client.messageCount(), 3);
    ASSERT_EQ(client.headers().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const HeaderEntry &entry = client.headers().at(i);
        // The scripted server reports each message's raw size, unlike dovecot's wireSize.
        EXPECT_EQ(entry.size, test::testMessage(i + 1).size());
        EXPECT_EQ(entry.lines.toList(), test::testHeaderLines(i + 1));
        EXPECT_EQ(entry.uid, "uid-" + QByteArray::number(i + 1));
    }
    EXPECT_FALSE(client.IsConnected());
    // Without keepConnected the listing ends its session with QUIT.
    EXPECT_EQ(server.commands().last(), "QUIT");
    EXPECT_EQ(commandsStartingWith("TOP"), 3);
    // All sizes come from one multi-line LIST rather than one LIST per message.
    EXPECT_EQ(commandsStartingWith("LIST"), 1) << "one multi-line LIST for all sizes";
}

TEST_F(ScriptedClientTest, AnEmptyMaildropListsNothing)
{
    server.setMessages({});
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(events.events(), listingEvents(0));
    EXPECT_TRUE(client.headers().isEmpty());
    EXPECT_EQ(client.messageCount(), 0);
}

TEST_F(ScriptedClientTest, PipelinedAndOneAtATimeListingsRaiseTheSameEvents)
{
    server.setMessages(test::testMessages(40));
    ASSERT_TRUE(client.ListHeaders());
    const QStringList pipelined = events.events();
    const QList<HeaderEntry> pipelinedHeaders = client.headers();
    // The PIPELINING capability lets the client send several TOP commands before reading their
    // replies.
    EXPECT_GT(server.mostCommandsAtOnce(), 1) << "PIPELINING offered: the TOP commands go out together";

    ScriptedPop3Server lockstep;
    ASSERT_TRUE(lockstep.listen());
    lockstep.setMessages(test::testMessages(40));
    // Without PIPELINING in CAPA, every command must wait for the reply to the one before it.
    lockstep.setCapabilities({"TOP", "UIDL", "USER"});
    client.setServer(lockstep.server());
    events.clear();
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(lockstep.mostCommandsAtOnce(), 1) << "without PIPELINING one command at a time";

    // Both ways of sending must give the same events in the same order.
    EXPECT_EQ(events.events(), pipelined);
    EXPECT_EQ(events.events(), listingEvents(40));
    ASSERT_EQ(client.headers().size(), pipelinedHeaders.size());
    for (qsizetype i = 0; i < pipelinedHeaders.size(); ++i) {
        EXPECT_TRUE(client.headers().at(i).lines == pipelinedHeaders.at(i).lines);
        EXPECT_EQ(client.headers().at(i).size, pipelinedHeaders.at(i).size);
    }
}

TEST_F(ScriptedClientTest, WithoutUidlNoIdsAreAskedFor)
{
    // UIDL is missing from CAPA, so no uid is asked for and every uid stays empty.
    server.setCapabilities({"TOP", "USER", "PIPELINING"});
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(commandsStartingWith("UIDL"), 0);
    for (const HeaderEntry &entry : client.headers())
        EXPECT_TRUE(entry.uid.isEmpty());
}

TEST_F(ScriptedClientTest, AServerWithoutCapaIsListedOneAtATime)
{
    // With CAPA refused the client knows nothing of the server. It tries UIDL once, accepts its
    // -ERR, and sends one command at a time.
    server.refuseCapa();
    server.script("UIDL", Action::error("-ERR unknown command"));
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(events.events(), listingEvents(3));
    EXPECT_EQ(server.mostCommandsAtOnce(), 1);
    EXPECT_EQ(commandsStartingWith("UIDL"), 1) << "UIDL is tried when CAPA tells nothing";
    EXPECT_TRUE(client.headers().at(0).uid.isEmpty());
}

struct SettingsCase
{
    const char *server;
    const char *user;
    const char *password;
    const char *text;
};

void PrintTo(const SettingsCase &c, std::ostream *os)
{
    *os << c.text;
}

class MissingSettingsTest : public ScriptedClientTest, public ::testing::WithParamInterface<SettingsCase>
{
};

TEST_P(MissingSettingsTest, FailBeforeAnythingIsSent)
{
    const SettingsCase &c = GetParam();
    // "*" stands for the scripted server's address. The other values are used as written.
    client.setServer(*c.server == '*' ? server.server() : QString::fromUtf8(c.server));
    client.setUserName(QString::fromUtf8(c.user));
    client.setPassword(QString::fromUtf8(c.password));
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Network, QString::fromUtf8(c.text));
    // The settings are checked before any connection is made, so errorOccurred is the only event.
    EXPECT_EQ(events.events(), QStringList{QStringLiteral("errorOccurred ") + QString::fromUtf8(c.text)});
    EXPECT_EQ(server.connectionCount(), 0);
}

// The last three cases put CR or LF, followed by a "DELE 1" line, into the user name or password.
// The client must refuse them before it connects, so that text never reaches the server as a
// command line of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingSettingsTest,
    ::testing::Values(SettingsCase{"", "alice", "secret", "Server property is required"},
                      SettingsCase{"   ", "alice", "secret", "Server property is required"},
                      SettingsCase{"*", "", "secret", "UserName property is required"},
                      SettingsCase{"*", "alice", "", "Password property is required"},
                      SettingsCase{"*", "alice\r\nDELE 1", "secret", "The user name must not contain a line break"},
                      SettingsCase{"*", "alice", "secret\nDELE 1", "The password must not contain a line break"},
                      SettingsCase{"*", "alice", "se\rcret", "The password must not contain a line break"}));

struct ErrCase
{
    // Scripting the greeting instead of a command tests a failure before any command is sent.
    const char *command; // "" scripts the greeting
    const char *reply;
};

void PrintTo(const ErrCase &c, std::ostream *os)
{
    *os << (*c.command ? c.command : "greeting");
}

class ServerErrorTest : public ScriptedClientTest, public ::testing::WithParamInterface<ErrCase>
{
};

// An -ERR reply is a server failure: the failure text is the whole reply line, no errorOccurred is
// raised, and listingEnded never comes.
TEST_P(ServerErrorTest, FailsWithTheServersReplyAndNoErrorEvent)
{
    const ErrCase &c = GetParam();
    if (*c.command)
        server.script(c.command, Action::error(c.reply));
    else
        server.setGreeting(Action::error(c.reply));
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Server, QString::fromUtf8(c.reply));
    for (const QString &event : events.events())
        EXPECT_FALSE(event.startsWith(QLatin1String("errorOccurred"))) << event.toStdString();
    EXPECT_THAT(events.events(), Not(Contains(QStringLiteral("listingEnded"))));
}

INSTANTIATE_TEST_SUITE_P(Steps, ServerErrorTest,
                         ::testing::Values(ErrCase{"", "-ERR [SYS/TEMP] try later"},
                                           ErrCase{"USER", "-ERR no such user"},
                                           ErrCase{"PASS", "-ERR [AUTH] Authentication failed."},
                                           ErrCase{"STAT", "-ERR maildrop locked"},
                                           ErrCase{"LIST", "-ERR LIST refused"},
                                           ErrCase{"TOP 2", "-ERR message 2 is gone"},
                                           ErrCase{"TOP 3", "-ERR"}));

TEST_F(ScriptedClientTest, AWrongPasswordFailsWithTheServersReply)
{
    client.setPassword(QStringLiteral("wrong"));
    EXPECT_FALSE(client.ListHeaders());
    // The scripted server refuses the password "wrong" with this reply.
    expectFailure(Pop3FailureKind::Server, QStringLiteral("-ERR [AUTH] Authentication failed."));
    // The listing never started, so sessionOpened is the only event.
    EXPECT_EQ(events.events(), QStringList{QStringLiteral("sessionOpened")});
}

struct DropCase
{
    const char *command; // "" drops instead of greeting
    QByteArray before;   // sent before the connection is dropped
    const char *text;
};

void PrintTo(const DropCase &c, std::ostream *os)
{
    *os << (*c.command ? c.command : "greeting") << (c.before.isEmpty() ? "" : " mid-reply");
}

class DisconnectTest : public ScriptedClientTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(DisconnectTest, FailsAsANetworkFailure)
{
    const DropCase &c = GetParam();
    // The connection is closed after c.before has been sent, so a reply can be cut off partway
    // through.
    if (*c.command)
        server.script(c.command, Action::close(c.before));
    else
        server.setGreeting(Action::close(c.before));
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Network, QString::fromUtf8(c.text));
    EXPECT_EQ(events.events().last(), QStringLiteral("errorOccurred ") + QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DisconnectTest,
    ::testing::Values(DropCase{"", {}, "The server closed the connection"},
                      DropCase{"CAPA", {}, "The server closed the connection"},
                      DropCase{"PASS", {}, "The server closed the connection"},
                      DropCase{"LIST", "+OK\r\n1 300\r\n", "The server closed the connection in the middle of a reply"},
                      DropCase{"TOP 2", {}, "The server closed the connection"},
                      DropCase{"TOP 2", "+OK\r\nSubject: cut short\r\n",
                               "The server closed the connection in the middle of a reply"},
                      DropCase{"QUIT", {}, "The server closed the connection"}));

struct StallCase
{
    const char *command;
    Action action;
    const char *title;
};

void PrintTo(const StallCase &c, std::ostream *os)
{
    *os << (*c.command ? c.command : "greeting") << ", " << c.title;
}

class StallTest : public ScriptedClientTest, public ::testing::WithParamInterface<StallCase>
{
};

TEST_P(StallTest, TimesOut)
{
    const StallCase &c = GetParam();
    if (*c.command)
        server.script(c.command, c.action);
    else
        server.setGreeting(c.action);
    // The short time-out and the 10 s bound below ensure the test ends even when the server keeps
    // sending.
    client.setTimeOut(1);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.ListHeaders());
    const QString text = *c.command ? Pop3Texts::timedOut()
                                    : QStringLiteral("The server sent no greeting. If this is an encrypted (POP3S) "
                                                     "port, write the server as pop3s://127.0.0.1:%1")
                                          .arg(server.port());
    expectFailure(Pop3FailureKind::Network, text);
    EXPECT_EQ(events.events().last(), QStringLiteral("errorOccurred ") + text);
    EXPECT_LT(clock.elapsed(), 10000);
}

// A reply that never ends but keeps coming, one byte every 100 ms: without a
// bound counted from the command it would hold the check for ever.
const QByteArray kTrickled = "+OK\r\nSubject: " + QByteArray(600, 'x');

INSTANTIATE_TEST_SUITE_P(
    Steps, StallTest,
    ::testing::Values(StallCase{"", Action::stall(), "silent"}, StallCase{"TOP 2", Action::stall(), "silent"},
                      StallCase{"TOP 2", Action::stall("+OK\r\nSubject: and then nothing\r\n"), "mid-reply"},
                      StallCase{"", Action::trickle("+OK " + QByteArray(600, 'g')), "trickling"},
                      StallCase{"TOP 2", Action::trickle(kTrickled), "trickling"},
                      StallCase{"PASS", Action::trickle("+OK " + QByteArray(600, 'p')), "trickling"}));

TEST_F(ScriptedClientTest, CancelInTheMiddleOfAListing)
{
    // The cancel is made from within the event handler, while the listing is in progress.
    events.onEvent(QStringLiteral("headerListed 1"), [this] { client.Cancel(); });
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Canceled, QStringLiteral("Operation has been canceled"));
    EXPECT_THAT(events.events(),
                ElementsAre("sessionOpened", "listingStarted", "headerListed 0", "headerListed 1", "canceled",
                            "errorOccurred Operation has been canceled"));
    // A cancelled session ends without QUIT.
    EXPECT_THAT(server.commands(), Not(Contains(QByteArray("QUIT"))));
}

TEST_F(ScriptedClientTest, CancelWhileTheServerStallsEndsTheWaitAtOnce)
{
    server.script("TOP 2", Action::stall());
    // The timer fires only if ListHeaders processes events while it waits for the server.
    QTimer::singleShot(200, &client, [this] { client.Cancel(); });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(client.ListHeaders());
    EXPECT_LT(clock.elapsed(), 5000) << "the 2400 s time-out is not waited for";
    expectFailure(Pop3FailureKind::Canceled, QStringLiteral("Operation has been canceled"));
    EXPECT_THAT(events.events(), Contains(QStringLiteral("canceled")));
}

struct HostileCase
{
    const char *title;
    const char *command;
    Action action;
    const char *text;
};

void PrintTo(const HostileCase &c, std::ostream *os)
{
    *os << c.title;
}

class HostileReplyTest : public ScriptedClientTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(HostileReplyTest, FailsWithAClearText)
{
    const HostileCase &c = GetParam();
    server.script(c.command, c.action);
    // The bound is short, so a parser that waits for more data would show up as a time-out instead
    // of the expected text.
    client.setTimeOut(5);
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Network, QString::fromUtf8(c.text));
    EXPECT_EQ(events.events().last(), QStringLiteral("errorOccurred ") + QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileReplyTest,
    ::testing::Values(
        HostileCase{"binary garbage", "STAT", Action::send(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)),
                    "The server sent an invalid reply: ?PNG"},
        HostileCase{"text instead of a status", "TOP 2", Action::send("Subject: no status line\r\n.\r\n"),
                    "The server sent an invalid reply: Subject: no status line"},
        HostileCase{"invalid STAT", "STAT", Action::send("+OK lots\r\n"), "The server sent an invalid STAT reply"},
        HostileCase{"LIST of the wrong length", "LIST", Action::send("+OK\r\n1 100\r\n.\r\n"),
                    "The server sent an invalid message list"},
        HostileCase{"UIDL with a duplicate id", "UIDL", Action::send("+OK\r\n1 a\r\n2 a\r\n3 b\r\n.\r\n"),
                    "The server sent an invalid list of unique ids"}));

// A session's message list is fixed at its login, so a kept connection is ended
// (with QUIT) and a new one opened for each listing.
// A hostile header of 11 MiB keeps its first MiB; the listing goes on.
TEST_F(ScriptedClientTest, AHeaderBeyond1MiBKeepsItsFirstMiB)
{
    QByteArray huge = "Subject: huge\r\n";
    const QByteArray line = "X-Spam: " + QByteArray(1000, 's') + "\r\n";
    // Each X-Spam line is 1010 bytes with CR LF, and lines are added until the header reaches 11
    // MiB.
    while (huge.size() < 11 * 1024 * 1024)
        huge += line;
    huge += "\r\nbody\r\n";
    server.setMessages({test::testMessage(1), huge, test::testMessage(3)});
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    ASSERT_EQ(client.headers().size(), 3);
    EXPECT_EQ(client.headers().at(0).lines.toList(), test::testHeaderLines(1));
    EXPECT_EQ(client.headers().at(2).lines.toList(), test::testHeaderLines(3));
    const QList<QByteArray> kept = client.headers().at(1).lines.toList();
    qsizetype bytes = 0;
    for (const QByteArray &l : kept)
        bytes += l.size() + 2;
    // 1 MiB of header lines plus 2 bytes for the closing empty line.
    EXPECT_LE(bytes, 1024 * 1024 + 2) << "at most 1 MiB and the closing empty line";
    // Less than one X-Spam line of the first MiB may be lost at the cut.
    EXPECT_GT(bytes, 1024 * 1024 - 1010);
    EXPECT_EQ(kept.first(), "Subject: huge");
    EXPECT_EQ(kept.at(1), line.chopped(2));
    EXPECT_TRUE(kept.last().isEmpty());
    // The reported size is still that of the whole message.
    EXPECT_EQ(client.headers().at(1).size, huge.size());
}

TEST_F(ScriptedClientTest, KeepConnectedStillLogsInAfreshForEachListing)
{
    client.setKeepConnected(true);
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(events.events(), listingEvents(3, true));
    EXPECT_TRUE(client.IsConnected());
    events.clear();
    server.setMessages(test::testMessages(4));
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(events.events(), listingEvents(4, true));
    EXPECT_EQ(client.headers().size(), 4) << "the message that came meanwhile is listed";
    // Two connections, so the second listing logged in afresh instead of reusing the kept session.
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(commandsStartingWith("PASS"), 2);
    // The server reads only while this thread processes events, so the QUIT is counted only after
    // waiting for it.
    EXPECT_EQ(commandsStartingWithOnceRead("QUIT", 1), 1) << "the kept session ended with QUIT";

    events.clear();
    client.Disconnect();
    // Disconnect on a kept session raises the same closing events that a listing raises when it is
    // not kept.
    EXPECT_EQ(events.events(), (QStringList{"sessionClosing", "sessionClosed"}));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(commandsStartingWithOnceRead("QUIT", 2), 2);
}

TEST_F(ScriptedClientTest, AKeptConnectionEndsWhenItsSettingsChange)
{
    struct Change
    {
        const char *title;
        std::function<void()> apply;
        bool ends;
    };
    client.setKeepConnected(true);
    int quits = 0;
    // Setting the same server again leaves the connection open. A new password, a new user name,
    // or a server with a trailing "/" ends it with QUIT.
    for (const Change &change : {Change{"same server", [&] { client.setServer(server.server()); }, false},
                                 Change{"password", [&] { client.setPassword(QStringLiteral("other")); }, true},
                                 Change{"user name", [&] { client.setUserName(QStringLiteral("bob")); }, true},
                                 Change{"server", [&] { client.setServer(server.server() + '/'); }, true}}) {
        SCOPED_TRACE(change.title);
        client.setUserName(QStringLiteral("alice"));
        client.setPassword(QStringLiteral("secret"));
        client.setServer(server.server());
        ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        ASSERT_TRUE(client.IsConnected());
        // Takes the count the server actually read, so each round's expectations start from the
        // current count.
        quits = commandsStartingWithOnceRead("QUIT", quits);
        change.apply();
        EXPECT_EQ(client.IsConnected(), !change.ends);
        EXPECT_EQ(commandsStartingWithOnceRead("QUIT", quits + 1), quits + (change.ends ? 1 : 0));
        client.Disconnect();
        // Ends whatever is still open, so the next round starts from a closed client.
        quits = commandsStartingWithOnceRead("QUIT", quits + 1);
    }
}

TEST_F(ScriptedClientTest, TheClientEndsAKeptSessionWithQuitWhenItGoes)
{
    {
        // When it goes out of scope at the end of this block, its destructor must send QUIT.
        Pop3Client kept;
        kept.setServer(server.server());
        kept.setUserName(QStringLiteral("alice"));
        kept.setPassword(QStringLiteral("secret"));
        kept.setKeepConnected(true);
        ASSERT_TRUE(kept.ListHeaders());
        ASSERT_TRUE(kept.IsConnected());
    }
    QDeadlineTimer deadline(5000);
    // The server reads the QUIT only while this thread processes events.
    while (server.commands().last() != "QUIT" && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(server.commands().last(), "QUIT");
}

// A server written without a scheme must offer STLS; this one speaks no TLS at
// all, so nothing of the login may go out.
TEST_F(ScriptedClientTest, WithoutStlsTheSecureFormStopsBeforeTheLogin)
{
    // STLS must be missing whether CAPA lists other capabilities or is refused altogether.
    for (const bool capaRefused : {false, true}) {
        SCOPED_TRACE(capaRefused ? "CAPA refused" : "no STLS in CAPA");
        ScriptedPop3Server plain;
        ASSERT_TRUE(plain.listen());
        plain.setMessages(test::testMessages(2));
        if (capaRefused)
            plain.refuseCapa();
        client.setServer(plain.secureServer());
        events.clear();
        EXPECT_FALSE(client.ListHeaders());
        EXPECT_EQ(client.lastFailure().kind, Pop3FailureKind::Network);
        EXPECT_EQ(client.lastFailure().text,
                  QStringLiteral("The server does not offer an encrypted connection. To send your password "
                                 "unencrypted anyway, write the server as pop3://127.0.0.1:%1")
                      .arg(plain.port()));
        // Only CAPA was sent, so no USER or PASS ever went out in plain text.
        EXPECT_EQ(plain.commands(), QList<QByteArray>{"CAPA"}) << "no USER, no PASS";
        EXPECT_EQ(events.events().last(), QStringLiteral("errorOccurred ") + client.lastFailure().text);

        client.setServer(plain.server());
        EXPECT_TRUE(client.ListHeaders()) << "pop3:// logs in in plain text as asked";
        EXPECT_EQ(client.headers().size(), 2);
    }
}

TEST_F(ScriptedClientTest, TheSecureFormNamesTheDefaultPortOnlyWhenNeeded)
{
    const ServerAddress onDefault = ServerAddress::parse(QStringLiteral("mail.example.com:110"), 110);
    // Port 110 is the default, so the hint leaves it out.
    EXPECT_EQ(Pop3Texts::noEncryption(onDefault.hostAndPort()),
              QStringLiteral("The server does not offer an encrypted connection. To send your password unencrypted "
                             "anyway, write the server as pop3://mail.example.com"));
    // A non-default port is kept, and an IPv6 address stays in brackets.
    EXPECT_EQ(ServerAddress::parse(QStringLiteral("[::1]:2110"), 110).hostAndPort(), QStringLiteral("[::1]:2110"));
}

// RFC 6856: a server that offers UTF8 may replace raw UTF-8 headers with a
// placeholder until the client asks for UTF8, before it logs in.
TEST_F(ScriptedClientTest, Utf8IsAskedForWhenOfferedAndARefusalIsAccepted)
{
    struct Utf8Case
    {
        QList<QByteArray> capabilities;
        std::optional<Action> answer;
        bool asked;
    };
    // Two cases offer UTF8. Only the first scripts an answer to it, so the second runs on the
    // server's default reply, and the listing must succeed either way.
    for (const Utf8Case &c : {Utf8Case{{"TOP", "UIDL", "USER", "UTF8 USER"}, Action::send("+OK UTF8 enabled\r\n"), true},
                              Utf8Case{{"TOP", "UIDL", "USER", "PIPELINING", "UTF8"}, std::nullopt, true},
                              Utf8Case{{"TOP", "UIDL", "USER", "PIPELINING"}, std::nullopt, false}}) {
        ScriptedPop3Server utf8;
        ASSERT_TRUE(utf8.listen());
        utf8.setMessages(test::testMessages(2));
        utf8.setCapabilities(c.capabilities);
        if (c.answer)
            utf8.script("UTF8", *c.answer);
        client.setServer(utf8.server());
        ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        EXPECT_EQ(client.headers().size(), 2);
        const QList<QByteArray> &sent = utf8.commands();
        EXPECT_EQ(sent.contains("UTF8"), c.asked) << c.capabilities.join(' ').toStdString();
        if (c.asked) {
            // UTF8 is sent directly before USER, while the session is still in the AUTHORIZATION
            // state.
            EXPECT_EQ(sent.indexOf("UTF8") + 1, sent.indexOf("USER alice")) << "in the AUTHORIZATION state";
        }
    }
}

TEST_F(ScriptedClientTest, PipeliningSendsTheLoginAndTheListingTogether)
{
    server.setMessages(test::testMessages(30));
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    // With PIPELINING, the login and STAT travel in one piece, and the listing commands in
    // another.
    EXPECT_TRUE(server.arrivedTogether({"USER", "PASS", "STAT"}));
    EXPECT_TRUE(server.arrivedTogether({"LIST", "UIDL", "TOP"}));
    const auto withList = std::find_if(server.pieces().cbegin(), server.pieces().cend(),
                                       [](const QList<QByteArray> &piece) { return piece.contains("LIST"); });
    ASSERT_NE(withList, server.pieces().cend());
    // LIST, UIDL and the 30 TOP commands make 32 commands in one piece.
    EXPECT_EQ(withList->size(), 32) << "LIST, UIDL and every TOP of a small mailbox in one piece";
}


TEST_F(ScriptedClientTest, AKeptConnectionTheServerEndedIsOpenedAgain)
{
    client.setKeepConnected(true);
    ASSERT_TRUE(client.ListHeaders());
    // The server ends the idle session on its own, as dovecot does after a while.
    server.dropConnections("-ERR Disconnected for inactivity.\r\n");
    QDeadlineTimer deadline(5000);
    // The client notices the server's disconnect only while events are processed.
    while (client.IsConnected() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(client.IsConnected());
    events.clear();
    ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(events.events(), listingEvents(3, true));
    // The next listing opens a second connection instead of failing on the dead one.
    EXPECT_EQ(server.connectionCount(), 2);
}

// A connector whose line is down, as a dial-up line is before it is dialled.
class DownLine : public DialUpConnector
{
public:
    // dials chooses whether dial succeeds or is left to the base class. The line starts down
    // either way.
    explicit DownLine(bool dials) : m_dials(dials) {}
    bool isLineUp() const override { return m_up; }
    bool dial(QString *error) override
    {
        ++dialled;
        // When it may not dial, the base class's dial decides the result and the error text.
        if (!m_dials)
            return DialUpConnector::dial(error);
        m_up = true;
        return true;
    }
    void hangUp() override
    {
        ++hungUp;
        m_up = false;
    }
    int dialled = 0;
    int hungUp = 0;

private:
    bool m_dials;
    bool m_up = false;
};

TEST_F(ScriptedClientTest, TheDialUpStandInHasNoEntriesAndCannotDial)
{
    DialUpConnector connector;
    EXPECT_TRUE(connector.entries().isEmpty());
    // The base connector has no entries and reports the line as up, so it never stops a check.
    EXPECT_TRUE(connector.isLineUp());
    QString error;
    connector.setEntry(QStringLiteral("Office"));
    EXPECT_FALSE(connector.dial(&error));
    EXPECT_EQ(error, QStringLiteral("Dial-up entry not found: Office"));
    // With the line up, a linked stand-in changes nothing.
    client.setDialUp(&connector);
    EXPECT_TRUE(client.ListHeaders());
}

TEST_F(ScriptedClientTest, ALineThatCannotBeDialledFailsBeforeConnecting)
{
    DownLine line(false);
    client.setDialUp(&line);
    EXPECT_FALSE(client.ListHeaders());
    expectFailure(Pop3FailureKind::Network, QStringLiteral("No dial-up entry is selected"));
    EXPECT_EQ(server.connectionCount(), 0);
    // dial was tried once and failed, so no connection reached the server.
    EXPECT_EQ(line.dialled, 1);
}

TEST_F(ScriptedClientTest, ALineDialledForAListingIsHungUpWhenItCloses)
{
    DownLine line(true);
    client.setDialUp(&line);
    ASSERT_TRUE(client.ListHeaders());
    EXPECT_EQ(line.dialled, 1);
    // A line that the client dialled for the listing is hung up when the session closes.
    EXPECT_EQ(line.hungUp, 1);
}

class ExecuteFlaggedTest : public ScriptedClientTest
{
protected:
    void list()
    {
        ASSERT_TRUE(client.ListHeaders()) << client.lastFailure().text.toStdString();
        // Clears the listing's events, so a test sees only the events of ExecuteFlagged.
        events.clear();
    }
};

TEST_F(ExecuteFlaggedTest, DownloadsAndDeletesTheFlaggedEntriesInIndexOrder)
{
    list();
    client.FlagForRetrieval(0);
    client.FlagForDeletion(1);
    client.FlagForDeletion(2);
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    EXPECT_THAT(events.events(),
                ElementsAre("sessionOpened", "transferStarted", "retrievalStarted 0", "messageReceived 0", "retrievalEnded 0",
                            "deletionSent 1", "deletionSent 2", "transferEnded", "sessionClosing", "sessionClosed"));
    ASSERT_EQ(events.saved().size(), 1);
    EXPECT_EQ(events.saved().first().second, test::testMessage(1)) << "dot-unstuffed, CR LF line ends";
    // committedDeletions holds 1-based message numbers: entries 1 and 2 are messages 2 and 3.
    EXPECT_EQ(server.committedDeletions(), (QList<int>{2, 3}));
    for (const HeaderEntry &entry : client.headers())
        EXPECT_FALSE(entry.flaggedForDeletion || entry.flaggedForRetrieval) << "flags are spent";
}

TEST_F(ExecuteFlaggedTest, PipelinedDeletionsRaiseOneEventEach)
{
    server.setMessages(test::testMessages(30));
    list();
    for (int i = 0; i < 30; i += 3)
        client.FlagForDeletion(i);
    ASSERT_TRUE(client.ExecuteFlagged());
    QStringList deleting;
    QList<int> expected;
    for (int i = 0; i < 30; i += 3) {
        deleting << QStringLiteral("deletionSent %1").arg(i);
        expected << i + 1;
    }
    // mid(2) skips sessionOpened and transferStarted. Each of the 10 pipelined DELE commands still
    // raises its own event.
    EXPECT_EQ(events.events().mid(2, deleting.size()), deleting);
    EXPECT_EQ(server.committedDeletions(), expected);
}

TEST_F(ExecuteFlaggedTest, NothingHappensOnAnEmptyHeaderList)
{
    ASSERT_TRUE(client.ExecuteFlagged());
    EXPECT_TRUE(events.events().isEmpty());
    // Without a listing there is nothing flagged, so no connection is made at all.
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(ExecuteFlaggedTest, ARefusedDeletionCommitsNothing)
{
    list();
    client.FlagForDeletion(0);
    client.FlagForDeletion(2);
    server.script("DELE 3", Action::error("-ERR cannot delete"));
    const qsizetype listingCommands = server.commands().size();
    EXPECT_FALSE(client.ExecuteFlagged());
    expectFailure(Pop3FailureKind::Server, QStringLiteral("-ERR cannot delete"));
    // Deletions are committed only by QUIT. The client sends no QUIT after a refused DELE, so even
    // the earlier DELE 1 is not committed.
    EXPECT_TRUE(server.committedDeletions().isEmpty());
    EXPECT_THAT(server.commands().mid(listingCommands), Not(Contains(QByteArray("QUIT"))));
}

TEST_F(ExecuteFlaggedTest, ARefusedQuitFailsTheRun)
{
    list();
    client.FlagForDeletion(0);
    server.script("QUIT", Action::error("-ERR some deleted messages not removed"));
    EXPECT_FALSE(client.ExecuteFlagged());
    // A refused QUIT means the server did not commit the deletions, so the run fails.
    expectFailure(Pop3FailureKind::Server, QStringLiteral("-ERR some deleted messages not removed"));
}

TEST_F(ExecuteFlaggedTest, CancelDuringDeletionCommitsNothing)
{
    list();
    client.FlagForDeletion(0);
    client.FlagForDeletion(1);
    events.onEvent(QStringLiteral("deletionSent 1"), [this] { client.Cancel(); });
    EXPECT_FALSE(client.ExecuteFlagged());
    expectFailure(Pop3FailureKind::Canceled, QStringLiteral("Operation has been canceled"));
    // Cancelling before QUIT leaves every deletion uncommitted.
    EXPECT_TRUE(server.committedDeletions().isEmpty());
    EXPECT_THAT(events.events(), Contains(QStringLiteral("canceled")));
}

TEST_F(ExecuteFlaggedTest, AKeptSessionUsesTheListedNumbers)
{
    client.setKeepConnected(true);
    list();
    client.FlagForDeletion(1);
    ASSERT_TRUE(client.ExecuteFlagged());
    // The kept session is used directly, with no new sessionOpened or login.
    EXPECT_EQ(events.events().first(), QStringLiteral("transferStarted")) << "no new login";
    // Within the listing's own session, message numbers are still valid, so no new UIDL is needed.
    EXPECT_EQ(commandsStartingWith("UIDL"), 1) << "no second UIDL within the listing's session";
    EXPECT_EQ(server.committedDeletions(), QList<int>{2});
    // ExecuteFlagged ends the kept session as well.
    EXPECT_FALSE(client.IsConnected());
}

TEST_F(ExecuteFlaggedTest, InANewSessionTheMessageIsFoundByItsUniqueId)
{
    server.setUniqueIds({"id-a", "id-b", "id-c"});
    list();
    client.FlagForDeletion(2); // "id-c", listed as message 3
    // Meanwhile another program took message 1 away: "id-c" is message 2 now.
    server.setMessages({test::testMessage(2), test::testMessage(3)});
    server.setUniqueIds({"id-b", "id-c"});
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    // In a new session, UIDL finds "id-c" at number 2, so DELE 2 is sent and the listed number 3
    // is never used.
    EXPECT_THAT(server.commands(), Contains(QByteArray("DELE 2")));
    EXPECT_THAT(server.commands(), Not(Contains(QByteArray("DELE 3"))));
    EXPECT_EQ(server.committedDeletions(), QList<int>{2});
}

TEST_F(ExecuteFlaggedTest, AFlaggedMessageThatIsGoneIsSkippedAndTheOthersDeleted)
{
    server.setUniqueIds({"id-a", "id-b", "id-c"});
    list();
    client.FlagForDeletion(0);
    client.FlagForDeletion(1);
    server.setMessages({test::testMessage(1), test::testMessage(3)});
    server.setUniqueIds({"id-a", "id-c"});
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(server.committedDeletions(), QList<int>{1});
    EXPECT_EQ(client.lastDeletions().deleted, QList<int>{0});
    EXPECT_EQ(client.lastDeletions().skipped, QList<int>{1});
    // The flagged message whose id is gone is reported with messageSkipped rather than with
    // deletionSent.
    EXPECT_THAT(events.events(), Contains(QStringLiteral("messageSkipped 1")));
    EXPECT_THAT(events.events(), Not(Contains(QStringLiteral("deletionSent 1"))));
}

TEST_F(ExecuteFlaggedTest, ADownloadOfAMessageThatIsGoneFails)
{
    server.setUniqueIds({"id-a", "id-b", "id-c"});
    list();
    client.FlagForRetrieval(1);
    server.setMessages({test::testMessage(1), test::testMessage(3)});
    server.setUniqueIds({"id-a", "id-c"});
    EXPECT_FALSE(client.ExecuteFlagged());
    // A message flagged for retrieval that is gone is not skipped: the run fails. The text uses
    // its listed number, 2.
    expectFailure(Pop3FailureKind::Network,
                  QStringLiteral("Message 2 is no longer on the server as it was listed; list the mailbox again"));
}

// Without UIDL: what the server holds when the deletion runs, and which listed
// messages (by testMessage number) the deletion may remove. Entry 1 (message 2)
// is the one flagged.
struct WithoutIdsCase
{
    const char *name;
    QList<QByteArray> listed;
    QList<QByteArray> now;
    QList<int> committed; // message numbers of the deletion's session
};

class WithoutUniqueIdsTest : public ScriptedClientTest, public ::testing::WithParamInterface<WithoutIdsCase>
{};

// "Message 2" and "Message X" have the same length, so this message has the same size as message 2
// but a different header.
QByteArray sameSizeOther()
{
    QByteArray other = test::testMessage(2);
    other.replace("Message 2", "Message X");
    return other;
}

TEST_P(WithoutUniqueIdsTest, AMessageIsDeletedOnlyWhenItsSizeAndHeaderSingleItOut)
{
    const WithoutIdsCase &c = GetParam();
    // No UIDL in CAPA, so a message can be matched only by its size and header.
    server.setCapabilities({"TOP", "USER", "PIPELINING"});
    server.setMessages(c.listed);
    ASSERT_TRUE(client.ListHeaders());
    client.FlagForDeletion(1);
    server.setMessages(c.now);
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(server.committedDeletions(), c.committed);
    EXPECT_EQ(client.lastDeletions().deleted.size(), c.committed.size());
    // Only entry 1 is flagged, so the flagged message is either deleted or skipped: one of the two
    // counts is 1 and the other is 0.
    EXPECT_EQ(client.lastDeletions().skipped.size(), 1 - c.committed.size());
    EXPECT_EQ(commandsStartingWith("DELE"), c.committed.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutUniqueIdsTest,
    ::testing::Values(
        WithoutIdsCase{"Unchanged", test::testMessages(3), test::testMessages(3), {2}},
        WithoutIdsCase{"MovedUpWhenAnotherWasRemoved",
                       test::testMessages(3),
                       {test::testMessage(2), test::testMessage(3)},
                       {1}},
        WithoutIdsCase{"MovedDownWhenMailArrivedBefore",
                       test::testMessages(3),
                       {test::testMessage(4), test::testMessage(1), test::testMessage(2), test::testMessage(3)},
                       {3}},
        WithoutIdsCase{"ReplacedByAnotherOfTheSameSize",
                       test::testMessages(3),
                       {test::testMessage(1), sameSizeOther(), test::testMessage(3)},
                       {}},
        WithoutIdsCase{"Gone", test::testMessages(3), {test::testMessage(1), test::testMessage(3)}, {}},
        WithoutIdsCase{"ListedTwice",
                       {test::testMessage(1), test::testMessage(2), test::testMessage(2)},
                       {test::testMessage(1), test::testMessage(2), test::testMessage(2)},
                       {}},
        WithoutIdsCase{"DeliveredTwiceSinceTheListing",
                       test::testMessages(3),
                       {test::testMessage(1), test::testMessage(2), test::testMessage(3), test::testMessage(2)},
                       {}}),
    [](const ::testing::TestParamInfo<WithoutIdsCase> &info) { return std::string(info.param.name); });

TEST_F(ExecuteFlaggedTest, WithoutUniqueIdsOnlyMessagesOfAFlaggedSizeAreAskedForTheirHeader)
{
    QByteArray longer = test::testMessage(3);
    // The extra body line gives message 3 a size that no other message has.
    longer.append("one more body line\r\n");
    server.setCapabilities({"TOP", "USER"});
    server.setMessages({test::testMessage(1), test::testMessage(2), longer});
    list();
    client.FlagForDeletion(2);
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    // Only the message with the flagged size is asked for its header with TOP n 0. Message 1 has a
    // different size and is not asked.
    EXPECT_THAT(server.commands(), Contains(QByteArray("TOP 3 0")));
    EXPECT_THAT(server.commands(), Not(Contains(QByteArray("TOP 1 0"))));
    EXPECT_EQ(server.committedDeletions(), QList<int>{3});
}

// Keeps the messages it is handed, or refuses from the n-th on.
class KeptCopies : public MessageKeeper
{
public:
    bool keep(int index, const QByteArray &message, QString &error) override
    {
        // refuseFrom −1 never refuses. Otherwise, every call after refuseFrom copies have been
        // kept fails. For example, refuseFrom 1 keeps the first copy and refuses the second.
        if (refuseFrom >= 0 && int(kept.size()) >= refuseFrom) {
            error = QStringLiteral("No space left on device");
            return false;
        }
        kept.append({index, message});
        return true;
    }
    QList<QPair<int, QByteArray>> kept;
    int refuseFrom = -1;
};

TEST_F(ExecuteFlaggedTest, EachMessageIsKeptWholeBeforeItsDeletionIsSent)
{
    server.setMessages(test::testMessages(6));
    KeptCopies copies;
    client.setMessageKeeper(&copies);
    list();
    for (const int i : {0, 2, 3, 5})
        client.FlagForDeletion(i);
    // With a MessageKeeper set, each flagged message is fetched with RETR and handed to the keeper
    // before its DELE.
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    EXPECT_EQ(server.committedDeletions(), (QList<int>{1, 3, 4, 6}));
    EXPECT_EQ(client.lastDeletions().deleted, (QList<int>{0, 2, 3, 5}));
    ASSERT_EQ(copies.kept.size(), 4);
    // Each copy is handed over whole and unchanged, paired with its listed index.
    for (const auto &[index, message] : copies.kept)
        EXPECT_EQ(message, test::testMessage(index + 1));
    for (const int n : {1, 3, 4, 6}) {
        const qsizetype retr = server.commands().indexOf("RETR " + QByteArray::number(n));
        const qsizetype dele = server.commands().indexOf("DELE " + QByteArray::number(n));
        ASSERT_GE(retr, 0);
        // For every message, the DELE comes after its RETR.
        EXPECT_GT(dele, retr) << "message " << n;
    }
    EXPECT_GT(server.mostCommandsAtOnce(), 1) << "the RETRs travel together";
}

TEST_F(ExecuteFlaggedTest, ACopyThatCannotBeKeptStopsTheRunWithNothingDeleted)
{
    server.setMessages(test::testMessages(4));
    KeptCopies copies;
    // Refuses the second copy, which is message 3.
    copies.refuseFrom = 1;
    client.setMessageKeeper(&copies);
    list();
    client.FlagForDeletion(0);
    client.FlagForDeletion(2);
    const qsizetype listingCommands = server.commands().size();
    EXPECT_FALSE(client.ExecuteFlagged());
    expectFailure(Pop3FailureKind::Network,
                  QStringLiteral("No copy of message 3 could be kept (No space left on device); nothing was deleted"));
    EXPECT_TRUE(server.committedDeletions().isEmpty());
    EXPECT_THAT(server.commands().mid(listingCommands), Not(Contains(QByteArray("DELE 3"))));
    EXPECT_THAT(server.commands().mid(listingCommands), Not(Contains(QByteArray("QUIT"))));
    // Nothing was committed, so nothing is reported as deleted, not even message 1, whose copy was
    // kept.
    EXPECT_TRUE(client.lastDeletions().deleted.isEmpty());
}

TEST_F(ExecuteFlaggedTest, AMessageTheServerWillNotSendIsSkippedNotDeleted)
{
    KeptCopies copies;
    client.setMessageKeeper(&copies);
    list();
    client.FlagForDeletion(0);
    client.FlagForDeletion(1);
    server.script("RETR 1", Action::error("-ERR message is locked"));
    ASSERT_TRUE(client.ExecuteFlagged()) << client.lastFailure().text.toStdString();
    // Message 1 could not be fetched, so it has no copy. It is skipped, and only message 2 is
    // deleted.
    EXPECT_EQ(server.committedDeletions(), QList<int>{2});
    EXPECT_EQ(client.lastDeletions().skipped, QList<int>{0});
    EXPECT_THAT(server.commands(), Not(Contains(QByteArray("DELE 1"))));
}

} // namespace
} // namespace tarnwell
