/*
 * Tests TestAfterSemester2, TestAfterSemester3 and TestAdmissionPrerequisites. The three share one
 * signature, so the fixture calls them through a single function pointer on a freshly reset result
 * table and then reads back any test number. Test 60 checks examination subjects for grades, 62
 * and 63 check doubled subjects and 64 to 68 check minimum crediting. The later variants report
 * Done where a check belongs only to an earlier stage. Each case starts from the typical student
 * and changes only a row or two, so a change in an outcome points to that row.
 */
#include <gtest/gtest.h>

#include "rules/PrerequisiteRules.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;
using PrerequisiteTest = void (*)(const StudentRecord&, const TestContext&, TestResultTable&);

class PrerequisiteRulesTest : public ::testing::Test {
protected:
    // Resetting first keeps outcomes of an earlier call out of this one. Callers may still read
    // other test numbers afterwards through setup.outcome.
    TestOutcome run(PrerequisiteTest test, const StudentRecord& record, int number)
    {
        setup.results.reset();
        test(record, setup.context(), setup.results);
        return setup.outcome(number);
    }
    TestOutcome after2(const StudentRecord& record, int number)
    {
        return run(TestAfterSemester2, record, number);
    }
    TestOutcome after3(const StudentRecord& record, int number)
    {
        return run(TestAfterSemester3, record, number);
    }
    TestOutcome admission(const StudentRecord& record, int number)
    {
        return run(TestAdmissionPrerequisites, record, number);
    }

    // Returns a new builder each time, so edits in one case never reach the next.
    static RecordBuilder typical() { return RecordBuilder::typicalStudent(); }

    RuleSetup setup;
};

}  // namespace

TEST_F(PrerequisiteRulesTest, TypicalStudentPassesEveryVariant)
{
    struct Case {
        const char* variant;
        PrerequisiteTest test;
        TestOutcome test60;
        TestOutcome test62;
    };
    const Case cases[] = {
        {"after semester 2", TestAfterSemester2, O::Passed, O::Passed},
        {"after semester 3", TestAfterSemester3, O::Done, O::Done},
        {"admission", TestAdmissionPrerequisites, O::Done, O::Done},
    };
    for (const Case& c : cases) {
        // A fixed source makes the blind tests 0 and 1 repeatable: the values 1 and 2 give Passed
        // and Hint. It is reassigned in each pass because drawing uses it up.
        setup.random = FixedRandomSource({1, 2});
        run(c.test, typical(), 60);
        EXPECT_EQ(setup.outcome(0), O::Passed) << c.variant;
        EXPECT_EQ(setup.outcome(1), O::Hint) << c.variant;
        EXPECT_EQ(setup.outcome(60), c.test60) << c.variant;
        EXPECT_EQ(setup.outcome(61), O::Done) << c.variant;
        EXPECT_EQ(setup.outcome(62), c.test62) << c.variant;
        for (int number = 63; number <= 68; ++number)
            EXPECT_EQ(setup.outcome(number), O::Passed) << c.variant << ", test " << number;
        // The prerequisite variants neither fill test 69 nor run the subject choice, whose first
        // test is 20.
        EXPECT_EQ(setup.outcome(69), O::NotRun) << c.variant;
        EXPECT_EQ(setup.outcome(20), O::NotRun) << c.variant;
    }
}

TEST_F(PrerequisiteRulesTest, ExaminationSubjectsGradedInEverySemesterSoFar)
{
    // 01 points fail after the 2nd semester only.
    const RecordBuilder onePoint = typical().row(2).semesters({9, 1});
    // Row 2 with 9 and 1 points: 01 is too low after semester 2, while the later variants report
    // Done for test 60.
    EXPECT_EQ(after2(onePoint, 60), O::Error);
    EXPECT_EQ(after3(onePoint, 60), O::Done);
    EXPECT_EQ(admission(onePoint, 60), O::Done);
    // 00 points fail every variant.
    EXPECT_EQ(after3(typical().row(2).semesters({9, 0}), 60), O::Error);

    // A missing grade fails once its semester is looked at.
    const RecordBuilder openThird = typical().row(3).semesterText(3, "--");
    // A missing semester 3 grade is ignored after semester 2 and fails once semester 3 is looked
    // at. Likewise a missing semester 4 grade passes after semester 3 but fails for admission.
    EXPECT_EQ(after2(openThird, 60), O::Passed);
    EXPECT_EQ(after3(openThird, 60), O::Error);
    const RecordBuilder openFourth = typical().row(3).semesterText(4, "--");
    EXPECT_EQ(after3(openFourth, 60), O::Done);
    EXPECT_EQ(admission(openFourth, 60), O::Error);
    // A malformed grade counts as missing.
    EXPECT_EQ(after2(typical().row(1).semesterText(1, "7"), 60), O::Error);
}

TEST_F(PrerequisiteRulesTest, OnlyExaminationSubjectsAreLookedAt)
{
    // Row 7 is no examination subject, so no grade and 00 points there leave test 60 passed.
    EXPECT_EQ(after2(typical().row(7).semesters({kNoGrade, 0}), 60), O::Passed);
    // An examination flag in an empty row does not count.
    EXPECT_EQ(after2(typical().clear(13).written().semesters({kNoGrade}), 60), O::Passed);
    // After the 4th semester a row carrying the BLL is an examination subject too.
    const RecordBuilder bllOnly = typical().row(6).bll().semesterText(4, "--");
    // A BLL row with semester 4 open passes after semester 3 but fails for admission, when the BLL
    // makes it an examination subject.
    EXPECT_EQ(after3(bllOnly, 60), O::Done);
    EXPECT_EQ(admission(bllOnly, 60), O::Error);
}

