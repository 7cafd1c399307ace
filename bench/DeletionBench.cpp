// How fast marked messages are deleted: 1,000 of 2,000 messages (every other one)
// on the loopback test dovecot, directly and through a relay that adds about 20 ms
// of round trip, without copies and with each copied into the recycle bin first.
// A run is what the deletion run does on the wire: one session that finds the
// messages again by their unique ids, (RETR and) DELE, QUIT, then the relisting.
// Beside it, the listing alone; the goal is the whole run within 3x of it at 20 ms.

#include "BenchMessages.h"
#include "DelayProxy.h"

#include "mail/DeletedMessageCopies.h"
#include "mail/MessageListModel.h"
#include "platform/Clock.h"
#include "platform/pop3/Pop3Client.h"
#include "recyclebin/RecycleBin.h"
#include "support/pop3/DovecotServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <optional>

using namespace tarnwell;
using tarnwell::test::DovecotServer;
using tarnwell::test::Pop3Account;

namespace {

constexpr int kOneWayDelayMs = 10;
constexpr int kMessages = 2000;
// Each case runs this often on a fresh mailbox; the fastest run is shown, the
// machine's other load being what makes the others slower.
constexpr int kTries = 3;

struct Timing
{
    double listing = 0;  // the listing alone
    double deleting = 0; // the deletion's session
    double relisting = 0;
    int deleted = 0;
};

double seconds(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

Pop3Account makeUser(DovecotServer &dovecot, int sequence)
{
    QList<QByteArray> messages;
    messages.reserve(kMessages);
    for (int n = 1; n <= kMessages; ++n)
        messages.append(benchMessage(n));
    return dovecot.addUser(QStringLiteral("delete%1").arg(sequence), QStringLiteral("benchpass"), messages);
}

void login(Pop3Client &client, const QString &server, const Pop3Account &account)
{
    client.setServer(server);
    client.setUserName(account.userName);
    client.setPassword(account.password);
}

std::optional<Timing> run(const QString &server, const Pop3Account &account, RecycleBin *bin)
{
    Timing timing;
    Pop3Client client;
    login(client, server, account);
    // dovecot indexes a new maildir on first access; that is not what is measured.
    if (!client.ListHeaders())
        return std::nullopt;

    QElapsedTimer clock;
    clock.start();
    if (!client.ListHeaders() || client.headers().size() != kMessages)
        return std::nullopt;
    timing.listing = seconds(clock);

    for (int i = 0; i < kMessages; i += 2)
        client.FlagForDeletion(i);
    const MessageListModel rows;
    std::optional<DeletedMessageCopies> copies;
    if (bin)
        copies.emplace(*bin, rows, client, nullptr);
    client.setMessageKeeper(copies ? &*copies : nullptr);

    clock.restart();
    if (!client.ExecuteFlagged()) {
        std::fprintf(stderr, "deletion failed: %s\n", qPrintable(client.lastFailure().text));
        return std::nullopt;
    }
    timing.deleting = seconds(clock);
    timing.deleted = int(client.lastDeletions().deleted.size());
    client.setMessageKeeper(nullptr);

    clock.restart();
    if (!client.ListHeaders() || client.headers().size() != kMessages - timing.deleted)
        return std::nullopt;
    timing.relisting = seconds(clock);
    return timing;
}

void report(const char *setting, const char *copies, const std::optional<Timing> &t)
{
    if (!t) {
        std::printf("%-14s %-6s | failed\n", setting, copies);
        return;
    }
    const double whole = t->deleting + t->relisting;
    std::printf("%-14s %-6s | %7.3f s | %7.3f s %7.0f/s | %7.3f s | %7.3f s %7.0f/s | %5.2fx\n", setting, copies,
                t->listing, t->deleting, t->deleted / t->deleting, t->relisting, whole, t->deleted / whole,
                whole / t->listing);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DovecotServer dovecot;
    if (!dovecot.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(dovecot.errorText()));
        return 1;
    }
    const QString direct = QStringLiteral("pop3://127.0.0.1:%1").arg(dovecot.plainPort());

    QThread relayThread;
    auto *relay = new DelayProxy(dovecot.plainPort(), kOneWayDelayMs);
    relay->moveToThread(&relayThread);
    relayThread.start();
    quint16 relayPort = 0;
    QMetaObject::invokeMethod(relay, "listen", Qt::BlockingQueuedConnection, Q_RETURN_ARG(quint16, relayPort));
    const QString delayed = QStringLiteral("pop3://127.0.0.1:%1").arg(relayPort);

    QTemporaryDir binFolder;
    const SystemClock clock;
    RecycleBin bin(binFolder.path(), clock);

    std::printf("Deleting %d of %d messages (headers of about 2 KB), loopback dovecot; delayed = %d ms added round "
                "trip\n",
                kMessages / 2, kMessages, 2 * kOneWayDelayMs);
    std::printf("%-14s %-6s | %-9s | %-19s | %-9s | %-19s | %s\n", "setting", "copies", "listing", "delete session",
                "relisting", "whole run", "run / listing");
    int sequence = 0;
    int status = 0;
    for (const auto &[setting, server] : {std::pair{"direct", direct}, std::pair{"delayed 20 ms", delayed}}) {
        for (const bool withBin : {false, true}) {
            std::optional<Timing> best;
            for (int attempt = 0; attempt < kTries; ++attempt) {
                const std::optional<Timing> t = run(server, makeUser(dovecot, ++sequence), withBin ? &bin : nullptr);
                if (!t) {
                    best.reset();
                    break;
                }
                if (!best || t->deleting + t->relisting < best->deleting + best->relisting) {
                    const double listing = best ? qMin(best->listing, t->listing) : t->listing;
                    best = t;
                    best->listing = listing;
                } else {
                    best->listing = qMin(best->listing, t->listing);
                }
            }
            report(setting, withBin ? "bin" : "none", best);
            status = best ? status : 1;
        }
    }
    std::printf("whole run: the delete session and the relisting; run / listing: its time over the listing alone.\n"
                "Fastest of %d runs each (the listing: its fastest).\n",
                kTries);

    QMetaObject::invokeMethod(relay, [relay] { delete relay; }, Qt::BlockingQueuedConnection);
    relayThread.quit();
    relayThread.wait();
    return status;
}
