// Reading the activity log back as the statistics do: a generated log of 1,000,000
// lines (check lines, five-line deletion records, error and mode lines mixed) is
// parsed whole, several times; prints lines per second and the peak memory.
#include "ProcessMemory.h"

#include "activity/LogParser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarnwell;

namespace {

// The counts as generated, checked against the parser's output at the end. lines counts physical
// lines, so each deletion record adds five.
struct Written
{
    qint64 lines = 0;
    qint64 bytes = 0;
    qint64 checks = 0;
    qint64 deletions = 0;
};

// Written in pieces so that generating costs no memory worth counting.
Written writeLog(const QString &path, qint64 wantedLines)
{
    // If the file cannot be opened, every count comes back as zero.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    Written w;
    QByteArray chunk;
    const char *days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // One entry per i. The loop stops only after the wanted count is reached, so a final five-line
    // deletion record can overshoot it by up to four lines.
    for (qint64 i = 0; w.lines < wantedLines; ++i) {
        // The time stamp cycles with i. For example, i = 13 gives day Sun, month 2, day 14, time
        // 2:23 PM.
        const QByteArray stamp = QByteArray(days[i % 7]) + ' ' + QByteArray::number(i % 12 + 1) + '/'
                                 + QByteArray::number(i % 28 + 1) + "/2024 " + QByteArray::number(i % 12 + 1) + ':'
                                 + QByteArray::number(10 + i % 50) + (i % 2 ? " PM" : " AM");
        const QByteArray user = "user" + QByteArray::number(i % 5);
        const QByteArray server = "pop" + QByteArray::number(i % 5) + ".example.net";
        // Out of every ten values of i, three (0, 4, 7) give a check line, one (9) gives an error
        // or mode line, and six give five-line deletion records. That is 3 + 1 + 30 = 34 lines per
        // ten entries.
        switch (i % 10) {
        case 0:
        case 4:
        case 7:
            chunk += "MAIL CHECK " + QByteArray::number(i % 40) + " msg(s) for \"" + user + "\" on server " + server
                     + " at " + stamp + "\r\n";
            ++w.lines;
            ++w.checks;
            break;
        case 9:
            // Here i % 20 is either 9 or 19, so error lines and mode lines alternate. Among the
            // mode lines, i % 40 == 19 gives enabled and 39 gives disabled, so those alternate
            // too.
            chunk += (i % 20 == 9) ? "ERROR Operation timed out FOR " + user + " ON " + server + " AT " + stamp + "\r\n"
                                   : "Automatic mode " + QByteArray(i % 40 == 19 ? "enabled" : "disabled") + " at "
                                         + stamp + "\r\n";
            ++w.lines;
            break;
        default:
            chunk += "DELETE SPAM on " + stamp + "\r\n   Server:  " + server + " Mailbox: " + user
                     + "\r\n   Subject: Cheap watches and more, offer " + QByteArray::number(i)
                     + "\r\n   Sender:  Seller" + QByteArray::number(i % 997) + "@Spam" + QByteArray::number(i % 89)
                     + ".example Best Seller\r\n   Size:    " + QByteArray::number(1000 + i % 9000)
                     + "  Date: 3/5/2024 2:03:09 PM\r\n";
            w.lines += 5;
            ++w.deletions;
            break;
        }
        // Writing whenever the buffer passes 1 MiB keeps generation at about that much memory,
        // however many lines are wanted.
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            w.bytes += chunk.size();
            chunk.clear();
        }
    }
    // The last partial buffer is written here, and its size is added to bytes like the others.
    file.write(chunk);
    w.bytes += chunk.size();
    return w;
}

} // namespace

int main()
{
    const qint64 kLines = 1000000;
    const int kRounds = 5;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("logfile.txt"));
    const Written written = writeLog(path, kLines);
    std::printf("log: %lld lines, %.1f MiB, %lld check lines, %lld deletion records\n", written.lines,
                double(written.bytes) / (1 << 20), written.checks, written.deletions);
    // The peak reading under this key, taken before any parsing, is the baseline for the after
    // value printed below.
    const double before = memoryMiB("VmHWM:");

    const LogParser parser([] { return QStringLiteral("12:00:00 PM"); });
    std::vector<double> seconds;
    qsizetype checks = 0;
    qsizetype deletions = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Every round reads and parses the whole file again from disk. If any round fails, the
        // program exits with status 1; the counts kept are those of the last round.
        const auto entries = parser.readFile(path);
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        if (!entries)
            return 1;
        checks = entries->checks.size();
        deletions = entries->deletions.size();
    }
    // After sorting, front() is the best time. With five rounds the median is index 2, the third
    // fastest.
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    std::printf("parsed: %lld check entries, %lld deletion entries\n", (long long)checks, (long long)deletions);
    std::printf("%-28s %10s %10s %14s\n", "read and parse, 1 core", "best s", "median s", "lines/s (med)");
    std::printf("%-28s %10.3f %10.3f %14.0f\n", "LogParser::readFile", seconds.front(), median,
                double(written.lines) / median);
    std::printf("memory: peak %.1f MiB before parsing, %.1f MiB after (file %.1f MiB)\n", before,
                memoryMiB("VmHWM:"), double(written.bytes) / (1 << 20));
    // Exit status 0 only if the parsed check and deletion counts equal what was written. Error and
    // mode lines are not compared.
    return checks == written.checks && deletions == written.deletions ? 0 : 1;
}
