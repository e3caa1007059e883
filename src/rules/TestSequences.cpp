#include "rules/TestSequences.h"

#include "rules/ExamSubjectsTest.h"
#include "rules/PrerequisiteTests.h"
#include "rules/SubjectChoiceTest.h"

namespace velmora {

bool RunsCumulatively(const TestContext& context)
{
    return context.programSettings.kumulativ == 1;
}

void RunTestSequence(TestSequence sequence, StudentRecord& record, const TestContext& context,
                     TestResultTable& table)
{
    const auto earlierStages = [&] {
        if (!RunsCumulatively(context))
            return;
        TestSubjectChoice(record, context, table);
        if (sequence != TestSequence::ExamSubjects)
            TestExamSubjects(record, context, table);
    };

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
        break;
    case TestSequence::AbiturResult:
        TestSubjectChoice(record, context, table);
        TestExamSubjects(record, context, table);
        TestAfterSemester3(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        break;
    case TestSequence::FHR:
        TestSubjectChoice(record, context, table);
        break;
    case TestSequence::AbiturComputation:
        TestAfterSemester3(record, context, table);
        TestAdmissionPrerequisites(record, context, table);
        break;
    }
}

} // namespace velmora
