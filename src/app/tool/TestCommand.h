#pragma once

// velmora-tool test --mode M [--seed S] FILE.ORK: the group test run of mode M (1..11) for
// every active record, one line each (tab-separated): index, interneNummer, Name, the
// classification, errors, warnings, hints, and every outcome of tests 10..200 that ran as
// "number:outcome", ascending, separated by blanks. Mode 9 appends Block I, Block II,
// Block III, the total and the grade. Unlike the group run in the program, which stops before
// a new (" ???") or unnamed record, the tool prints every active record.

#include <string>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "rules/GroupRuns.h"

namespace velmora::tool {

inline constexpr const char* kTestUsage = "test --mode 1..11 [--seed S] [--yes] DATEI.ORK";

// The output for `records` (database order), UTF-8, every line ending in a line feed. Records
// are copies: whatever the tests write into them is not kept. `fhr` serves modes 5-7.
std::string TestOutput(std::vector<StudentRecord> records, GroupTestMode mode, const TestContext& context,
                       GroupFhrTest* fhr);

int RunTestCommand(const ToolArgs& args);

}  // namespace velmora::tool
