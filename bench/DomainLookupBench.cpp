// The unknown-domain check over 500 messages from 500 distinct domains, against a
// loopback name server that answers each question after 200 ms: the whole list
// judged as the check run judges it (rows arriving, then the second pass), with
// every lookup waited for in turn against lookups overlapped as rows arrive.
//
//   tarnwell_bench_domain_lookup [MESSAGES] [DELAY_MS]
#include "support/dns/ScriptedDnsServer.h"

#include "classify/pipeline/Classifier.h"
#include "classify/pipeline/DomainCheck.h"
#include "classify/pipeline/MessageSource.h"
#include "classify/rules/KnownList.h"
#include "classify/rules/RuleTables.h"
#include "classify/rules/SpamOptions.h"
#include "platform/dns/FixedServerMxSource.h"
#include "platform/dns/MxResolver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace tarnwell;

namespace {

// An in-memory MessageSource in which each row pairs the input the classifier reads with its mark,
// starting as kNoMark. Index access goes through at(), so an out-of-range index throws instead of
// reading past the end.
class Rows final : public MessageSource
{
public:
    void add(const QByteArray &from)
    {
        // Every row has the same subject, name, size and header shape; only the sender address,
        // and so its domain, differs. The header lines end with an empty one.
        MessageInput input{"Quarterly report", from, "Sender", 1000, {"From: Sender <" + from + ">", "Subject: x", ""}};
        m_rows.push_back({input, kNoMark});
    }
    int messageCount() const override { return int(m_rows.size()); }
    MessageInput message(int index) const override { return m_rows.at(size_t(index)).first; }
    Mark mark(int index) const override { return m_rows.at(size_t(index)).second; }
    void setMark(int index, Mark mark) override { m_rows.at(size_t(index)).second = mark; }
    // Counts the rows whose mark is anything but kNoMark; this is the figure printed as marked.
    int marked() const
    {
        int n = 0;
        for (const auto &row : m_rows)
            n += row.second != kNoMark;
        return n;
    }

private:
    std::vector<std::pair<MessageInput, Mark>> m_rows;
};

struct Outcome
{
    double seconds = 0;
    int marked = 0;
    QString unknown;
};

// Builds a fresh classifier, resolver and cache set on every call, so the serial run leaves no
// cached answers for the overlapped one. Only the middle optional-check slot is filled, which
// leaves the unknown-domain check as the only optional check. The timer covers both passes.
Outcome judge(test::ScriptedDnsServer &server, int messages, bool overlapped)
{
    RuleTables tables;
    SpamOptions options;
    options.validDomains = true;
    KnownList known;
    Rows rows;
    Classifier classifier({rows, tables, options, known, [] { return 1; }});
    MxResolver resolver(std::make_unique<FixedServerMxSource>(*NameServerAddress::parse(server.address()), 60000));
    DomainCaches caches;
    UnknownDomainCheck check(options, resolver, caches);
    classifier.setOptionalChecks({nullptr, &check, nullptr});

    QElapsedTimer timer;
    timer.start();
    // Rows are appended one at a time to imitate arrival. Overlapped hands each new row to
    // judgeArrivedRow; serial judges it at once with MarkForDeletion on that single index.
    for (int i = 0; i < messages; ++i) {
        rows.add("someone@d" + QByteArray::number(i) + ".test"); // odd ones exist
        if (overlapped)
            classifier.judgeArrivedRow(i);
        else
            classifier.MarkForDeletion(i);
    }
    // The second pass over all rows, as the check run ends, is inside the timed span.
    classifier.MarkForDeletion(MessageJudge::kAllRows);
    return {double(timer.nsecsElapsed()) / 1e9, rows.marked(), options.unknownCount};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int messages = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const int delayMs = argc > 2 ? QByteArray(argv[2]).toInt() : 200;

    // Every name defaults to NoSuchName, and the loop gives odd-numbered domains an MX reply. With
    // 500 messages, d1 to d499 (250 domains) answer with MX, and d0 to d498 (250 domains) do not.
    test::ScriptedDnsServer server(test::ScriptedDnsServer::Reply::NoSuchName);
    for (int i = 1; i < messages; i += 2)
        server.setReply("d" + QByteArray::number(i) + ".test", test::ScriptedDnsServer::Reply::WithMx);
    server.setDelayMs(delayMs);
    if (!server.isListening()) {
        std::printf("cannot open a name server on loopback\n");
        return 1;
    }

    std::printf("%d messages from %d distinct domains, name server answers after %d ms (in flight at most %d)\n",
                messages, messages, delayMs, MxResolver::kDefaultInFlight);
    std::printf("%-12s %10s %14s %8s %10s\n", "lookups", "seconds", "x one delay", "marked", "unknown");
    for (const bool overlapped : {false, true}) {
        const Outcome o = judge(server, messages, overlapped);
        // The x one delay column divides elapsed time by one answer delay. For example, 25 s at
        // 200 ms prints 125.0, while a run waiting for each of 500 lookups in turn would print
        // near 500.
        std::printf("%-12s %10.2f %14.1f %8d %10s\n", overlapped ? "overlapped" : "serial", o.seconds,
                    o.seconds * 1000.0 / delayMs, o.marked, qPrintable(o.unknown));
    }
    return 0;
}
