/*
 * Measures colours by relative luminance and contrast ratio, and mixes a colour in ten-percent
 * steps until it reaches the required contrast.
 */
#include "ui/windows/DisplayColours.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The ratio is (lighter + 0.05) / (darker + 0.05), from 1 for equal colours to 21 for white on
// black.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

QColor ReadableOn(const QColor& colour, const QColor& background)
{
    constexpr double kLeast = 3.0;
    // A background below 0.18 luminance counts as dark and is mixed towards white, any other
    // background towards black.
    const QColor towards = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor shown = colour;
    // Each step mixes from the original colour, t = 0.1 up to 1.0, and stops at the first step
    // reaching 3 : 1. Step 10 is plain white or black.
    for (int step = 1; step <= 10 && contrast(shown, background) < kLeast; ++step) {
        const double t = step / 10.0;
        shown = QColor::fromRgbF(static_cast<float>(colour.redF() * (1 - t) + towards.redF() * t),
                                 static_cast<float>(colour.greenF() * (1 - t) + towards.greenF() * t),
                                 static_cast<float>(colour.blueF() * (1 - t) + towards.blueF() * t));
    }
    return shown;
}

}  // namespace velmora
