#include "TabRoom.h"

#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace tarnwell {

QSize roomForTabs(const QSize &described, const QTabWidget &pages, int besides)
{
    // The page control's frame on both sides, and a little air after the last tab.
    const int frame = 2 * pages.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &pages) + 4;
    return described.expandedTo(QSize(pages.tabBar()->sizeHint().width() + frame + besides, 0));
}

} // namespace tarnwell
