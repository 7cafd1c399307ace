// The subject spelling check with Debian's American English dictionary over 10,000
// realistic subjects: judgements per second with a cold word cache (the first
// pass of a check) and once it is warm (the second pass, Auto mark).
//
//   tarnwell_bench_spelling [SUBJECTS]
#include "classify/pipeline/ReasonList.h"
#include "classify/pipeline/SpellingCheck.h"
#include "classify/rules/SpamOptions.h"
#include "platform/spell/HunspellChecker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

#include <cstdio>
#include <random>

using namespace tarnwell;

namespace {

// Subjects of ordinary and junk mail: common words, made-up words, numbers, prefixes.
QList<QByteArray> subjects(int count)
{
    const QList<QByteArray> words{
        "Re:",      "Fwd:",     "meeting",  "agenda",   "for",      "the",     "quarterly", "report",
        "invoice",  "attached", "your",     "account",  "Lunch",    "on",      "Friday",    "project",
        "update",   "cheap",    "pills",    "viagra",   "offer",    "limited", "time",      "only",
        "FREE",     "money",    "winner",   "claim",    "prize",    "now",     "urgent",    "reply",
        "v1agra",   "mortgage", "rates",    "lowest",   "rolex",    "replica", "watches",   "discount",
        "newsletter", "December", "sale",   "order",    "shipped",  "tracking", "number",   "password",
        "reset",    "security", "alert",    "bank",     "transfer", "pending", "xqzt",      "bargains"};
    std::mt19937 random(9);
    QList<QByteArray> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray subject;
        const int n = 3 + int(random() % 6);
        for (int w = 0; w < n; ++w)
            subject += words.at(int(random() % words.size())) + ' ';
        switch (random() % 4) {
        case 0:
            subject += QByteArray::number(int(random() % 100000)); // a number making each copy unique
            break;
        case 1:
            subject += char('a' + random() % 26);
            break;
        default:
            subject.chop(1);
        }
        out.append(subject);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    HunspellChecker speller(HunspellChecker::defaultDictionary(), {});
    if (!speller.isLoaded()) {
        std::printf("%s\n", qPrintable(speller.loadError()));
        return 1;
    }
    SpamOptions options;
    SubjectSpellingCheck check(options, speller);
    ReasonList reasons;
    const QList<QByteArray> list = subjects(count);

    std::printf("%d subjects, American English dictionary\n", count);
    for (const char *pass : {"cold word cache", "warm word cache"}) {
        int matched = 0;
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &subject : list)
            matched += check.checkSubjectSpelling(subject, reasons).matched;
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        std::printf("  %-16s %8.3f s  %10.0f subjects/s  (%d matched)\n", pass, seconds, count / seconds, matched);
    }
    return 0;
}
