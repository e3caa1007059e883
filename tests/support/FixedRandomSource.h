#pragma once

// A random source that hands out the given values in turn (cycling), so tests know the
// blind test's outcomes.

#include <initializer_list>
#include <vector>

#include "rules/RandomSource.h"

namespace velmora::testing {

class FixedRandomSource final : public RandomSource {
public:
    FixedRandomSource(std::initializer_list<int> values = {0}) : values_(values) {}

    int next(int bound) override
    {
        const int value = values_[position_++ % values_.size()];
        ++draws;
        return bound > 0 ? value % bound : 0;
    }

    int draws = 0;

private:
    std::vector<int> values_;
    std::size_t position_ = 0;
};

}  // namespace velmora::testing
