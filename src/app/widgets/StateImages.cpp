/*
 * Keeps the state pictures in a list indexed by mark value, so a mark finds its picture directly,
 * and gives each mark a description for tooltips.
 */
#include "StateImages.h"

#include "base/Mark.h"

namespace tarnwell {

void StateImages::load()
{
    // The list is cleared first, so a second load does not append duplicates.
    m_images.clear();
    for (Mark mark = kDeleteMark; mark <= kLastFriendImage; ++mark)
        m_images.append(QIcon(QStringLiteral(":/images/B%1").arg(mark)));
}

QIcon StateImages::forMark(int mark) const
{
    // A mark outside the loaded range, and any mark before load() has run, gives a null icon.
    if (mark < 0 || mark >= m_images.size())
        return {};
    return m_images.at(mark);
}

QString StateImages::describe(int mark)
{
    if (mark == kDeleteMark)
        return QStringLiteral("Marked for deletion");
    if (mark == kQuestionMark)
        return QStringLiteral("Questionable: look at it before deleting");
    if (mark == kBlacklistMark)
        return QStringLiteral("Known spammer: marked for deletion");
    if (isFriendImage(mark))
        return QStringLiteral("Accepted by the white list");
    // Any value matching none of the tests, including an unknown one, reads as not marked.
    return QStringLiteral("Not marked");
}

} // namespace tarnwell
