/*
 * Runs TestExamSubjects on the typical student and on RecordBuilder variants, then reads single
 * outcomes of the checks on chosen examination subjects, numbered 40 to 53. Each run clears the
 * shared results before checking, so setup.outcome afterwards reports only the latest run. Changes
 * made to setup.definitions stay in force for the rest of a test.
 */
#include <gtest/gtest.h>

#include "rules/ExamSubjectRules.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;

class ExamSubjectRulesTest : public ::testing::Test {
protected:
    // Returns one outcome, but the whole family runs each time, so other numbers from the same run
    // stay readable through setup.outcome.
    TestOutcome run(const StudentRecord& record, int number)
    {
        setup.results.reset();
        TestExamSubjects(record, setup.context(), setup.results);
        return setup.outcome(number);
    }

    static RecordBuilder typical() { return RecordBuilder::typicalStudent(); }

    RuleSetup setup;
};

}  // namespace

TEST_F(ExamSubjectRulesTest, TypicalStudentPassesEveryTest)
{
    // With draws 4 and 1, outcomes 0 and 1 differ from the admission tests, which draw 3 and 4.
    setup.random = FixedRandomSource({4, 1});
    run(typical(), 40);
    EXPECT_EQ(setup.outcome(0), O::Error);
    EXPECT_EQ(setup.outcome(1), O::Passed);
    for (int number : {40, 41, 43, 44, 46, 47, 48, 49, 50, 51})
        EXPECT_EQ(setup.outcome(number), O::Passed) << "test " << number;
    EXPECT_EQ(setup.outcome(45), O::Done);  // no late-beginning language examined
    // These tests do not run for the typical student; 52 and 53 wait for an included BLL.
    for (int number : {20, 42, 52, 53, 60})
        EXPECT_EQ(setup.outcome(number), O::NotRun) << "test " << number;
}

// Test 40 weighs the examination count. Too few is an Error, or a Hint while the oral examination
// may still come; extra examinations give a Warning. With the BLL included, it takes the place of
// one examination.
TEST_F(ExamSubjectRulesTest, NumberOfExaminations)
{
    struct Case {
        const char* what;
        RecordBuilder record;
        TestOutcome expected;
    };
    const Case cases[] = {
        {"4 written, 1 oral", typical(), O::Passed},
        {"4 written, no oral: the oral one may still come", typical().row(3).noExam(), O::Hint},
        {"5 written, no oral", typical().row(3).noExam().written("10"), O::Hint},
        {"3 written, 1 oral", typical().row(5).noExam(), O::Error},
        {"3 written, 2 oral", typical().row(5).noExam().oral(), O::Passed},
        {"4 written, 2 oral", typical().row(6).oral(), O::Passed},
        {"5 written, 1 oral", typical().row(6).written(), O::Warning},
        {"2 written, 4 oral", typical().row(2).noExam().oral().row(5).noExam().oral().row(6).oral(),
         O::Warning},
        {"BLL included: 3 written, 1 oral", typical().includeBll().row(5).noExam().row(6).bll(), O::Passed},
        {"BLL included: 4 written, 1 oral", typical().includeBll().row(6).bll(), O::Warning},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.record, 40), c.expected) << c.what;
}

// Tests 52 and 53 run only with the BLL included. Test 52 expects exactly one BLL subject. Test 53
// fails when that subject is also an examination subject or is counted double.
TEST_F(ExamSubjectRulesTest, BllTestsOnlyWhenTheBllIsIncluded)
{
    EXPECT_EQ(run(typical().row(6).bll(), 52), O::NotRun);
    EXPECT_EQ(setup.outcome(53), O::NotRun);

    const RecordBuilder included = typical().includeBll().row(5).noExam();
    EXPECT_EQ(run(RecordBuilder(included).row(6).bll(), 52), O::Passed);
    EXPECT_EQ(setup.outcome(53), O::Passed);
    EXPECT_EQ(run(included, 52), O::Error);                                           // no subject
    EXPECT_EQ(run(RecordBuilder(included).row(6).bll().row(7).bll(), 52), O::Error);  // two subjects
    // The BLL in a subject already examined or counted double.
    EXPECT_EQ(run(RecordBuilder(included).row(1).bll(), 53), O::Error);
    EXPECT_EQ(run(RecordBuilder(included).row(3).bll(), 53), O::Error);
    EXPECT_EQ(run(RecordBuilder(included).row(6).bll().doubled(), 53), O::Error);
}

// Test 41 checks the written examinations in main subjects. One main-subject examination besides
// Deutsch fails; a second, Physik in row 6, passes.
TEST_F(ExamSubjectRulesTest, WrittenExaminationsInMainSubjects)
{
    // Written examinations in Deutsch and three ordinary subjects: one in a main subject only.
    // clang-format off
    const RecordBuilder oneMain = typical()
        .row(2).noExam().row(4).noExam().row(5).noExam()
        .row(7).written().row(8).written().row(11).written();
    // clang-format on
    EXPECT_EQ(run(oneMain, 41), O::Error);
    // A main-subject row whose subject is no main subject does not count.
    EXPECT_EQ(run(RecordBuilder(oneMain).subject(6, "Sozialkunde").main().written(), 41), O::Error);
    EXPECT_EQ(run(RecordBuilder(oneMain).row(6).written(), 41), O::Passed);
}

