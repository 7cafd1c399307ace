#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace tarnwell {

// What a chart draws, in words, for a screen reader: each series by its name with
// its values by category (bars), its slices (pie) or its size and peak (lines).
QString chartSummary(const QChart &chart);

} // namespace tarnwell
