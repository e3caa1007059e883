#pragma once

// Readable test outcomes in GoogleTest failure messages.

#include <ostream>

#include "rules/TestResults.h"

namespace velmora {

inline void PrintTo(TestOutcome outcome, std::ostream* os)
{
    constexpr const char* kNames[] = {"NotRun", "Done", "Passed", "Hint", "Warning", "Error"};
    const int value = static_cast<int>(outcome);
    if (value >= -1 && value <= 4)
        *os << kNames[value + 1];
    else
        *os << "TestOutcome(" << value << ")";
}

}  // namespace velmora
