// How fast the POP3 client lists a mailbox: 1,000 and 10,000 messages with a
// header of about 2 KB each, from the loopback test dovecot, directly and through a
// relay that adds about 20 ms of round trip. Beside it, in the same run:
// - a raw pipelined client written here, the least any client must wait: USER,
//   PASS and STAT in one write, then LIST, UIDL and every TOP in one write, the
//   replies cut apart as they stream in;
// - Python's standard poplib doing what a script would (STAT, then LIST n and
//   TOP n 1 for every message).
// Prints the seconds and messages per second of each and Tarnwell's ratios.

#include "BenchMessages.h"
#include "DelayProxy.h"

#include "platform/pop3/Pop3Client.h"
#include "support/pop3/DovecotServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <cstdio>
#include <optional>

using tarnwell::Pop3Client;
using tarnwell::test::DovecotServer;
using tarnwell::test::Pop3Account;

namespace {

constexpr int kOneWayDelayMs = 10;
// poplib needs two round trips per message; beyond this many it is timed on this
// many messages and its rate carried over.
constexpr int kPoplibDelayedMessages = 500;

Pop3Account makeUser(DovecotServer &dovecot, int count)
{
    QList<QByteArray> messages;
    messages.reserve(count);
    for (int n = 1; n <= count; ++n)
        messages.append(benchMessage(n));
    return dovecot.addUser(QStringLiteral("bench%1").arg(count), QStringLiteral("benchpass"), messages);
}

// Seconds for one ListHeaders, or nothing when it failed.
std::optional<double> timeClient(const QString &server, const Pop3Account &account, int expected)
{
    Pop3Client client;
    client.setServer(server);
    client.setUserName(account.userName);
    client.setPassword(account.password);
    QElapsedTimer clock;
    clock.start();
    const bool ok = client.ListHeaders();
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!ok || client.headers().size() != expected) {
        std::fprintf(stderr, "listing failed: %s\n", qPrintable(client.lastFailure().text));
        return std::nullopt;
    }
    return seconds;
}

// The raw pipelined client. Blocking socket calls are fine here: the relay runs
// on its own thread and dovecot in its own process.
class RawClient
{
public:
    std::optional<double> list(quint16 port, const Pop3Account &account, int expected)
    {
        QElapsedTimer clock;
        clock.start();
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_socket.waitForConnected(10000) || !status())
            return fail("greeting");
        m_socket.write("USER " + account.userName.toUtf8() + "\r\nPASS " + account.password.toUtf8()
                       + "\r\nSTAT\r\n");
        if (!status() || !status())
            return fail("login");
        if (!status())
            return fail("STAT");
        const int count = m_line.split(' ').value(1).toInt();
        QByteArray commands = "LIST\r\nUIDL\r\n";
        for (int n = 1; n <= count; ++n)
            commands += "TOP " + QByteArray::number(n) + " 1\r\n";
        m_socket.write(commands);
        QByteArray sizes;
        QByteArray ids;
        QList<QByteArray> headers;
        headers.reserve(count);
        if (!block(sizes) || !block(ids))
            return fail("LIST/UIDL");
        for (int n = 1; n <= count; ++n) {
            QByteArray header;
            if (!block(header))
                return fail("TOP");
            headers.append(header);
        }
        m_socket.write("QUIT\r\n");
        status();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        m_socket.close();
        if (headers.size() != expected)
            return fail("count");
        return seconds;
    }

private:
    std::optional<double> fail(const char *step)
    {
        std::fprintf(stderr, "raw client failed at %s: %s\n", step, qPrintable(m_socket.errorString()));
        return std::nullopt;
    }

    bool readLine()
    {
        while (!m_socket.canReadLine()) {
            if (!m_socket.waitForReadyRead(30000))
                return false;
        }
        m_line = m_socket.readLine();
        return true;
    }

    bool status() { return readLine() && m_line.startsWith("+OK"); }

    // A multi-line reply; its lines are kept as they came.
    bool block(QByteArray &into)
    {
        if (!status())
            return false;
        for (;;) {
            if (!readLine())
                return false;
            if (m_line == ".\r\n")
                return true;
            into += m_line;
        }
    }

    QTcpSocket m_socket;
    QByteArray m_line;
};

