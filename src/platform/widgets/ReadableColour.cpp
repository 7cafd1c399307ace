/*
 * Computes colour contrast with the relative-luminance formula of the web accessibility guidelines
 * (WCAG). readableOn uses it to push a colour toward white or black until it stands out enough
 * from a background.
 */
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace tarnwell {

namespace {

double linear(double channel)
{
    // Converts one sRGB channel in 0..1 to linear light, as the luminance formula requires.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Weights the linear channels by the eye's sensitivity, green most and blue least; white gives
    // 1 and black 0.
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share), float(a.alphaF()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Lighter over darker, each plus 0.05, so the ratio ranges from 1 up to (1+0.05)/0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The 0.18 cut follows from equal contrast: white gives 1.05/(L+0.05) and black gives
// (L+0.05)/0.05, which are equal when (L+0.05)² = 0.0525, so L ≈ 0.18.
bool isDark(const QColor &background)
{
    // Where white and black text would read equally well.
    return luminance(background) < 0.18;
}

// Moves toward white on dark backgrounds and toward black on light ones, so the colour's hue
// shifts as little as needed.
QColor readableOn(const QColor &wanted, const QColor &background, double ratio)
{
    if (contrastRatio(wanted, background) >= ratio)
        return wanted;
    const QColor end = isDark(background) ? QColor(Qt::white) : QColor(Qt::black);
    // The least share of white or black that reaches the ratio; the end itself at worst.
    double low = 0.0;
    double high = 1.0;
    // Bisection on the share of the end colour. After 20 halvings the interval is 1/2^20 wide,
    // about one millionth, far below one colour step.
    for (int step = 0; step < 20; ++step) {
        const double middle = (low + high) / 2;
        if (contrastRatio(mixed(wanted, end, middle), background) >= ratio)
            high = middle;
        else
            low = middle;
    }
    // Uses high, the side that passed the test, rather than the midpoint, which might fall short
    // of the ratio.
    return mixed(wanted, end, high);
}

} // namespace tarnwell
