/*
 * Tests BustPoints: busts add points, the sum saturates instead of overflowing, typed text is read
 * back as points, and farewellFor picks a sound and message from the points gained.
 */
#include "about/BustPoints.h"

#include "support/PrintTo.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarnwell;

TEST(BustPointsTest, TenWithSoundOneWithout)
{
    // Starting at 7, a bust with sound adds 10 (17) and one without adds 1 (18). atShowing keeps
    // the starting value, and reset() clears only the points.
    BustPoints points(7);
    points.bust(true);
    EXPECT_EQ(points.points(), 17);
    points.bust(false);
    EXPECT_EQ(points.points(), 18);
    EXPECT_EQ(points.atShowing(), 7);
    points.reset();
    EXPECT_EQ(points.points(), 0);
    EXPECT_EQ(points.atShowing(), 7);
}

TEST(BustPointsTest, StopsAtTheTopInsteadOfWrapping)
{
    // Three below the int maximum plus 10 would wrap to a negative number, but the counter clamps
    // at the maximum instead.
    BustPoints points(std::numeric_limits<int>::max() - 3);
    points.bust(true);
    EXPECT_EQ(points.points(), std::numeric_limits<int>::max());
}

TEST(BustPointsTest, ShownTextThatIsNoWholeNumberCountsAsZero)
{
    BustPoints points(40);
    // Blanks around the number are ignored, so " 25 " reads as 25. A word, or a number too large
    // for an int, gives 0 rather than keeping the earlier value.
    points.setShown(" 25 ");
    EXPECT_EQ(points.points(), 25);
    points.setShown("twelve");
    EXPECT_EQ(points.points(), 0);
    points.setShown("99999999999999");
    EXPECT_EQ(points.points(), 0);
}

TEST(BustPointsTest, FarewellByPointsGained)
{
    const QString wow = "Wow! Take it easy partner! You might break your mouse!!";
    const QString sigh = "Sigh! Now don't you feel better now that you got that off your chest?";
    const QString steam = "Sure feels good to let off some steam.";
    // The table pins the bands. Below 5 there is no sound or message, and negative gains fall here
    // too. From 5 to 9 it is sp2 with the steam text, from 10 to 19 sp2 with the sigh text, and
    // from 20 up sp3 with the wow text.
    const struct
    {
        int gained;
        QString sound;
        QString message;
    } cases[] = {
        {-30, "", ""},   {0, "", ""},        {4, "", ""},        {5, "sp2", steam}, {9, "sp2", steam},
        {10, "sp2", sigh}, {19, "sp2", sigh}, {20, "sp3", wow}, {500, "sp3", wow},
    };
    for (const auto &c : cases) {
        const BustPoints::Farewell farewell = BustPoints::farewellFor(c.gained);
        // The gain is streamed into each failure message, so a broken band is named by its input.
        EXPECT_EQ(farewell.sound, c.sound) << c.gained;
        EXPECT_EQ(farewell.message, c.message) << c.gained;
    }
}
