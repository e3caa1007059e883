/*
 * Runs the prerequisite tests 60-68 at three stages (after the 2nd semester, after the 3rd, and
 * before admission) as one routine steered by a Variant. runPrerequisites calls them in a fixed
 * order: the blind test, test 60 on the grades of the examination rows, test 61 marked done, tests
 * 62 and 63 on the doubled subjects by the semester-2 rule or the later rule, and tests 64-68 on
 * the credit obligations. Each step writes outcomes with table.set and findings with table.note,
 * and the record is only read.
 */
#include "rules/PrerequisiteRules.h"

#include <optional>

#include "data/Conversions.h"

namespace velmora {

namespace {

using R = FindingReason;
using F = FindingField;

constexpr int kGoodPoints = 5;

struct Variant {
    bool bllIsExamination;  // a row carrying the BLL counts as an examination row
    int gradedSemesters;    // test 60 looks at semesters 1..gradedSemesters
    int lowestPoints;       // ... and fails below these points
    bool passWhenGraded;    // test 60 is 1 when nothing fails, else it stays 0
    bool afterSemester2;    // tests 62 and 63 by the rule after the 2nd semester
    int creditSemesters;    // tests 63-68 look at semesters 1..creditSemesters
};

// After semester 2, grades and credits cover semesters 1-2 with a lowest grade of 2 points. The
// later stages use a lowest of 1 and credit 3 semesters; before admission, test 60 covers all 4
// semesters and BLL rows count as examinations.
constexpr Variant kAfterSemester2{false, 2, 2, true, true, 2};
constexpr Variant kAfterSemester3{false, 3, 1, false, false, 3};
constexpr Variant kAdmission{true, 4, 1, false, false, 3};

// A missing or malformed grade reads as -1.
int semesterPoints(const SubjectSlot& slot, int semester)
{
    return PointsValue(slot.Semesterdaten[semester - 1].Bewertung.view(), true);
}

bool takesPart(const SubjectSlot& slot)
{
    const std::string_view name = slot.Fachname.view();
    return name != kEmptyRow && !name.empty();
}

bool isExamination(const SubjectSlot& slot, const Variant& variant)
{
    return slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1 ||
           (variant.bllIsExamination && slot.BLLFach == 1);
}

// Missing grades read as -1, so they never count. For example, points 7, 4 and a missing grade
// over 3 semesters give 1.
int goodSemesters(const SubjectSlot& slot, int semesters)
{
    int good = 0;
    for (int semester = 1; semester <= semesters; ++semester)
        good += semesterPoints(slot, semester) >= kGoodPoints ? 1 : 0;
    return good;
}

void testExaminationsGraded(const StudentRecord& record, const Variant& variant, TestResultTable& table)
{
    table.set(60, TestOutcome::Done);
    bool failed = false;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        if (!takesPart(slot) || !isExamination(slot, variant))
            continue;
        for (int semester = 1; semester <= variant.gradedSemesters; ++semester) {
            const int points = semesterPoints(slot, semester);
            if (points >= variant.lowestPoints)
                continue;
            failed = true;
            // A grade of -1 is reported as not graded, and any other value below the lowest as too
            // low. For example, with a lowest of 2, 1 point in semester 2 gives the figures 2, 1,
            // 2.
            table.note({60,
                        points < 0 ? R::ExamSemesterNotGraded : R::ExamSemesterTooLow,
                        slot.Fachname.get(),
                        {semester, points, variant.lowestPoints},
                        SubjectPlace(F::Bewertung, row, semester)});
        }
    }
    if (failed)
        table.set(60, TestOutcome::Error);
    else if (variant.passWhenGraded)
        table.set(60, TestOutcome::Passed);
}

// After the 2nd semester: the good results of the written main-subject examinations in
// semesters 1 and 2, counted by how many subjects are doubled so far.
void testDoubledAfterSemester2(const StudentRecord& record, int required, TestResultTable& table)
{
    int doubled = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        // Doubling is counted on every row that takes part, not only on examination rows.
        doubled += takesPart(slot) && slot.doppeltWerten == 1 ? 1 : 0;
    }
    int doubledGood = 0;
    int singleGood = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        if (!takesPart(slot) || slot.Hauptfach != 1 || slot.Pruefung_schr != 1)
            continue;
        const int good = goodSemesters(slot, 2);
        // With one or two doubled subjects, the doubled rows go to doubledGood, and the undoubled
        // rows are added to singleGood only when exactly one is doubled. With none, or more than
        // two doubled, every row goes to singleGood.
        if (doubled == 1 || doubled == 2) {
            if (slot.doppeltWerten == 1)
                doubledGood += good;
            else if (doubled == 1)
                singleGood += good;
        } else {
            singleGood += good;
        }
    }
    // Chooses the sum test 63 compares. No doubling gives a hint and the single sum, and one
    // doubling gives a hint and both sums. Two or more set 62 to Passed for exactly two and Error
    // above that, and note the count.
    int compared = doubledGood;
    if (doubled == 0) {
        table.set(62, TestOutcome::Hint);
        compared = singleGood;
    } else if (doubled == 1) {
        table.set(62, TestOutcome::Hint);
        compared = doubledGood + singleGood;
    } else {
        table.set(62, doubled == 2 ? TestOutcome::Passed : TestOutcome::Error);
        table.note({62, R::TooManyDoubledSubjects, {}, {doubled}, {}});
    }
    // For example, required 6 gives a limit of 4. A count of 3 is an Error and 4 a Warning, both
    // noted with the count and 5; 5 or more passes.
    const int limit = required - 2;
    if (compared < limit)
        table.set(63, TestOutcome::Error);
    else if (compared == limit)
        table.set(63, TestOutcome::Warning);
    else
        table.set(63, TestOutcome::Passed);
    table.note({63,
                compared < limit ? R::TooFewGoodDoubledResults : R::GoodDoubledResultsAtLimit,
                {},
                {compared, limit + 1},
                {}});
}

