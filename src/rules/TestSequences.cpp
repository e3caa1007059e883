/*
 * Runs the rule tests of one test sequence on a student record, all writing into one shared result
 * table. A switch picks the tests for each sequence. The five stage sequences call a local lambda
 * first, which adds the earlier subject-choice and exam-subject tests only when kumulativ is 1.
 * The fixed sequences name their tests outright. Admission, OralAdmission, AbiturResult and
 * AbiturComputation end with a block test and return its result; every other sequence returns
 * nothing.
 */
#include "rules/TestSequences.h"

#include "rules/AdmissionRules.h"
#include "rules/ExamSubjectRules.h"
#include "rules/PrerequisiteRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

bool RunsCumulatively(const TestContext& context)
{
    // Only the stored value 1 turns the earlier stages on; 0, 2 or any other value leaves them
    // out.
    return context.programSettings.kumulativ == 1;
}

std::optional<AbiturBlockResult> RunTestSequence(TestSequence sequence, StudentRecord& record,
                                                 const TestContext& context, TestResultTable& table)
{
    // For ExamSubjects the lambda runs only the subject-choice test, because the exam-subject test
    // follows at once and would otherwise run twice.
    const auto earlierStages = [&] {
        if (!RunsCumulatively(context))
            return;
        TestSubjectChoice(record, context, table);
        if (sequence != TestSequence::ExamSubjects)
            TestExamSubjects(record, context, table);
    };

    // The order of the calls matters: every test writes into the same table, where set replaces an
    // entry and raise keeps the higher level, so a later test can overwrite an entry an earlier
    // one set.
    switch (sequence) {
    case TestSequence::SubjectChoice:
        TestSubjectChoice(record, context, table);
        break;
    case TestSequence::ExamSubjects:
        earlierStages();
        TestExamSubjects(record, context, table);
        break;
    case TestSequence::AfterSemester2:
        earlierStages();
        TestAfterSemester2(record, context, table);
        break;
    case TestSequence::AfterSemester3:
        earlierStages();
        TestAfterSemester3(record, context, table);
        break;
    case TestSequence::AdmissionPrerequisites:
        earlierStages();
        TestAdmissionPrerequisites(record, context, table);
        break;
    case TestSequence::Admission:
        TestSubjectChoice(record, context, table);
        TestExamSubjects(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        return TestAdmissionWritten(record, context, table);
    case TestSequence::OralAdmission:
        TestSubjectChoice(record, context, table);
        TestExamSubjects(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        return TestAdmissionOral(record, context, table);
    case TestSequence::AbiturResult:
        TestSubjectChoice(record, context, table);
        TestExamSubjects(record, context, table);
        TestAfterSemester3(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        return TestAbiturResult(record, context, table);
    // FHR runs only the subject-choice test, whatever kumulativ says.
    case TestSequence::FHR:
        TestSubjectChoice(record, context, table);
        break;
    // AbiturComputation skips the subject-choice and exam-subject tests even when kumulativ is on.
    case TestSequence::AbiturComputation:
        TestAfterSemester3(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        return TestAbiturResult(record, context, table);
    }
    // Reached by the six sequences that end with break, and by any value outside the enumerators.
    return std::nullopt;
}

}  // namespace velmora
