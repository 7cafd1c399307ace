#pragma once

#include <QSize>

class QTabWidget;

namespace tarnwell {

// A window's described size, widened where a larger desktop font needs more room to
// show every page tab of `pages` without scroll arrows; `besides` is the window's width
// outside the page control (margins).
QSize roomForTabs(const QSize &described, const QTabWidget &pages, int besides);

} // namespace tarnwell
