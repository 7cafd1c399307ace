// A thousand randomized interleavings of a deletion with another POP3 session,
// on dovecot and on the scripted server without UIDL (the tests run 200 of each).
// Prints how many held; any that did not are printed with their seed.

#include "support/pop3/DeletionInterleaving.h"
#include "support/pop3/DovecotServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace tarnwell::test;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    DovecotServer dovecot;
    if (!dovecot.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(dovecot.errorText()));
        return 1;
    }
    int failed = 0;
    for (const bool withIds : {true, false}) {
        QElapsedTimer clock;
        clock.start();
        int held = 0;
        for (int i = 0; i < runs; ++i) {
            // Seeds above the tests' own.
            const quint32 seed = quint32(100000 + i);
            const QString verdict = withIds ? interleaveOnDovecot(dovecot, seed) : interleaveWithoutUniqueIds(seed);
            if (verdict.isEmpty())
                ++held;
            else
                std::printf("  %s\n", qPrintable(verdict));
        }
        failed += runs - held;
        std::printf("%-34s %5d of %5d held  (%.1f s)\n",
                    withIds ? "dovecot, another session" : "scripted server without UIDL", held, runs,
                    double(clock.elapsed()) / 1000.0);
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
