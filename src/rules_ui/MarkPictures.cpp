/*
 * Maps a mark to its resource icon, empty outside the known range.
 */
#include "MarkPictures.h"

namespace tarnwell {

QIcon markIcon(Mark mark)
{
    if (mark < kDeleteMark || mark > kLastFriendImage)
        return {};
    return QIcon(QStringLiteral(":/images/B%1").arg(mark));
}

} // namespace tarnwell
