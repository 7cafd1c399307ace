#include "app/ColumnFit.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

namespace tarnwell {

namespace {

using Widths = ColumnFit::Widths;

struct FitCase
{
    const char *name;
    Widths preferred;
    int available;
    Widths shown;
    bool fits = true;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.name;
}

class ColumnFitTest : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(ColumnFitTest, TheSubjectTakesWhatTheOthersLeave)
{
    const FitCase &c = GetParam();
    const Widths shown = ColumnFit::fit(c.preferred, c.available);
    EXPECT_EQ(shown, c.shown);
    const int total = std::accumulate(shown.begin(), shown.end(), 0);
    if (c.fits)
        EXPECT_EQ(total, c.available) << "every column in sight and no gap after the last";
    else
        EXPECT_GT(total, c.available) << "the list scrolls sideways";
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnFitTest,
    ::testing::Values(
        // The default widths are 650 pixels; the list of a 640 pixel window shows fewer.
        FitCase{"DefaultWindow", {220, 140, 120, 40, 130}, 636, {206, 140, 120, 40, 130}},
        FitCase{"WideWindow", {220, 140, 120, 40, 130}, 1276, {846, 140, 120, 40, 130}},
        FitCase{"ExactlyTheDefaults", {220, 140, 120, 40, 130}, 650, {220, 140, 120, 40, 130}},
        // Sender and Real name give width in proportion to what they can spare
        // (80 and 60 over their least), the Subject keeps its least width.
        FitCase{"NarrowWindow", {220, 140, 120, 40, 130}, 472, {100, 107, 95, 40, 130}},
        FitCase{"NarrowerThanEverything", {220, 140, 120, 40, 130}, 200, {100, 60, 60, 40, 130}, false},
        FitCase{"OnlySenderCanGive", {220, 200, 50, 40, 130}, 472, {100, 152, 50, 40, 130}},
        FitCase{"UserWidthsBeyondTheWindow", {220, 60, 60, 300, 300}, 472, {100, 60, 60, 300, 300}, false}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST(ColumnFitDrag, AnotherColumnKeepsTheWidthItWasDraggedTo)
{
    const Widths before{220, 140, 120, 40, 130};
    EXPECT_EQ(ColumnFit::dragged(before, 3, 40, 75), (Widths{220, 140, 120, 75, 130}));
    EXPECT_EQ(ColumnFit::dragged(before, 4, 130, 2), (Widths{220, 140, 120, 40, ColumnFit::kMinDragged}));
}

TEST(ColumnFitDrag, WideningTheSubjectMovesItsBorderIntoTheSender)
{
    const Widths before{206, 140, 120, 40, 130};
    EXPECT_EQ(ColumnFit::dragged(before, 0, 206, 256), (Widths{206, 90, 120, 40, 130}));
    EXPECT_EQ(ColumnFit::dragged(before, 0, 206, 156), (Widths{206, 190, 120, 40, 130}));
    EXPECT_EQ(ColumnFit::dragged(before, 0, 206, 600), (Widths{206, ColumnFit::kMinDragged, 120, 40, 130}));
    // The fitted result shows the subject as wide as it was dragged.
    EXPECT_EQ(ColumnFit::fit(ColumnFit::dragged(before, 0, 206, 256), 636)[0], 256);
}

} // namespace

} // namespace tarnwell
