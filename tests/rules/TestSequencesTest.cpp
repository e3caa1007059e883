/*
 * Checks RunTestSequence: which test families a sequence runs, depending on the cumulative
 * setting; which of two prerequisite tests decides test 60; how subject choice rewrites the record
 * it is given; and which sequences return Abitur block results. Every run shares one RuleSetup.
 * The fixture's run clears its results and draw counter before each sequence, keeps the record and
 * blocks that the sequence leaves, and reports what tests 20, 40 and 60 hold.
 */
#include <gtest/gtest.h>

#include <optional>

#include "rules/TestSequences.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;

// Which families left outcomes in the table; the prerequisite variants tell apart by test 60.
struct Ran {
    bool subjectChoice;
    bool examSubjects;
    TestOutcome test60; // Passed after semester 2, Done after semester 3 or admission, NotRun
};

class TestSequencesTest : public ::testing::Test {
protected:
    // The record is passed by value, so each run works on its own copy. lastRecord keeps the copy
    // as RunTestSequence left it, and resetting draws lets a case count only this run's tests.
    Ran run(TestSequence sequence, bool cumulative, StudentRecord record)
    {
        setup.settings.kumulativ = cumulative ? 1 : 0;
        setup.results.reset();
        setup.random.draws = 0;
        blocks = RunTestSequence(sequence, record, setup.context(), setup.results);
        lastRecord = record;
        return {setup.outcome(20) != O::NotRun, setup.outcome(40) != O::NotRun, setup.outcome(60)};
    }

    RuleSetup setup;
    StudentRecord lastRecord{};
    std::optional<AbiturBlockResult> blocks;
};

} // namespace

// Draws count the tests that ran. For example, ExamSubjects with cumulative on runs subject choice
// and exam subjects, 2 tests for 4 draws; with it off, only the exam subject test runs, for 2
// draws. Admission and the later sequences run the earlier families even when not cumulative.
TEST_F(TestSequencesTest, EarlierStagesRunOnlyWhenCumulative)
{
    struct Case {
        TestSequence sequence;
        bool cumulative;
        Ran expected;
        int tests; // each test draws the blind test twice
    };
    const Case cases[] = {
        {TestSequence::SubjectChoice, true, {true, false, O::NotRun}, 1},
        {TestSequence::SubjectChoice, false, {true, false, O::NotRun}, 1},
        {TestSequence::ExamSubjects, true, {true, true, O::NotRun}, 2},
        {TestSequence::ExamSubjects, false, {false, true, O::NotRun}, 1},
        {TestSequence::AfterSemester2, true, {true, true, O::Passed}, 3},
        {TestSequence::AfterSemester2, false, {false, false, O::Passed}, 1},
        {TestSequence::AfterSemester3, true, {true, true, O::Done}, 3},
        {TestSequence::AfterSemester3, false, {false, false, O::Done}, 1},
        {TestSequence::AdmissionPrerequisites, true, {true, true, O::Done}, 3},
        {TestSequence::AdmissionPrerequisites, false, {false, false, O::Done}, 1},
        {TestSequence::Admission, false, {true, true, O::Done}, 4},
        {TestSequence::OralAdmission, false, {true, true, O::Done}, 4},
        {TestSequence::AbiturResult, false, {true, true, O::Done}, 5},
        {TestSequence::FHR, true, {true, false, O::NotRun}, 1},
        {TestSequence::AbiturComputation, true, {false, false, O::Done}, 3},
    };
    for (const Case& c : cases) {
        // A fresh typical student for each case, so one sequence's rewrites do not reach the next
        // case.
        const Ran ran = run(c.sequence, c.cumulative, RecordBuilder::typicalStudent());
        const std::string what = "sequence " + std::to_string(static_cast<int>(c.sequence)) +
                                 (c.cumulative ? " cumulative" : " not cumulative");
        EXPECT_EQ(ran.subjectChoice, c.expected.subjectChoice) << what;
        EXPECT_EQ(ran.examSubjects, c.expected.examSubjects) << what;
        EXPECT_EQ(ran.test60, c.expected.test60) << what;
        EXPECT_EQ(setup.random.draws, 2 * c.tests) << what;
    }
}

TEST_F(TestSequencesTest, TheLaterPrerequisiteTestWins)
{
    // A missing fourth grade fails only the admission variant, which runs after the
    // prerequisites after semester 3.
    const StudentRecord record = RecordBuilder::typicalStudent().row(2).semesterText(4, "--");
    // AbiturResult runs both prerequisite variants, and the admission variant comes later, so its
    // Error on test 60 replaces the Done. AfterSemester3 runs only the variant that leaves Done.
    EXPECT_EQ(run(TestSequence::AbiturResult, false, record).test60, O::Error);
    EXPECT_EQ(run(TestSequence::AfterSemester3, false, record).test60, O::Done);
}

TEST_F(TestSequencesTest, SubjectChoiceRewritesTheRecordItRunsOn)
{
    // With cumulative on, subject choice runs first and turns the row into kEmptyRow. Run alone,
    // the exam subject test leaves the row as kUnknownRow.
    run(TestSequence::ExamSubjects, true, RecordBuilder::typicalStudent().subject(14, "   ???"));
    EXPECT_EQ(lastRecord.row(14).Fachname.view(), kEmptyRow);
    run(TestSequence::ExamSubjects, false, RecordBuilder::typicalStudent().subject(14, "   ???"));
    EXPECT_EQ(lastRecord.row(14).Fachname.view(), kUnknownRow);
}

TEST_F(TestSequencesTest, SequencesOfTheAbiturBlocksEndWithTheirTest)
{
    struct Case {
        TestSequence sequence;
        bool blocks;
        TestOutcome test165;  // set by the final test only
        TestOutcome test167;  // set by the oral admission and the final test
    };
    // AdmissionPrerequisites returns no blocks. Test 167 first gets an outcome with the oral
    // admission, and test 165 only with the final test.
    const Case cases[] = {
        {TestSequence::AdmissionPrerequisites, false, O::NotRun, O::NotRun},
        {TestSequence::Admission, true, O::NotRun, O::NotRun},
        {TestSequence::OralAdmission, true, O::NotRun, O::Passed},
        {TestSequence::AbiturResult, true, O::Passed, O::Passed},
        {TestSequence::AbiturComputation, true, O::Passed, O::Passed},
    };
    // The oral examination in Geschichte is still ahead.
    const StudentRecord record = RecordBuilder::typicalStudent().row(3).oral("--");
    for (const Case& c : cases) {
        const std::string what = "sequence " + std::to_string(static_cast<int>(c.sequence));
        run(c.sequence, true, record);
        EXPECT_EQ(blocks.has_value(), c.blocks) << what;
        EXPECT_EQ(setup.outcome(165), c.test165) << what;
        EXPECT_EQ(setup.outcome(167), c.test167) << what;
    }
    // The admission tests write their assumption into the record they run on.
    run(TestSequence::OralAdmission, true, record);
    EXPECT_EQ(lastRecord.row(3).Bewertung_mdl.view(), "15");
    EXPECT_EQ(blocks->block3, 204 - 30 + 45);
    run(TestSequence::AbiturResult, true, record);
    EXPECT_EQ(lastRecord.row(3).Bewertung_mdl.view(), "--");
    EXPECT_EQ(blocks->block3, 204 - 30);
}
