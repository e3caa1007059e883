#pragma once

// A table of rule outcomes written as a list: `TableOf({{1, TestOutcome::Error}, {20, ...}})`.

#include <initializer_list>

#include "rules/TestResults.h"

namespace velmora::testing {

struct NumberedOutcome {
    int number;
    TestOutcome outcome;
};

// The outcomes set and counted, as a rule run leaves its table.
inline TestResultTable TableOf(std::initializer_list<NumberedOutcome> outcomes)
{
    TestResultTable table;
    for (const NumberedOutcome& entry : outcomes)
        table.set(entry.number, entry.outcome);
    CountTestResults(table);
    return table;
}

}  // namespace velmora::testing
