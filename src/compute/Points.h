#pragma once

// Reading the points texts of a record for the computations. A points text counts only when
// it is exactly one of "00".."15"; anything else is open (missing).

#include <string_view>

#include "data/Conversions.h"

namespace velmora {

// 0..15 for a valid points text, -1 when it is open.
inline int ValidPoints(std::string_view text)
{
    return text.size() == 2 ? PointsValue(text, true) : -1;
}

inline bool IsOpen(std::string_view text)
{
    return ValidPoints(text) < 0;
}

// The value a points text adds to a sum: open texts add 0.
inline int SummandPoints(std::string_view text)
{
    const int points = ValidPoints(text);
    return points < 0 ? 0 : points;
}

}  // namespace velmora
