/*
 * Plans the open oral examinations of one student by rerunning the final Abitur test on a planned
 * copy of the record. PlanOralExams first runs the what-if preliminary tests and stops with the
 * alarming test numbers if they fail. Otherwise it lists the open orals, and one FinalTestRuns
 * object, holding a single working copy and test table, rates them all uniformly at 0 to 15
 * points. It then rates each one alone, with 15 for the others. The uniform ratings give the
 * needed points, the results at those points and at 15, and the grade steps.
 */
#include "evaluation/OralExamPlanning.h"

#include <algorithm>
#include <cmath>

#include "compute/BllPoints.h"
#include "compute/Grades.h"
#include "compute/Points.h"
#include "data/Conversions.h"
#include "evaluation/WhatIfModel.h"
#include "rules/AdmissionRules.h"

namespace velmora {

namespace {

// Open means chosen (Pruefung_mdl 1) with its rating still open.
bool isOpenOral(const SubjectSlot& slot)
{
    return slot.Pruefung_mdl == 1 && IsOpen(slot.Bewertung_mdl.view());
}

// The BLL counts as open only when it is brought in (einbringen 1) and its total is still unrated.
bool bllOpen(const StudentRecord& record)
{
    return record.einbringen == 1 && IsOpen(record.Gesamtbewertung.view());
}

// The tests at alarm level, as AlarmCount counts them: levels threshold + 2 .. 4 of the
// counted tests, never a plain pass.
std::vector<int> alarmingTests(const TestResultTable& table, int threshold)
{
    // Outcomes are compared as their enum values. If threshold + 2 lies below Hint, Hint is the
    // lowest level taken.
    const int lowest = std::max(threshold + 2, static_cast<int>(TestOutcome::Hint));
    std::vector<int> numbers;
    // Only tests from kFirstCountedTest on are looked at, and their numbers come back in ascending
    // order.
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        if (static_cast<int>(table.at(number)) >= lowest)
            numbers.push_back(number);
    }
    return numbers;
}

// Runs the final Abitur test on the record with the open oral examinations rated as asked.
class FinalTestRuns {
public:
    // The working copy starts from the plan at 15 points, with an unrated BLL already set to its
    // projected points. rate later overwrites only the open oral rows. The open list and the
    // context are held by reference, so they must outlive this object.
    FinalTestRuns(const StudentRecord& record, const std::vector<OpenOralExam>& open,
                  const TestContext& context)
        : working_(PlannedRecord(record, kPlanningMaximum, context.definitions)), open_(open),
          context_(context)
    {
    }

    // Every open oral examination rated `points`.
    UniformRating uniform(int points)
    {
        for (const OpenOralExam& exam : open_)
            rate(exam, points);
        return run(points);
    }

    // The examination `alone` rated `points`, every other open one 15.
    bool passesAlone(const OpenOralExam& alone, int points)
    {
        // Every open row is rewritten on each call, so no rating from an earlier uniform or
        // passesAlone call is left over.
        for (const OpenOralExam& exam : open_)
            rate(exam, exam.row == alone.row ? points : kPlanningMaximum);
        return run(points).passes;
    }

private:
    void rate(const OpenOralExam& exam, int points)
    {
        working_.row(exam.row).Bewertung_mdl.set(PointsText(points));
    }

    UniformRating run(int points)
    {
        // The table is reset before each run, so the counters hold only this run, and passes reads
        // their error count.
        ResetTestResults(table_);
        UniformRating rating;
        rating.points = points;
        rating.blocks = TestAbiturResult(working_, context_, table_);
        CountTestResults(table_);
        rating.passes = table_.counters.errors == 0;
        // The grade is rounded to tenths: 2.34 becomes 23.
        rating.gradeTenths =
            static_cast<int>(std::lround(AbiturGrade(rating.blocks.gesamt, context_.definitions) * 10));
        return rating;
    }

