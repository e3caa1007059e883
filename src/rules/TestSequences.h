#pragma once

// The test sequences behind the test commands and group runs: which tests run, in which order,
// and which earlier stages a command includes when "Test's kumulativ durchführen" is on.
//
// A sequence covers the stages up to the prerequisite tests. The stages that follow work on
// the Abitur blocks and are run by the command after the sequence, on the same table:
//   AfterSemester3 (single-student command only): the final Abitur test on a copy filled with
//                  the maximum and credited automatically;
//   Admission:     TestAdmissionWritten or TestAdmissionOral, on the same copy;
//   AbiturResult, AbiturComputation: TestAbiturResult, on the same record;
//   FHR:           TestFHR.
// The caller resets the table before and counts it afterwards.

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
    Admission,         // subject choice, exam subjects, admission prerequisites
    AbiturResult,      // subject choice, exam subjects, after semester 3, admission prerequisites
    FHR,               // subject choice
    AbiturComputation, // after semester 3, admission prerequisites (group computation)
};

// True when the context's settings ask for the earlier stages (kumulativ = 1).
bool RunsCumulatively(const TestContext& context);

// Runs the sequence's tests on `record` (the subject-choice test may rewrite "   ???" rows).
void RunTestSequence(TestSequence sequence, StudentRecord& record, const TestContext& context,
                     TestResultTable& table);

} // namespace velmora
