#pragma once

// velmora-tool test --mode M [--seed S] FILE.ORK: the group test run of mode M (1..11) for
// every active record, one line each (tab-separated): index, interneNummer, Name, the
// classification, errors, warnings, hints, and every outcome of tests 10..200 that ran as
// "number:outcome", ascending, separated by blanks. Mode 9 appends Block I, Block II,
// Block III, the total and the grade. Unlike the group run in the program, which stops before
// a new (" ???") or unnamed record, the tool prints every active record.

#include <cstddef>
#include <string>

#include "app/tool/ToolSupport.h"
#include "rules/GroupRuns.h"

namespace velmora::tool {

inline constexpr const char* kTestUsage = "test --mode 1..11 [--seed S] [--yes] DATEI.ORK";

// The output of a run, UTF-8, built record by record in database order: a line ending in a
// line feed for every active record. What the tests write into a record stays in the copy
// handed in. `fhr` serves modes 5-7.
class TestLines {
public:
    TestLines(GroupTestMode mode, const TestContext& context, GroupFhrTest* fhr);
    void add(std::size_t index, StudentRecord& record);
    const std::string& text() const { return text_; }

private:
    GroupTestMode mode_;
    const TestContext& context_;
    GroupFhrTest* fhr_;
    TestResultTable table_;
    std::string text_;
};

int RunTestCommand(const ToolArgs& args);

}  // namespace velmora::tool
