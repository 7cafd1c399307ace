/*
 * Keeps the score of "Bust a spam". bust adds a fixed step, capped at the int maximum. setShown
 * reads the score back from the displayed text. farewellFor picks a sound and a message from the
 * gain since the box was shown.
 */
#include "BustPoints.h"

#include <limits>

namespace tarnwell {

void BustPoints::bust(bool withSound)
{
    const int step = withSound ? kWithSound : kWithoutSound;
    // A very patient user stops at the top instead of going negative.
    m_points = m_points > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max() : m_points + step;
}

void BustPoints::setShown(const QString &text)
{
    bool ok = false;
    // Blanks around the number are trimmed, so " 42 " reads as 42; text like "4x" fails to convert
    // and sets the score to 0.
    const int number = text.trimmed().toInt(&ok);
    m_points = ok ? number : 0;
}

BustPoints::Farewell BustPoints::farewellFor(int gained)
{
    // The thresholds are tested from the highest down, so a gain of 12 gets the second message; a
    // gain below 5 gets empty fields.
    if (gained >= 20)
        return {QStringLiteral("sp3"), QStringLiteral("Wow! Take it easy partner! You might break your mouse!!")};
    if (gained >= 10)
        return {QStringLiteral("sp2"),
                QStringLiteral("Sigh! Now don't you feel better now that you got that off your chest?")};
    if (gained >= 5)
        return {QStringLiteral("sp2"), QStringLiteral("Sure feels good to let off some steam.")};
    return {};
}

} // namespace tarnwell
