/*
 * Tests that AutomaticChecking ticks only while it is enabled and no pause is held. setEnabled
 * stores the minutes countdown whether it switches checking on or off. Each Pause handle ends its
 * hold exactly once, whether it is reset, released twice, moved from or overwritten. A
 * parameterised suite holds three nested pauses and ends them in three orders, and expects the
 * tick back only after the last one ends.
 */
#include "mail/AutomaticChecking.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tarnwell::test {

namespace {

TEST(AutomaticCheckingTest, TicksOnlyWhileSwitchedOn)
{
    AutomaticChecking automatic;
    EXPECT_FALSE(automatic.isTicking());
    // The interval is already 60000 before checking is switched on; only isTicking depends on
    // setEnabled.
    EXPECT_EQ(automatic.tickInterval(), 60000);

    automatic.setEnabled(true, 5);
    EXPECT_TRUE(automatic.isTicking());
    EXPECT_EQ(automatic.minutesToNextCheck(), 5);

    // Switching off still stores the minutes passed in, so the countdown reads 7 while the tick is
    // stopped.
    automatic.setEnabled(false, 7);
    EXPECT_FALSE(automatic.isTicking());
    EXPECT_EQ(automatic.minutesToNextCheck(), 7);
}

// The pauses a modal dialog, a check and a deletion hold, ended in any order: the
// tick comes back only when the last of them ends.
struct ReleaseOrder
{
    const char *name;
    std::vector<int> order;
};

class AutomaticCheckingPauseTest : public ::testing::TestWithParam<ReleaseOrder>
{
};

TEST_P(AutomaticCheckingPauseTest, NestedPausesResumeTheTickWhenTheLastEnds)
{
    AutomaticChecking automatic;
    automatic.setEnabled(true, 10);
    // Each optional holds one pause so the order parameter can end them one at a time by index 0
    // to 2.
    std::optional<AutomaticChecking::Pause> pauses[3];
    for (auto &pause : pauses) {
        pause.emplace(automatic.pause());
        EXPECT_FALSE(automatic.isTicking());
    }

    const std::vector<int> &order = GetParam().order;
    for (size_t i = 0; i < order.size(); ++i) {
        pauses[order[i]].reset();
        // last becomes true only after the third release. For Interleaved {1, 0, 2} the tick stays
        // off after ending 1 and 0 and comes back after ending 2.
        const bool last = i + 1 == order.size();
        EXPECT_EQ(automatic.isTicking(), last) << "after ending pause " << order[i];
        EXPECT_EQ(automatic.isPaused(), !last);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, AutomaticCheckingPauseTest,
                         ::testing::Values(ReleaseOrder{"InnermostFirst", {2, 1, 0}},
                                           ReleaseOrder{"OutermostFirst", {0, 1, 2}},
                                           ReleaseOrder{"Interleaved", {1, 0, 2}}),
                         [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(AutomaticCheckingTest, APauseEndsOnceWhetherReleasedMovedOrDestroyed)
{
    AutomaticChecking automatic;
    automatic.setEnabled(true, 10);
    AutomaticChecking::Pause outer = automatic.pause();
    {
        AutomaticChecking::Pause inner = automatic.pause();
        // The move passes the hold from inner to moved. Releasing twice must end only that one
        // hold, so outer still keeps the tick stopped, and the later destruction of inner and
        // moved ends nothing.
        AutomaticChecking::Pause moved = std::move(inner);
        moved.release();
        moved.release();
        EXPECT_FALSE(automatic.isTicking()) << "the outer pause still holds";
    }
    EXPECT_FALSE(automatic.isTicking());
    // Assigning an empty Pause over outer ends the last hold, so the tick resumes.
    outer = AutomaticChecking::Pause();
    EXPECT_TRUE(automatic.isTicking());
}

TEST(AutomaticCheckingTest, SwitchingOnDuringAPauseWaitsForItsEnd)
{
    AutomaticChecking automatic;
    // The pause is taken before checking is enabled, so enabling must not start the tick while the
    // pause holds.
    std::optional<AutomaticChecking::Pause> dialog(automatic.pause());

    automatic.setEnabled(true, 3); // the General settings dialog is confirmed
    EXPECT_FALSE(automatic.isTicking());

    dialog.reset();
    EXPECT_TRUE(automatic.isTicking());
}

} // namespace

} // namespace tarnwell::test