const char *kPoplibScript = R"(
import poplib, sys, time
host, port, user, password, limit = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], int(sys.argv[5])
start = time.perf_counter()
box = poplib.POP3(host, port)
box.user(user)
box.pass_(password)
count = min(box.stat()[0], limit)
for n in range(1, count + 1):
    box.list(n)
    box.top(n, 1)
box.quit()
print(count, time.perf_counter() - start)
)";

// Seconds poplib took for `limit` messages, measured inside Python so that its
// start-up does not count. The event loop keeps turning meanwhile (for the relay).
std::optional<double> timePoplib(quint16 port, const Pop3Account &account, int limit)
{
    QProcess python;
    QEventLoop loop;
    QObject::connect(&python, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&python, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kPoplibScript),
                                             QStringLiteral("127.0.0.1"), QString::number(port), account.userName,
                                             account.password, QString::number(limit)});
    loop.exec();
    const QList<QByteArray> words = python.readAllStandardOutput().trimmed().split(' ');
    if (python.exitCode() != 0 || words.size() != 2 || words.at(0).toInt() != limit) {
        std::fprintf(stderr, "poplib failed: %s\n", python.readAllStandardError().constData());
        return std::nullopt;
    }
    return words.at(1).toDouble();
}

void report(const char *setting, int count, std::optional<double> ours, std::optional<double> raw,
            std::optional<double> poplib, int poplibCount)
{
    const auto rate = [](int n, std::optional<double> s) { return s && *s > 0 ? n / *s : 0.0; };
    const double oursRate = rate(count, ours);
    const double rawRate = rate(count, raw);
    const double poplibRate = rate(poplibCount, poplib);
    std::printf("%-14s %6d | %8.3f s %7.0f/s | %8.3f s %7.0f/s | %8.2f s%s %7.0f/s | %6.2fx | %6.1fx\n", setting, count,
                ours.value_or(0), oursRate, raw.value_or(0), rawRate, poplibRate > 0 ? count / poplibRate : 0.0,
                poplibCount == count ? " " : "*", poplibRate, oursRate > 0 ? rawRate / oursRate : 0.0,
                poplibRate > 0 ? oursRate / poplibRate : 0.0);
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
    // Plain text for both clients: the figures compare the protocol, not TLS.
    const QString direct = QStringLiteral("pop3://127.0.0.1:%1").arg(dovecot.plainPort());

    QThread relayThread;
    auto *relay = new DelayProxy(dovecot.plainPort(), kOneWayDelayMs);
    relay->moveToThread(&relayThread);
    relayThread.start();
    quint16 relayPort = 0;
    QMetaObject::invokeMethod(relay, "listen", Qt::BlockingQueuedConnection, Q_RETURN_ARG(quint16, relayPort));
    const QString delayed = QStringLiteral("pop3://127.0.0.1:%1").arg(relayPort);

    std::printf("POP3 listing, headers of about 2 KB, loopback dovecot; delayed = %d ms added round trip\n",
                2 * kOneWayDelayMs);
    std::printf("%-14s %6s | %-19s | %-19s | %-20s | %-7s | %s\n", "setting", "msgs", "tarnwell", "raw pipelined",
                "poplib", "t / raw", "t vs poplib");
    int status = 0;
    for (const int count : {1000, 10000}) {
        const Pop3Account account = makeUser(dovecot, count);
        // dovecot indexes a new maildir on first access; that is not what is measured.
        if (!timeClient(direct, account, count)) {
            status = 1;
            continue;
        }
        report("direct", count, timeClient(direct, account, count),
               RawClient().list(dovecot.plainPort(), account, count), timePoplib(dovecot.plainPort(), account, count),
               count);
        const int poplibCount = qMin(count, count > 1000 ? kPoplibDelayedMessages : count);
        report("delayed 20 ms", count, timeClient(delayed, account, count), RawClient().list(relayPort, account, count),
               timePoplib(relayPort, account, poplibCount), poplibCount);
    }
    std::printf("t / raw: Tarnwell's time over the raw client's; t vs poplib: how many times faster than poplib.\n"
                "* poplib timed on its first %d messages, its rate carried over.\n",
                kPoplibDelayedMessages);

    QMetaObject::invokeMethod(relay, [relay] { delete relay; }, Qt::BlockingQueuedConnection);
    relayThread.quit();
    relayThread.wait();
    return status;
}
