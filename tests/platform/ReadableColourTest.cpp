/*
 * Tests contrastRatio, which is symmetric and runs from 1 to 21, and isDark for a range of
 * backgrounds. It also tests readableOn, which keeps a colour that already meets the requested
 * ratio against its background. Otherwise readableOn moves the colour lighter on a dark background
 * or darker on a light one, only as far as the ratio needs, and keeps its hue.
 */
#include "platform/widgets/ReadableColour.h"

#include <gtest/gtest.h>

namespace tarnwell {
namespace {

TEST(ReadableColourTest, ContrastRatioRunsFromOneToTwentyOne)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 0.01) << "the order does not matter";
    // Two identical colours have the lowest possible ratio, 1.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
    // Pure blue on white, a known figure.
    EXPECT_NEAR(contrastRatio(Qt::blue, Qt::white), 8.59, 0.01);
    // A colour's ratio against white times its ratio against black is always 21: here 8.59 * 2.44
    // is about 20.96.
    EXPECT_NEAR(contrastRatio(Qt::blue, Qt::black), 2.44, 0.01);
}

TEST(ReadableColourTest, DarkAndLightBackgrounds)
{
    EXPECT_TRUE(isDark(QColor(0x1e, 0x1e, 0x21)));
    EXPECT_TRUE(isDark(Qt::blue));
    EXPECT_FALSE(isDark(Qt::white));
    EXPECT_FALSE(isDark(QColor(0xef, 0xef, 0xef)));
    EXPECT_FALSE(isDark(Qt::yellow));
}

TEST(ReadableColourTest, AColourIsChangedOnlyAsMuchAsItsBackgroundAsks)
{
    struct Case
    {
        QColor wanted;
        QColor background;
        double ratio;
        bool kept;
    };
    // Blue on white (8.59) meets 4.5 and is kept, but blue on the dark grey misses even 3.0 and
    // must be lifted. Yellow on white misses 3.0 and must darken. White on white starts at ratio 1
    // and can only be darkened.
    const Case cases[] = {
        {Qt::blue, Qt::white, 4.5, true},
        {Qt::blue, QColor(0x1e, 0x1e, 0x21), 4.5, false},
        {Qt::blue, QColor(0x1e, 0x1e, 0x21), 3.0, false},
        {QColor(0, 128, 0), QColor(0x1e, 0x1e, 0x21), 3.0, true},
        {Qt::yellow, Qt::white, 3.0, false},
        {Qt::red, Qt::black, 4.5, true},
        {QColor(0x10, 0x10, 0x10), Qt::black, 4.5, false},
        {Qt::white, Qt::white, 4.5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.wanted.name().toStdString() + " on " + c.background.name().toStdString());
        const QColor got = readableOn(c.wanted, c.background, c.ratio);
        // The 0.01 slack allows for rounding to 8-bit channels.
        EXPECT_GE(contrastRatio(got, c.background), c.ratio - 0.01);
        if (c.kept) {
            EXPECT_EQ(got, c.wanted);
            continue;
        }
        // Moved away from the background, and no further than needed.
        EXPECT_LT(contrastRatio(got, c.background), c.ratio + 0.1);
        if (isDark(c.background))
            EXPECT_GT(got.lightnessF(), c.wanted.lightnessF());
        else
            EXPECT_LT(got.lightnessF(), c.wanted.lightnessF());
    }
}

TEST(ReadableColourTest, TheHueStaysWhenLifted)
{
    const QColor lifted = readableOn(Qt::blue, QColor(0x1e, 0x1e, 0x21), 4.5);
    // Lifting changes lightness only, so the HSL hue stays and blue still outweighs red.
    EXPECT_EQ(lifted.hslHue(), QColor(Qt::blue).hslHue());
    EXPECT_GT(lifted.blue(), lifted.red());
}

} // namespace
} // namespace tarnwell
