#include "support/PrintTo.h"
#include "support/TempHome.h"
#include "support/pop3/DeletionInterleaving.h"
#include "support/pop3/DovecotServer.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

// Between the listing and the deletion another session deletes and appends mail:
// nothing unmarked is ever deleted, and every marked message still there is. Each
// case runs its share of the seeds, so a failure names the seed to replay.
constexpr int kShares = 4;
constexpr int kSeedsPerShare = 50;

class InterleavingTest : public test::HomeTest, public ::testing::WithParamInterface<int>
{};

TEST_P(InterleavingTest, WithAnotherSessionOnDovecot)
{
    test::DovecotServer &dovecot = test::DovecotServer::shared();
    ASSERT_TRUE(dovecot.isRunning()) << dovecot.errorText().toStdString();
    for (int i = 0; i < kSeedsPerShare; ++i) {
        const quint32 seed = quint32(GetParam() * kSeedsPerShare + i + 1);
        const QString verdict = test::interleaveOnDovecot(dovecot, seed);
        ASSERT_TRUE(verdict.isEmpty()) << verdict.toStdString();
    }
}

TEST_P(InterleavingTest, WithoutUniqueIdsOnTheScriptedServer)
{
    for (int i = 0; i < kSeedsPerShare; ++i) {
        const quint32 seed = quint32(GetParam() * kSeedsPerShare + i + 1);
        const QString verdict = test::interleaveWithoutUniqueIds(seed);
        ASSERT_TRUE(verdict.isEmpty()) << verdict.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, InterleavingTest, ::testing::Range(0, kShares));

} // namespace
} // namespace tarnwell
