#pragma once

// The built-in texts of the test catalogue (UTF-8), one row per test number that has texts.

#include <array>
#include <span>

namespace velmora {

struct BuiltInTestTexts {
    int number;
    const char* description;
    std::array<const char*, 5> texts;  // per outcome 0..4; "" = empty
};

std::span<const BuiltInTestTexts> BuiltInTestTextTable();

}  // namespace velmora