TEST_F(PrerequisiteRulesTest, DoubledSubjectsAfterTheSecondSemester)
{
    // Semesters 1-2 of the written main examinations: Deutsch, Mathematik, Englisch, Biologie.
    // clang-format off
    const RecordBuilder weak = typical()
        .row(1).semesters({5, 5}).row(2).semesters({4, 4}).row(4).semesters({4, 4}).row(5).semesters({4, 4});
    // clang-format on
    const RecordBuilder notDoubled = RecordBuilder(weak).row(1).doubled(false).row(4).doubled(false);
    struct Case {
        const char* what;
        RecordBuilder record;
        TestOutcome test62;
        TestOutcome test63;
    };
    // Test 62 gives Hint for no doubled subject, Passed for two and Error for three. Test 63
    // counts results of 05 points or more in semesters 1 and 2: three or more pass, two warn and
    // fewer fail. These come from the doubled rows, or from the written main rows when none are
    // doubled. With row 1 alone doubled, its 5 and 5 plus row 2's 5 make three, so test 63 passes.
    const Case cases[] = {
        {"none doubled, two good results", notDoubled, O::Hint, O::Warning},
        {"none doubled, three good results", RecordBuilder(notDoubled).row(2).semesters({5, 4}), O::Hint,
         O::Passed},
        {"none doubled, one good result", RecordBuilder(notDoubled).row(1).semesters({5, 4}), O::Hint,
         O::Error},
        {"one doubled: doubled and single results count",
         RecordBuilder(weak).row(4).doubled(false).row(2).semesters({5, 4}), O::Hint, O::Passed},
        {"two doubled, two good results", weak, O::Passed, O::Warning},
        {"two doubled: other rows do not count", RecordBuilder(weak).row(2).semesters({15, 15}), O::Passed,
         O::Warning},
        {"two doubled, three good results", RecordBuilder(weak).row(4).semesters({4, 5}), O::Passed,
         O::Passed},
        {"three doubled", RecordBuilder(weak).row(2).doubled(), O::Error, O::Error},
        // A doubled ordinary subject counts among the doubled ones.
        {"a third doubled subject without examination", RecordBuilder(weak).row(7).doubled(), O::Error,
         O::Error},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(after2(c.record, 62), c.test62) << c.what;
        // after2 has already run the test, so test 63 is read straight from the same table.
        EXPECT_EQ(setup.outcome(63), c.test63) << c.what;
    }
}

TEST_F(PrerequisiteRulesTest, DoubledSubjectsLater)
{
    // Semesters 1-3 of the doubled examination subjects need four results of 05 points or more.
    const RecordBuilder three = typical().row(1).semesters({5, 5, 4}).row(4).semesters({5, 4, 4});
    EXPECT_EQ(after3(three, 63), O::Error);
    EXPECT_EQ(setup.outcome(62), O::Done);
    EXPECT_EQ(admission(three, 63), O::Error);
    EXPECT_EQ(after3(RecordBuilder(three).row(4).semesters({5, 5, 4}), 63), O::Passed);
    // A doubled subject that only carries the BLL counts after the 4th semester only.
    const RecordBuilder bll = RecordBuilder(three).row(6).doubled().bll();
    // Row 6 with the BLL adds its results only for admission, turning test 63 from Error into
    // Passed there.
    EXPECT_EQ(after3(bll, 63), O::Error);
    EXPECT_EQ(admission(bll, 63), O::Passed);
    // Lowering DoppelfachErgebnisseAb5 to 3 lets the same three results pass. The change stays in
    // setup, so it comes last in this test.
    setup.definitions.DoppelfachErgebnisseAb5 = 3;
    EXPECT_EQ(after3(three, 63), O::Passed);
}

TEST_F(PrerequisiteRulesTest, MinimumCreditingObligations)
{
    struct Case {
        int test;
        int row;
    };
    // Deutsch, Englisch, Geschichte, Mathematik, Biologie and Physik (two sciences).
    for (const Case& c : {Case{64, 1}, Case{65, 4}, Case{66, 3}, Case{67, 2}}) {
        // A 00 in semester 2 fails. A missing semester 3 fails after semester 3 but not after
        // semester 2. Semester 4 is never checked.
        EXPECT_EQ(after3(typical().row(c.row).semesters({8, 0, 8}), c.test), O::Error) << c.test;
        EXPECT_EQ(after3(typical().row(c.row).semesterText(3, "--"), c.test), O::Error) << c.test;
        EXPECT_EQ(after2(typical().row(c.row).semesterText(3, "--"), c.test), O::Passed) << c.test;
        // Semester 4 is never looked at.
        EXPECT_EQ(admission(typical().row(c.row).semesterText(4, "--"), c.test), O::Passed) << c.test;
    }
    // Test 68 needs two sciences: a 00 in row 5 alone still passes, but a missing semester 3 in
    // row 6 as well fails.
    EXPECT_EQ(after3(typical().row(5).semesters({0}), 68), O::Passed);
    EXPECT_EQ(after3(typical().row(5).semesters({0}).row(6).semesters({8, 8, kNoGrade}), 68), O::Error);
    // Any row of the attribute will do, ...
    EXPECT_EQ(after3(typical().row(4).semesters({0}).subject(13, "Latein").semesters({8, 8, 8}), 65),
              O::Passed);
    // ... but not an empty one.
    EXPECT_EQ(after3(typical().clear(1), 64), O::Error);
}
