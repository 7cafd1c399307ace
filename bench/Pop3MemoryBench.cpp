// Memory of a listing: the peak resident size of a process that lists a mailbox
// from the loopback test dovecot and keeps its header list, for
// - ten hostile messages whose headers are 10 MiB each, of long lines and of
//   short lines (each header is kept to its first MiB);
// - 10,000 ordinary messages with headers of about 2 KB.
// Each listing runs in a child process of its own, so that one peak does not hide
// the next; the figure is the child's peak resident size (VmHWM), beside the
// bytes the header list keeps.

#include "platform/pop3/Pop3Client.h"
#include "support/pop3/DovecotServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>

using tarnwell::HeaderEntry;
using tarnwell::Pop3Client;
using tarnwell::test::DovecotServer;
using tarnwell::test::Pop3Account;

namespace {

// The peak resident size of this process image (VmHWM: unlike getrusage's
// figure it starts anew at exec, so the parent's size does not carry over).
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QByteArray hostileMessage(int n, const QByteArray &line)
{
    QByteArray message = "From: spam" + QByteArray::number(n) + "@evil.example\nSubject: hostile\n";
    message.reserve(10 * 1024 * 1024 + 1024);
    while (message.size() < 10 * 1024 * 1024)
        message += line;
    return message + "\nbody\n";
}

QByteArray ordinaryMessage(int n)
{
    const QByteArray number = QByteArray::number(n);
    QByteArray header = "Return-Path: <bulk" + number + "@sender.example.net>\n";
    for (int hop = 0; hop < 6; ++hop)
        header += "Received: from relay" + QByteArray::number(hop)
                  + ".example.net\n\tby mx.example.org (Postfix) with ESMTPS id 4T" + number
                  + "\n\tfor <alice@example.org>; Tue, 5 Mar 2024 14:03:09 +0100 (CET)\n";
    header += "From: \"Sender " + number + "\" <sender" + number + "@example.net>\nTo: alice@example.org\n"
              "Subject: Message number " + number + "\nDate: Tue, 5 Mar 2024 14:03:09 +0100\n"
              "Message-ID: <" + number + ".bench@example.net>\n";
    while (header.size() < 2000)
        header += "X-Padding: " + QByteArray(60, 'p') + "\n";
    return header + "\nHello,\nthis is message " + number + ".\n";
}

// The child: lists and prints "peak kept-bytes lines".
int listAndReport(const QString &server, const QString &user, const QString &password)
{
    Pop3Client client;
    client.setServer(server);
    client.setUserName(user);
    client.setPassword(password);
    if (!client.ListHeaders()) {
        std::fprintf(stderr, "%s\n", qPrintable(client.lastFailure().text));
        return 1;
    }
    qint64 kept = 0;
    qint64 lines = 0;
    for (const HeaderEntry &entry : client.headers()) {
        kept += entry.lines.textSize() + 2 * entry.lines.size();
        lines += entry.lines.size();
    }
    std::printf("%.1f %lld %lld %lld\n", peakMiB(), static_cast<long long>(kept), static_cast<long long>(lines),
                static_cast<long long>(client.headers().size()));
    return 0;
}

void measure(const char *title, const QString &server, const Pop3Account &account, double baseline)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--list"), server, account.userName, account.password});
    child.waitForFinished(-1);
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
    if (child.exitCode() != 0 || words.size() != 4) {
        std::printf("%-34s failed: %s\n", title, child.readAllStandardError().constData());
        return;
    }
    const double peak = words.at(0).toDouble();
    const double keptMiB = words.at(1).toDouble() / (1024.0 * 1024.0);
    std::printf("%-34s %8d | %9.1f | %9.1f | %9.1f | %9lld\n", title, words.at(3).toInt(), peak, peak - baseline,
                keptMiB, words.at(2).toLongLong());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--list"))
        return listAndReport(arguments.at(2), arguments.at(3), arguments.at(4));
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--baseline")) {
        std::printf("%.1f\n", peakMiB());
        return 0;
    }

    DovecotServer dovecot;
    if (!dovecot.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(dovecot.errorText()));
        return 1;
    }
    const QString server = QStringLiteral("pop3://127.0.0.1:%1").arg(dovecot.plainPort());

    QProcess idle;
    idle.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--baseline")});
    idle.waitForFinished(-1);
    const double baseline = idle.readAllStandardOutput().trimmed().toDouble();

    std::printf("Peak resident size of a listing process (its idle size: %.1f MiB)\n", baseline);
    std::printf("%-34s %8s | %9s | %9s | %9s | %9s\n", "mailbox", "messages", "peak MiB", "above idle", "kept MiB",
                "lines");
    struct Hostile
    {
        const char *title;
        QByteArray line;
    };
    for (const Hostile &h : {Hostile{"10 hostile 10 MiB headers, long", "X-Spam: " + QByteArray(990, 's') + "\n"},
                             Hostile{"10 hostile 10 MiB headers, short", "X: y\n"}}) {
        QList<QByteArray> messages;
        for (int n = 1; n <= 10; ++n)
            messages.append(hostileMessage(n, h.line));
        const Pop3Account account =
            dovecot.addUser(dovecot.freshUserName(QStringLiteral("hostile")), QStringLiteral("pw"), messages);
        messages.clear();
        measure(h.title, server, account, baseline);
    }
    QList<QByteArray> ordinary;
    for (int n = 1; n <= 10000; ++n)
        ordinary.append(ordinaryMessage(n));
    const Pop3Account account = dovecot.addUser(QStringLiteral("ordinary"), QStringLiteral("pw"), ordinary);
    ordinary.clear();
    measure("10,000 ordinary headers of ~2 KB", server, account, baseline);
    return 0;
}
