/*
 * Turns a mark into its spoken word, translated in the "Mark" context. All friend images from 3 to
 * 14 share one word; any other value, kNoMark included, gives an empty string.
 */
#include "MarkMeaning.h"

#include <QCoreApplication>

namespace tarnwell {

QString markMeaning(Mark mark)
{
    if (mark == kDeleteMark)
        return QCoreApplication::translate("Mark", "marked for deletion");
    if (mark == kQuestionMark)
        return QCoreApplication::translate("Mark", "question");
    if (mark == kBlacklistMark)
        return QCoreApplication::translate("Mark", "blacklisted");
    if (isFriendImage(mark))
        return QCoreApplication::translate("Mark", "friend");
    return {};
}

} // namespace tarnwell
