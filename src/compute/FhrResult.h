#pragma once

// The school part of the Fachhochschulreife as the FHR computations and the FHR test return it.

#include <cstdint>

namespace velmora {

struct FHRResult {
    std::int32_t gesamt = 0;   // einfach + doppelt
    std::int32_t einfach = 0;  // sum of the single results
    std::int32_t doppelt = 0;  // twice the sum of the four main-subject results
    std::int32_t fourth = 0;   // stays 0; shown as number text 3 by the FHR test command

    bool operator==(const FHRResult&) const = default;
};

// The pair of consecutive semesters an FHR is computed from is named by its first semester.
inline constexpr int kFirstFhrPair = 1;  // semesters 1 + 2
inline constexpr int kLastFhrPair = 3;   // semesters 3 + 4
inline constexpr bool IsFhrPair(int n)
{
    return n >= kFirstFhrPair && n <= kLastFhrPair;
}

}  // namespace velmora