    StudentRecord working_;
    const std::vector<OpenOralExam>& open_;
    const TestContext& context_;
    TestResultTable table_;
};

// Every grade from the one at the needed points to the one at 15, each with the smallest
// uniform points at or above the needed ones that reach it.
std::vector<GradeStep> gradeSteps(const std::vector<UniformRating>& ratings, int needed)
{
    std::vector<GradeStep> steps;
    // A lower tenths value is a better grade, so the loop walks from the grade at the needed
    // points down to the grade at 15. The to > 0 condition yields no steps when even 15 points
    // give no grade.
    const int from = ratings[needed].gradeTenths;
    const int to = ratings[kPlanningMaximum].gradeTenths;
    for (int tenths = from; tenths >= to && to > 0; --tenths) {
        // Each tenths value takes the first points from needed on whose grade is that good or
        // better. With 24 at 7 and 8 points and 23 from 9 on, the steps are {24, 7} and {23, 9}. A
        // grade that is skipped over still gets the points of the next better one.
        for (int points = needed; points <= kPlanningMaximum; ++points) {
            if (ratings[points].gradeTenths > 0 && ratings[points].gradeTenths <= tenths) {
                steps.push_back({tenths, points});
                break;
            }
        }
    }
    return steps;
}

}  // namespace

StudentRecord PlannedRecord(const StudentRecord& record, int points, const AbiturDefinitions& definitions)
{
    // Open orals are judged row by row on the copy, but the BLL is judged on the record as handed
    // in.
    StudentRecord planned = record;
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = planned.row(n);
        if (isOpenOral(slot))
            slot.Bewertung_mdl.set(PointsText(points));
    }
    if (bllOpen(record))
        planned.Gesamtbewertung.set(PointsText(BLLPointsProjected(record, definitions)));
    return planned;
}

OralExamPlan PlanOralExams(const StudentRecord& record, const TestContext& context)
{
    OralExamPlan plan;
    TestResultTable preliminary;
    // Any nonzero result of the preliminary tests means not admitted, and the plan then lists no
    // open examinations.
    if (RunWhatIfPreliminaryTests(record, context, preliminary) != 0) {
        plan.status = PlanningStatus::NotAdmitted;
        plan.failedTests = alarmingTests(preliminary, AlarmThreshold(context.programSettings));
        return plan;
    }
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        if (isOpenOral(slot))
            plan.open.push_back({n, slot.Fachname.get(), std::nullopt});
    }
    plan.bllOpen = bllOpen(record);
    if (plan.bllOpen)
        plan.bllPoints = BLLPointsProjected(record, context.definitions);
    // Without an open oral the status stays NoOpenOrals, though the BLL fields are already filled.
    if (plan.open.empty())
        return plan;
    plan.status = PlanningStatus::Planned;

    FinalTestRuns runs(record, plan.open, context);
    std::vector<UniformRating> ratings;
    ratings.reserve(kPlanningMaximum + 1);
    // All 16 ratings are kept, even after the first pass, because atFifteen and gradeSteps look
    // them up by points. needed is the first passing value.
    for (int points = 0; points <= kPlanningMaximum; ++points) {
        ratings.push_back(runs.uniform(points));
        if (!plan.needed && ratings.back().passes)
            plan.needed = points;
    }
    plan.atFifteen = ratings[kPlanningMaximum];
    // Not reachable: atNeeded, gradeSteps and every single need stay empty.
    if (!plan.needed)
        return plan;
    plan.atNeeded = ratings[*plan.needed];
    plan.gradeSteps = gradeSteps(ratings, *plan.needed);

    // With one open examination, rating it alone is the same as the uniform rating, so it takes
    // over the uniform need.
    if (plan.open.size() == 1) {
        plan.open.front().needed = plan.needed;
        return plan;
    }
    // Each examination tries 0 to 15 points with the others at 15. Its need stays empty when even
    // 15 fails.
    for (OpenOralExam& exam : plan.open) {
        for (int points = 0; points <= kPlanningMaximum; ++points) {
            if (runs.passesAlone(exam, points)) {
                exam.needed = points;
                break;
            }
        }
    }
    return plan;
}

std::string GradeTenthsText(int tenths)
{
    // 23 gives "2,3" and 0 gives "0,0".
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

}  // namespace velmora