// Test 43 concerns rows not taken in the introductory phase. It fails only when such a row is an
// examination subject, and warns when just the four examination rows were taken there.
TEST_F(ExamSubjectRulesTest, IntroductoryPhase)
{
    EXPECT_EQ(run(typical().row(2).introductory(false), 43), O::Error);
    EXPECT_EQ(run(typical().row(7).introductory(false), 43), O::Passed);  // no examination subject

    // Only the four examination rows were taken in the introductory phase.
    RecordBuilder fourRows = typical().row(5).noExam();
    for (int row = 5; row <= kSubjectRows; ++row)
        fourRows.row(row).introductory(false);
    EXPECT_EQ(run(fourRows, 43), O::Warning);
    EXPECT_EQ(run(RecordBuilder(fourRows).row(5).oral(), 43), O::Error);  // the error stays above the warning
}

// Test 44 expects a core subject among the written main-subject examinations; Geschichte alone
// fails and Physik beside it passes.
TEST_F(ExamSubjectRulesTest, CoreSubjectAmongTheWrittenMainExaminations)
{
    // clang-format off
    const RecordBuilder historyOnly = typical()
        .row(1).noExam().oral().row(2).noExam().oral().row(4).noExam().oral()
        .row(5).noExam()
        .row(3).noExam().written();
    // clang-format on
    EXPECT_EQ(run(historyOnly, 44), O::Error);
    EXPECT_EQ(run(RecordBuilder(historyOnly).row(6).written(), 44), O::Passed);  // Physik
}

// Test 45 judges a written main-subject examination in a late language by what else is counted
// double. Two other doubled examinations give a Hint, one gives a Warning, and the late language
// doubled itself is an Error. The test is Done when the language is examined as an ordinary
// subject.
TEST_F(ExamSubjectRulesTest, WrittenMainExaminationInALateLanguage)
{
    const RecordBuilder late =
        typical().subject(6, "Spanisch").main().written().language(3, "Spanisch", "10", "12");
    EXPECT_EQ(run(late, 45), O::Hint);  // two written examinations counted double besides
    EXPECT_EQ(run(RecordBuilder(late).row(4).doubled(false), 45), O::Warning);
    EXPECT_EQ(run(RecordBuilder(late).row(6).doubled(), 45), O::Error);
    // An ordinary-subject examination in the language is no main-subject examination.
    EXPECT_EQ(run(RecordBuilder(late).row(6).normal(), 45), O::Done);
    // Marked late but begun early still counts as late.
    EXPECT_EQ(
        run(typical().subject(6, "Spanisch").main().written().language(3, "Spanisch", "08", "12", true), 45),
        O::Hint);
    // The late language counted double in one row and single in another is an error.
    EXPECT_EQ(run(RecordBuilder(late).subject(13, "Spanisch").main().written().doubled(), 45), O::Error);
}

// Tests 46 and 47 require an examination in Deutsch and in Mathematik, written or oral. Test 48
// warns unless Geschichte, or Religion instead, is examined.
TEST_F(ExamSubjectRulesTest, ObligatoryExaminationSubjects)
{
    EXPECT_EQ(run(typical().row(1).noExam(), 46), O::Error);
    EXPECT_EQ(run(typical().row(1).noExam().oral(), 46), O::Passed);
    EXPECT_EQ(run(typical().row(2).noExam(), 47), O::Error);
    EXPECT_EQ(run(typical().row(3).noExam(), 48), O::Warning);
    EXPECT_EQ(run(typical().row(3).noExam().row(8).oral(), 48), O::Passed);  // Religion
}

// Test 49 is met by an examined Englisch once the science examination is gone. A late-marked
// Englisch entered from year group 8 or with "--" fails, while one from year group 10 passes. An
// oral examination in Physik also satisfies it.
TEST_F(ExamSubjectRulesTest, LanguageOrScienceExamination)
{
    const RecordBuilder noScience = typical().row(5).noExam();
    EXPECT_EQ(run(noScience, 49), O::Passed);
    // A late-beginning language marked so but entered from before year group 10.
    EXPECT_EQ(run(RecordBuilder(noScience).language(1, "Englisch", "08", "12", true), 49), O::Error);
    EXPECT_EQ(run(RecordBuilder(noScience).language(1, "Englisch", "--", "12", true), 49), O::Error);
    EXPECT_EQ(run(RecordBuilder(noScience).language(1, "Englisch", "10", "12", true), 49), O::Passed);
    EXPECT_EQ(run(RecordBuilder(noScience).row(4).noExam().oral(), 49), O::Passed);
    EXPECT_EQ(run(RecordBuilder(noScience).row(4).noExam(), 49), O::Error);
    EXPECT_EQ(run(RecordBuilder(noScience).row(4).noExam().row(6).oral(), 49), O::Passed);
}

// Test 50 warns when the oral examination is missing. Five written examinations pass only once
// AnzahlSchriftlichePruefungen allows five; the change stays in setup for the rest of the test.
TEST_F(ExamSubjectRulesTest, OralExamination)
{
    EXPECT_EQ(run(typical().row(3).noExam(), 50), O::Warning);
    EXPECT_EQ(run(typical().row(3).noExam().written(), 50), O::Warning);
    setup.definitions.AnzahlSchriftlichePruefungen = 5;
    EXPECT_EQ(run(typical().row(3).noExam().written(), 50), O::Passed);
}

// Test 51 warns with a third doubled written examination and fails with too few. A doubled
// examination outside the main-subject rows does not count toward it.
TEST_F(ExamSubjectRulesTest, WrittenExaminationsCountedDouble)
{
    EXPECT_EQ(run(typical().row(2).doubled(), 51), O::Warning);
    EXPECT_EQ(run(typical().row(4).doubled(false), 51), O::Error);
    // Only main-subject rows count.
    EXPECT_EQ(run(typical().row(4).doubled(false).row(7).written().doubled(), 51), O::Error);
}
