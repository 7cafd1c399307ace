// Judges realistic header sets against rule tables of 100 and 1,000 rows with a
// 10,000-entry blacklist, on one core, and prints judgements per second: the first
// pass of a check (one call per arriving row), the second pass over all rows, an
// explanation, and the second pass and "Auto mark msgs" on a 100,000-row list.
//
//   tarnwell_bench_pipeline [ROWS]      (the large list; default 100000)
#include "PipelineBenchData.h"

#include "support/RecordingPrompter.h"

#include "classify/pipeline/Classifier.h"
#include "classify/pipeline/ExplainMessage.h"
#include "classify/rules/SpamOptions.h"
#include "mail/MessageListModel.h"
#include "mail/MessageRowBuilder.h"
#include "mail/marks/MarkCommands.h"
#include "mail/marks/MarkCommandsWindow.h"
#include "mail/marks/MessageListSource.h"
#include "platform/RegionalFormats.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <array>
#include <cstdio>
#include <functional>

#include <sched.h>

using namespace tarnwell;

namespace {

// Number of header sets in the first two runs, each judged against 100 and then 1,000 rules.
constexpr int kMessages = 10000;
constexpr int kBlacklist = 10000;

void pinToOneCore()
{
    // CPU 0 is the only CPU in the set, and pid 0 means the calling thread. If pinning fails, the
    // run goes on after printing a note.
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(0, &set);
    if (sched_setaffinity(0, sizeof(set), &set) != 0)
        std::printf("(could not pin to one core; single-threaded anyway)\n");
}

// Wall time of one call of work, in seconds, from the nanosecond timer.
double seconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// A window whose alarm and status calls do nothing, so markAgain is timed without any display
// work.
class QuietWindow final : public MarkCommandsWindow
{
public:
    void stopAlarm() override {}
    void showStatus(const QString &) override {}
};

// The list as the check run leaves it: one row per header set, no marks yet.
void fill(MessageListModel &list, const QList<HeaderEntry> &sets)
{
    const RegionalFormats formats;
    const MessageRowBuilder rows(formats);
    // Clearing first leaves exactly one row per header set, in the order of sets.
    list.clear();
    for (const HeaderEntry &entry : sets)
        list.append(rows.build(entry));
    list.flush();
}

QByteArray markCounts(const MessageListModel &list)
{
    std::array<int, 5> counts{}; // none, delete, question, blacklist, friend
    for (int i = 0; i < list.count(); ++i) {
        const Mark m = list.mark(i);
        // Any mark other than the four named ones is counted in the last slot, the one labelled
        // friend.
        ++counts[size_t(m == kNoMark ? 0 : m == kDeleteMark ? 1 : m == kQuestionMark ? 2 : m == kBlacklistMark ? 3 : 4)];
    }
    return "none " + QByteArray::number(counts[0]) + ", delete " + QByteArray::number(counts[1]) + ", question " +
           QByteArray::number(counts[2]) + ", blacklist " + QByteArray::number(counts[3]) + ", friend " +
           QByteArray::number(counts[4]);
}

// The header sets listed, rules of the given size, and the classifier over both.
struct JudgedList
{
    // Members are initialised in declaration order: tables, options, list, source, then
    // classifier. So list exists before source wraps it, and everything is constructed before the
    // classifier is given it. Options are set in the body only after that, and the list is filled
    // last.
    JudgedList(bench::PipelineBenchData &data, const QList<HeaderEntry> &sets, const KnownList &known, int rules)
        : tables(data.ruleTables(rules)), source(list, sets), classifier({source, tables, options, known, [] { return 1; }})
    {
        // Ordinary generated messages are 2,000 to 61,999 bytes and spam ones 800 to 4,799. With
        // the 50,000 limit, only some ordinary messages exceed it, and they are not deleted for
        // it.
        options.largerOn = true;
        options.largerLimit = 50000;
        options.largerDeletes = false;
        fill(list, sets);
    }

    RuleTables tables;
    SpamOptions options;
    MessageListModel list;
    MessageListSource source;
    Classifier classifier;
};

// All three measurements run on one classifier, one after another. The second pass therefore
// starts from the marks the first pass left, and the explanations read rows already judged twice.
void judgeTenThousand(bench::PipelineBenchData &data, const QList<HeaderEntry> &sets, const KnownList &known, int rules)
{
    JudgedList judged(data, sets, known, rules);
    const RuleTables &tables = judged.tables;
    MessageListModel &list = judged.list;
    Classifier &classifier = judged.classifier;

    std::printf("%d header sets, %d rules (white list %d, subject %d, sender %d, header %d), blacklist %d\n",
                int(sets.size()), rules, tables.gridExcept.ruleRowCount(), tables.gridSubject.ruleRowCount(),
                tables.gridFrom.ruleRowCount(), tables.gridHeader.ruleRowCount(), int(known.size()));
    const double first = seconds([&] {
        for (int i = 0; i < list.count(); ++i)
            classifier.MarkForDeletion(i);
    });
    std::printf("  first pass, one call per arriving row: %8.3f s  %10.0f judgements/s\n", first, list.count() / first);
    // kAllRows asks for every row in one call, as opposed to the per-index calls of the first
    // pass.
    const double second = seconds([&] { classifier.MarkForDeletion(MessageJudge::kAllRows); });
    std::printf("  second pass, all rows:                 %8.3f s  %10.0f judgements/s\n", second, list.count() / second);
    std::printf("  marks: %s\n", markCounts(list).constData());

    // Rows 0 to 999 are explained once each, and the average is printed in microseconds. For
    // example, 0.05 s gives 0.05 / 1000 * 1e6 = 50 us.
    constexpr int kExplained = 1000;
    const double explaining = seconds([&] {
        for (int i = 0; i < kExplained; ++i)
            explainMessage(classifier, i);
    });
    std::printf("  explanation of one row:                %8.1f us\n", explaining / kExplained * 1e6);
}

// No first pass here: the large list is judged whole once, then re-marked through MarkCommands
// with a recording prompter and the quiet window.
void largeList(bench::PipelineBenchData &data, const QList<HeaderEntry> &sets, const KnownList &known, int rules)
{
    JudgedList judged(data, sets, known, rules);
    MessageListModel &list = judged.list;
    Classifier &classifier = judged.classifier;
    test::RecordingPrompter prompter;
    QuietWindow window;
    MarkCommands commands(list, classifier, prompter, window);

    std::printf("%d-row list, %d rules\n", list.count(), rules);
    const double second = seconds([&] { classifier.MarkForDeletion(MessageJudge::kAllRows); });
    std::printf("  second pass:     %8.3f s  %10.0f judgements/s\n", second, list.count() / second);
    // Runs right after the second pass, so it starts from the marks that pass set.
    const double remark = seconds([&] { commands.markAgain(); });
    std::printf("  Auto mark msgs:  %8.3f s  %10.0f judgements/s\n", remark, list.count() / remark);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    pinToOneCore();
    // A non-numeric argument converts to 0, which means an empty large list.
    const int largeRows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    bench::PipelineBenchData data;
    // One data object serves every call, so its generator keeps advancing. The sets, the blacklist
    // and each rule table depend on the order of these calls as well as on the seed.
    const QList<HeaderEntry> sets = data.headerSets(kMessages);
    const KnownList known = data.blacklist(kBlacklist);
    for (int rules : {100, 1000})
        judgeTenThousand(data, sets, known, rules);

    const QList<HeaderEntry> many = data.headerSets(largeRows);
    for (int rules : {100, 1000})
        largeList(data, many, known, rules);
    return 0;
}
