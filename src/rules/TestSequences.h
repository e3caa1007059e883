#pragma once

// The test sequences behind the test commands and group runs: which tests run, in which order,
// and which earlier stages a command includes when "Test's kumulativ durchführen" is on.
//
// The sequences of the admission and result commands end with their test of the Abitur blocks
// and return the blocks: Admission and OralAdmission with TestAdmissionWritten or
// TestAdmissionOral, which write the assumed ratings into the record (callers pass a copy);
// AbiturResult and AbiturComputation with TestAbiturResult. The single-student command after
// the 3rd semester runs the final Abitur test itself, on a copy filled with the maximum and
// credited automatically; the FHR sequence is followed by TestFHR.
// The caller resets the table before and counts it afterwards.

#include <optional>

#include "compute/AbiturBlocks.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

enum class TestSequence {
    // Follow the setting "Test's kumulativ durchführen": the earlier stages in brackets run
    // first only when it is on.
    SubjectChoice,          // subject choice
    ExamSubjects,           // (subject choice), exam subjects
    AfterSemester2,         // (subject choice, exam subjects), after semester 2
    AfterSemester3,         // (subject choice, exam subjects), after semester 3
    AdmissionPrerequisites, // (subject choice, exam subjects), admission prerequisites
    // Fixed, whatever the setting.
    Admission,         // subject choice, exam subjects, admission prerequisites, written admission
    OralAdmission,     // subject choice, exam subjects, admission prerequisites, oral admission
    AbiturResult,      // subject choice, exam subjects, after semester 3, admission prerequisites,
                       // final Abitur test
    FHR,               // subject choice
    AbiturComputation, // after semester 3, admission prerequisites, final Abitur test (group
                       // computation)
};

// True when the context's settings ask for the earlier stages (kumulativ = 1).
bool RunsCumulatively(const TestContext& context);

// Runs the sequence's tests on `record` (the subject-choice test may rewrite "   ???" rows, the
// admission tests write their assumed ratings). Returns the blocks of the sequences that end
// with a test of the Abitur blocks, nothing for the others.
std::optional<AbiturBlockResult> RunTestSequence(TestSequence sequence, StudentRecord& record,
                                                 const TestContext& context, TestResultTable& table);

} // namespace velmora
