#pragma once

// velmora-tool test --mode M [--seed S] FILE.ORK: the group test run of mode M (1..11) for
// every active record, one line each (tab-separated): index, interneNummer, Name, the
// classification, errors, warnings, hints, and every outcome of tests 10..200 that ran as
// "number:outcome", ascending, separated by blanks. Mode 9 appends Block I, Block II,
// Block III, the total and the grade. Unlike the group run in the program, which stops before
// a new (" ???") or unnamed record, the tool prints every active record.
//
// velmora-tool explain --mode M [--seed S] [--index N] FILE.ORK: the same run, one line per
// finding (tab-separated): index, Name, test number, outcome as `test` prints it, reason,
// place ("Fach: Biologie, Semester 3", "Feld: Attest", or empty); with --index only the
// record of that index.

#include <cstddef>
#include <string>

#include "app/tool/ToolSupport.h"
#include "rules/GroupRuns.h"

namespace velmora::tool {

inline constexpr const char* kTestUsage = "test --mode 1..11 [--seed S] [--yes] DATEI.ORK";
inline constexpr const char* kExplainUsage = "explain --mode 1..11 [--seed S] [--index N] [--yes] DATEI.ORK";

// What a line stands for: a record with its outcomes, or one finding.
enum class TestLineKind { Student, Finding };

// The output of a run, UTF-8, built record by record in database order: a line ending in a
// line feed for every active record. What the tests write into a record stays in the copy
// handed in. `fhr` serves modes 5-7.
class TestLines {
public:
    TestLines(GroupTestMode mode, const TestContext& context, GroupFhrTest* fhr,
              TestLineKind kind = TestLineKind::Student);
    void add(std::size_t index, StudentRecord& record);
    const std::string& text() const { return text_; }

private:
    void addStudent(std::size_t index, const StudentRecord& record, const GroupStudentResult& result);
    void addFindings(std::size_t index, const StudentRecord& record);

    GroupTestMode mode_;
    TestLineKind kind_;
    const TestContext& context_;
    GroupFhrTest* fhr_;
    TestResultTable table_;
    std::string text_;
};

int RunTestCommand(const ToolArgs& args);
int RunExplainCommand(const ToolArgs& args);

}  // namespace velmora::tool
