#pragma once

#include <QColor>

namespace tarnwell {

// Contrast between two colours as the accessibility guidelines measure it: 1 for the
// same lightness up to 21 for black on white. Text wants 4.5, lines and marks 3.
double contrastRatio(const QColor &a, const QColor &b);

// True for a background on which dark text would not read.
bool isDark(const QColor &background);

// `wanted` itself when it stands out from `background` by `ratio`; else the same hue
// made lighter (on a dark background) or darker (on a light one) just enough.
QColor readableOn(const QColor &wanted, const QColor &background, double ratio);

} // namespace tarnwell