// After the 3rd and 4th semester: the good results 1-3 of the doubled examination subjects.
void testDoubledLater(const StudentRecord& record, const Variant& variant, int required,
                      TestResultTable& table)
{
    // Here test 62 only records that it ran, and the count goes to 63. For example, required 6
    // with two doubled rows of 3 and 2 good semesters gives 5 and an Error.
    table.set(62, TestOutcome::Done);
    int good = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        if (takesPart(slot) && isExamination(slot, variant) && slot.doppeltWerten == 1)
            good += goodSemesters(slot, 3);
    }
    table.set(63, good < required ? TestOutcome::Error : TestOutcome::Passed);
    table.note({63, R::TooFewGoodDoubledResults, {}, {good, required}, {}});
}

struct CreditObligation {
    int test;
    int attribute;
    int alternative;  // a second attribute that fulfils it too; 0 = none
};

// Tests 64, 66 and 67 are fulfilled by either of two attributes; 65 and 68 by one.
constexpr CreditObligation kCreditObligations[] = {
    {64, kAttrFach1, kAttrPflichtfach1}, {65, kAttrFremdsprache, 0},      {66, kAttrFach3, kAttrPflichtfach3},
    {67, kAttrFach2, kAttrPflichtfach2}, {68, kAttrNaturwissenschaft, 0},
};

void testCreditObligations(const StudentRecord& record, const TestContext& context, int semesters,
                           TestResultTable& table)
{
    const RowAttributes attributes(record, context.subjects);
    for (const CreditObligation& obligation : kCreditObligations) {
        bool fulfilled = false;
        std::optional<Finding> gap;  // the first gap in a row that would fulfil it
        // Rows are scanned until one fulfils the obligation. A qualifying row with a gap is passed
        // over for a later one, and only the first gap found is kept for the note.
        for (int row = 1; row <= kSubjectRows && !fulfilled; ++row) {
            const SubjectSlot& slot = record.row(row);
            if (!takesPart(slot))
                continue;
            const bool qualifies =
                attributes.has(row, obligation.attribute) ||
                (obligation.alternative != 0 && attributes.has(row, obligation.alternative));
            if (!qualifies)
                continue;
            fulfilled = true;
            for (int semester = 1; semester <= semesters && fulfilled; ++semester) {
                // Every semester up to the stage needs more than 0 points; a 0 or a missing grade
                // ends the row at that semester.
                fulfilled = semesterPoints(slot, semester) > 0;
                if (!fulfilled && !gap)
                    gap = Finding{obligation.test,
                                  R::ObligationSemesterMissing,
                                  slot.Fachname.get(),
                                  {semester},
                                  SubjectPlace(F::Bewertung, row, semester)};
            }
        }
        table.set(obligation.test, fulfilled ? TestOutcome::Passed : TestOutcome::Error);
        if (!fulfilled)
            table.note(
                gap.value_or(Finding{obligation.test, R::ObligationNotTaken, {}, {obligation.test}, {}}));
    }
}

void runPrerequisites(const StudentRecord& record, const TestContext& context, const Variant& variant,
                      TestResultTable& table)
{
    // The blind test comes first and is given the context's random source.
    RunBlindTest(table, context.random);
    const int required = context.definitions.DoppelfachErgebnisseAb5;
    testExaminationsGraded(record, variant, table);
    // Test 61 is only marked done; no check stands behind it here.
    table.set(61, TestOutcome::Done);
    if (variant.afterSemester2)
        testDoubledAfterSemester2(record, required, table);
    else
        testDoubledLater(record, variant, required, table);
    testCreditObligations(record, context, variant.creditSemesters, table);
}

}  // namespace

void TestAfterSemester2(const StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    runPrerequisites(record, context, kAfterSemester2, table);
}

void TestAfterSemester3(const StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    runPrerequisites(record, context, kAfterSemester3, table);
}

void TestAdmissionPrerequisites(const StudentRecord& record, const TestContext& context,
                                TestResultTable& table)
{
    runPrerequisites(record, context, kAdmission, table);
}

}  // namespace velmora
