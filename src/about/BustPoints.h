#pragma once

#include <QString>

namespace tarnwell {

// The points of "Bust a spam": ten a bust with sound, one without, and a word on
// closing according to the points gained since the box was shown.
class BustPoints
{
public:
    static constexpr int kWithSound = 10;
    static constexpr int kWithoutSound = 1;

    struct Farewell
    {
        QString sound;   // played when sound is on; empty for none
        QString message; // empty for no message
    };

    explicit BustPoints(int shown = 0) : m_points(shown), m_atShowing(shown) {}

    int points() const { return m_points; }
    int atShowing() const { return m_atShowing; }
    void bust(bool withSound);
    void reset() { m_points = 0; }
    // Takes the number as shown; text that is not a whole number counts as 0.
    void setShown(const QString &text);

    Farewell farewell() const { return farewellFor(m_points - m_atShowing); }
    static Farewell farewellFor(int gained);

private:
    int m_points;
    int m_atShowing;
};

} // namespace tarnwell
