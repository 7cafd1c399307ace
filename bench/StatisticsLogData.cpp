/*
 * Writes a made-up activity log of mail checks and spam deletions. writeActivityLog walks through
 * the days, then the checks in each day, then the mailboxes, and writes one MAIL CHECK line for
 * each mailbox at each check. found draws how many messages that check saw, and each of those
 * messages has a one in thirteen chance of adding a five-line DELETE SPAM record, whose sender
 * comes from sender. The text collects in a buffer that is written out whenever it passes 1 MiB
 * and once more at the end; the returned counts give lines, checks, deletions and bytes.
 */
#include "StatisticsLogData.h"

#include <QIODevice>
#include <QLocale>
#include <QRandomGenerator>

#include <cmath>

namespace tarnwell {

namespace {

const char *const kMailboxes[] = {"alice", "Bob.Smith", "sales", "family", "news", "orders"};
const char *const kServers[] = {"pop.velmora.example", "mail.example.net", "pop3.shop.example",
                                "pop.home.example",    "pop.news.example", "pop.orders.example"};
const char *const kWords[] = {"cheap", "best", "offer", "promo", "deal", "win", "prize", "bonus", "lucky", "mega"};
const char *const kTlds[] = {"example", "example.com", "example.net", "example.org", "test"};

// Spam arrives more by day and on weekdays; the number of messages found at one check.
int found(QRandomGenerator &random, const QDateTime &when)
{
    const double hour = when.time().hour() + when.time().minute() / 60.0;
    // Peaks at 1 at 14:00, falls to 0 at 02:00 and is 0.5 at 08:00.
    const double daylight = 0.5 + 0.5 * std::sin((hour - 8) / 24.0 * 2 * M_PI);
    // dayOfWeek gives 6 for Saturday and 7 for Sunday.
    const double weekday = when.date().dayOfWeek() >= 6 ? 0.6 : 1.0;
    // So the mean runs from 0.4 at night to 3.0 on a weekday at 14:00, or 1.96 on a weekend
    // afternoon.
    const double mean = 0.4 + 2.6 * daylight * weekday;
    // A small Poisson draw.
    const double limit = std::exp(-mean);
    double p = 1;
    int k = 0;
    // Uniform draws are multiplied until the product drops to e^-mean or below; the number of
    // draws minus one follows a Poisson law with that mean. At a mean of 3.0 the limit is about
    // 0.05.
    do {
        ++k;
        p *= random.generateDouble();
    } while (p > limit);
    return k - 1;
}

// A sender from a pool where a few send most (roughly Zipf).
QByteArray sender(QRandomGenerator &random)
{
    const int pool = 400;
    // 400^u for u in [0,1) lies in [1,400), so n runs from 0 to 398 and small values are
    // likeliest: n is 0 in about 12% of draws, when u is below log 2 / log 400.
    const int n = int(std::pow(double(pool), random.generateDouble())) - 1;
    const QByteArray name = QByteArray(kWords[n % 10]) + QByteArray(kWords[(n / 10) % 10]) + QByteArray::number(n % 7);
    const QByteArray domain = QByteArray(kWords[(n * 7) % 10]) + "-mail." + kTlds[n % 5];
    const bool realName = n % 3 == 0;
    // The result always ends in a space, and " Best <word>" follows it only when n is a multiple
    // of three.
    return name + '@' + domain + ' ' + (realName ? QByteArray("Best ") + kWords[n % 10] : QByteArray());
}

} // namespace

GeneratedLog writeActivityLog(QIODevice &out, const ActivityLogShape &shape)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The fixed seed makes every run write the same log.
    QRandomGenerator random(20010331);
    GeneratedLog written;
    QByteArray chunk;
    auto flush = [&] {
        out.write(chunk);
        written.bytes += chunk.size();
        chunk.clear();
    };
    // A maxLines of zero or less means there is no cap. The cap is tested before each record, so a
    // five-line deletion can push the count up to four lines past it.
    auto full = [&] { return shape.maxLines > 0 && written.lines >= shape.maxLines; };
    // For example, 10 minutes between checks gives 144 checks a day.
    const int checksPerDay = 24 * 60 / shape.minutesBetweenChecks;
    for (int day = 0; day < shape.days && !full(); ++day) {
        const QDate date = shape.first.addDays(day);
        const QByteArray dateText = english.toString(date, QStringLiteral("ddd M/d/yyyy")).toLatin1();
        for (int check = 0; check < checksPerDay && !full(); ++check) {
            const QTime time = QTime(0, 0).addSecs(check * shape.minutesBetweenChecks * 60);
            const QDateTime when(date, time);
            for (int m = 0; m < shape.mailboxes && !full(); ++m) {
                // Mailboxes are staggered 20 seconds apart within one check, but found still uses
                // the check's own time.
                const QTime at = time.addSecs(m * 20);
                const QByteArray stamp = dateText + ' ' + english.toString(at, QStringLiteral("h:mm AP")).toLatin1();
                const int count = found(random, when);
                chunk += "MAIL CHECK " + QByteArray::number(count) + " msg(s) for \"" + kMailboxes[m % 6] +
                         "\" on server " + kServers[m % 6] + " at " + stamp + "\r\n";
                ++written.lines;
                ++written.checks;
                // About one message in thirteen found is spam and deleted.
                for (int i = 0; i < count && !full(); ++i) {
                    if (random.bounded(13) != 0)
                        continue;
                    // dateText.mid(4) drops the weekday and its space, so "Mon 3/4/2024" becomes
                    // "3/4/2024". Sizes run from 800 to 40,799.
                    chunk += "DELETE SPAM on " + stamp + "\r\n   Server:  " + kServers[m % 6] +
                             " Mailbox: " + kMailboxes[m % 6] + "\r\n   Subject: Special offer " +
                             QByteArray::number(random.bounded(1000)) + "\r\n   Sender:  " + sender(random) +
                             "\r\n   Size:    " + QByteArray::number(800 + random.bounded(40000)) +
                             "  Date: " + dateText.mid(4) + ' ' +
                             english.toString(at, QStringLiteral("h:mm:ss AP")).toLatin1() + "\r\n";
                    // One DELETE line plus four indented lines.
                    written.lines += 5;
                    ++written.deletions;
                }
                // Keeps the buffer near 1 MiB; the final flush writes whatever remains, which may
                // be nothing.
                if (chunk.size() > (1 << 20))
                    flush();
            }
        }
    }
    flush();
    return written;
}

} // namespace tarnwell
