// tarnwell-cli log entries [FILE]
#include "CliCommand.h"
#include "StoredLogPath.h"

#include "activity/LogParser.h"
#include "platform/RegionalFormats.h"

#include <QTime>

namespace tarnwell {

namespace {

// Reads a log file and prints its check and deletion entries as tab-separated lines in file order.
// The parser gets a callback that returns the current time in the regional long format.
int printEntries(CliContext &context, const QString &path)
{
    const RegionalFormats formats;
    const LogParser parser([&formats] { return formats.longTime(QTime::currentTime()); });
    const auto entries = parser.readFile(path);
    // An unreadable file gives an empty result; that exits 1 with the path on standard error.
    if (!entries) {
        context.err << "Cannot read the log file " << path << '\n';
        return kCliFailed;
    }
    // Both kinds in file order.
    qsizetype c = 0;
    qsizetype d = 0;
    while (c < entries->checks.size() || d < entries->deletions.size()) {
        // Once the deletions are used up the next check prints; once the checks are used up the
        // second test is false, so the next deletion prints.
        const bool checkFirst =
            d >= entries->deletions.size() ||
            (c < entries->checks.size() && entries->checks.at(c).line < entries->deletions.at(d).line);
        if (checkFirst) {
            const CheckEntry &e = entries->checks.at(c++);
            context.out << "check\t" << e.count << '\t' << e.mailbox << '\t' << e.server << '\t' << e.date << '\t'
                        << e.time << '\n';
        } else {
            const DeletionEntry &e = entries->deletions.at(d++);
            context.out << "delete\t" << e.mailbox << '\t' << e.server << '\t' << e.date << '\t' << e.time << '\t'
                        << e.size << '\t' << e.sender << '\t' << e.domain << '\n';
        }
    }
    return kCliOk;
}

int runLog(CliContext &context, const QStringList &arguments)
{
    // The first argument must be entries and at most one FILE may follow.
    if (arguments.value(0) != QLatin1String("entries") || arguments.size() > 2)
        return cliUsage(context, QStringLiteral("log"));
    // A missing FILE passes an empty string to logPathOrStored; when it yields no path the command
    // exits 1 without reading anything.
    const auto path = logPathOrStored(context, arguments.value(1), "name the file to read");
    return path ? printEntries(context, *path) : kCliFailed;
}

const CliCommandRegistration registration(QStringLiteral("log"), QStringLiteral("log entries [FILE]"), runLog);

} // namespace

} // namespace tarnwell
