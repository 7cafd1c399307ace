// tarnwell-cli stats [--log FILE] [--mailbox NAME] [--from DATE] [--to DATE]
#include "CliCommand.h"
#include "StoredLogPath.h"

#include "activity/LogParser.h"
#include "platform/RegionalFormats.h"
#include "statistics/ActivityStatistics.h"

#include <QFileInfo>

namespace tarnwell {

namespace {

// Parsed stats options. An empty `log`, `from` or `to` means the option was not given. `mailbox`
// is set only when --mailbox appears, so an empty name can still be passed on.
struct StatsArguments
{
    QString log;
    std::optional<QString> mailbox;
    QString from;
    QString to;
};

// Reads the arguments strictly as option–value pairs, stepping two at a time. An unknown option,
// or an option with nothing after it, rejects the whole list, and a repeated option keeps its last
// value. For example, "--from 1/2/2024 --to" fails at i = 2 because 3 >= 3.
std::optional<StatsArguments> parseArguments(const QStringList &arguments)
{
    StatsArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const QString &option = arguments.at(i);
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString &value = arguments.at(i + 1);
        if (option == QLatin1String("--log"))
            parsed.log = value;
        else if (option == QLatin1String("--mailbox"))
            parsed.mailbox = value;
        else if (option == QLatin1String("--from"))
            parsed.from = value;
        else if (option == QLatin1String("--to"))
            parsed.to = value;
        else
            return std::nullopt;
    }
    return parsed;
}

// Writes the chart numbers in the order the help text lists them: seven weekday lines, 48
// half-hour lines, the three day series, the top domains, the top senders, then the pie.
void printNumbers(QTextStream &out, const ActivityStatistics &stats)
{
    const ActivityCharts &charts = stats.charts();
    for (int day = 0; day < 7; ++day) {
        const ActivityCounts &c = charts.weekdays[size_t(day)];
        // Sunday first: Qt counts Monday as 1 and Sunday as 7.
        out << "weekday\t" << stats.formats().longDayName(day == 0 ? 7 : day) << '\t' << c.found << '\t' << c.deleted
            << '\t' << c.checks << '\n';
    }
    // Slot n starts at n/2 hours, so slot 17 is the half hour from 8:30.
    for (int slot = 0; slot < 48; ++slot) {
        const ActivityCounts &c = charts.halfHours[size_t(slot)];
        out << "halfhour\t" << slot << '\t' << c.found << '\t' << c.deleted << '\t' << c.checks << '\n';
    }
    // Pairs each series label with its list, so one loop prints all three series in the order
    // found, deleted, checks.
    const std::pair<const char *, const QList<DayPoint> *> lines[] = {
        {"found", &charts.dayFound}, {"deleted", &charts.dayDeleted}, {"checks", &charts.dayChecks}};
    for (const auto &[series, points] : lines) {
        for (const DayPoint &p : *points)
            out << "day\t" << series << '\t' << p.dateText << '\t' << p.value << '\n';
    }
    for (const TopBar &bar : charts.topDomains)
        out << "topdomain\t" << bar.count << '\t' << bar.text << '\n';
    for (const TopBar &bar : charts.topSenders)
        out << "topsender\t" << bar.count << '\t' << bar.text << '\n';
    out << "pie\t" << stats.pie().normal << '\t' << stats.pie().deleted << '\n';
}

// Bad options or a date that does not parse give the usage code. A log that cannot be found, does
// not exist or cannot be opened gives the failure code.
int runStats(CliContext &context, const QStringList &arguments)
{
    const auto parsed = parseArguments(arguments);
    if (!parsed)
        return cliUsage(context, QStringLiteral("stats"));
    // When --log is absent this falls back to the General settings. If that is empty too, the
    // helper has already written the reason.
    const auto stored = logPathOrStored(context, parsed->log, "name the file with --log");
    if (!stored)
        return kCliFailed;
    const QString &path = *stored;
    const RegionalFormats formats;
    const QDateTime now = QDateTime::currentDateTime();
    // Both ends are included, so the default covers 1 January 1998 up to and including today.
    DateRange range{QDate(1998, 1, 1), now.date()};
    // Each pair points at the range end its text fills, so one loop handles both options. An empty
    // text leaves the default end in place.
    for (auto [text, date] : {std::pair{parsed->from, &range.start}, std::pair{parsed->to, &range.end}}) {
        if (text.isEmpty())
            continue;
        *date = formats.locale().toDate(text, formats.shortDateFormat());
        if (!date->isValid()) {
            context.err << "Not a date in the short date format (" << formats.shortDateFormat() << "): " << text
                        << '\n';
            // Returns the usage code directly after naming the expected format, rather than
            // printing the command's usage text.
            return kCliUsage;
        }
    }
    if (!QFileInfo::exists(path)) {
        context.err << "The activity log file does not exist: " << path << '\n';
        return kCliFailed;
    }
    // The parser gets a callable that formats the fixed `now` in the long time format. `formats`
    // and `now` are captured by reference and outlive the parser.
    const LogParser parser([&formats, &now] { return formats.longTime(now.time()); });
    auto entries = parser.readFile(path);
    if (!entries) {
        context.err << "Could not open the activity log file for reading: " << path << '\n';
        return kCliFailed;
    }
    ActivityStatistics stats(std::move(*entries), formats, now);
    // The mailbox and the range must be set before redraw(), which computes the charts
    // printNumbers reads.
    if (parsed->mailbox)
        stats.chooseMailbox(*parsed->mailbox);
    stats.setRange(range);
    stats.redraw();
    printNumbers(context.out, stats);
    return kCliOk;
}

const CliCommandRegistration registration(
    QStringLiteral("stats"), QStringLiteral("stats [--log FILE] [--mailbox NAME] [--from DATE] [--to DATE]"), runStats,
    QStringLiteral("Prints the numbers the statistics charts draw from the activity log (default: the log of the\n"
                   "General settings), for one mailbox (any case) or all, between two dates in the short date format\n"
                   "(default: 1/1/1998 to today), both included. One line each, fields separated by a tab:\n"
                   "  weekday NAME FOUND DELETED CHECKS     seven lines, Sunday first\n"
                   "  halfhour SLOT FOUND DELETED CHECKS    48 lines, slots 0 (0:00) to 47 (23:30)\n"
                   "  day SERIES DATE VALUE                 the day-by-day points: found, deleted, checks\n"
                   "  topdomain COUNT TEXT, topsender COUNT TEXT   the top-ten bars, top first\n"
                   "  pie NORMAL DELETED                    the two slices of \"% Deleted\"\n"));

} // namespace

} // namespace tarnwell
