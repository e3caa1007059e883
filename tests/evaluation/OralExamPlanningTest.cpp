#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "compute/BllPoints.h"
#include "compute/Grades.h"
#include "data/Conversions.h"
#include "evaluation/OralExamPlanning.h"
#include "rules/AdmissionRules.h"
#include "support/AfterWrittenExams.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

constexpr int kGeschichte = 3;  // the rows of the typical student
constexpr int kMathematik = 2;
constexpr int kBiologie = 5;

RecordBuilder typical()
{
    return RecordBuilder::typicalStudent();
}

// Mathematik and Biologie written with 00 and semester 4 of Geschichte at 02: only Deutsch
// and Englisch reach the examination threshold of 20, so Geschichte must (02 + 3 x 06 = 20).
RecordBuilder geschichteDecides()
{
    return typical()
        .row(kGeschichte)
        .semesters({10, 10, 11, 2})
        .oral("--")
        .row(kMathematik)
        .written("00")
        .row(kBiologie)
        .written("00");
}

// What the final Abitur test finds when the given rows get `points` as oral rating, checked
// without the planning's own code: the ratings set by hand, the test run on the record.
struct FinalTest {
    bool passes;
    int gradeTenths;
};

FinalTest finalTestWith(const StudentRecord& record, const std::vector<int>& rows, int points,
                        RuleSetup& setup, const std::optional<std::string>& bllTotal = std::nullopt)
{
    StudentRecord rated = record;
    for (const int row : rows)
        rated.row(row).Bewertung_mdl.set(PointsText(points));
    if (bllTotal)
        rated.Gesamtbewertung.set(*bllTotal);
    TestResultTable table;
    const AbiturBlockResult blocks = TestAbiturResult(rated, setup.context(), table);
    CountTestResults(table);
    return {table.counters.errors == 0,
            static_cast<int>(AbiturGrade(blocks.gesamt, setup.definitions) * 10 + 0.5)};
}

std::vector<int> openRows(const OralExamPlan& plan)
{
    std::vector<int> rows;
    for (const OpenOralExam& exam : plan.open)
        rows.push_back(exam.row);
    return rows;
}

// The promise of a plan: the open orals rated with the points needed pass the final test and
// one point less does not; without such points even 15 fail. Every grade step is reached at
// its points and not one point below.
void expectPlanHolds(const StudentRecord& record, const OralExamPlan& plan, RuleSetup& setup,
                     const std::optional<std::string>& bllTotal = std::nullopt)
{
    const std::vector<int> rows = openRows(plan);
    if (!plan.needed) {
        EXPECT_FALSE(finalTestWith(record, rows, kPlanningMaximum, setup, bllTotal).passes) << "15 for all";
        return;
    }
    EXPECT_TRUE(finalTestWith(record, rows, *plan.needed, setup, bllTotal).passes) << "at " << *plan.needed;
    if (*plan.needed > 0) {
        EXPECT_FALSE(finalTestWith(record, rows, *plan.needed - 1, setup, bllTotal).passes)
            << "at " << *plan.needed - 1;
    }
    for (const GradeStep& step : plan.gradeSteps) {
        EXPECT_LE(finalTestWith(record, rows, step.points, setup, bllTotal).gradeTenths, step.gradeTenths);
        if (step.points > *plan.needed) {
            EXPECT_GT(finalTestWith(record, rows, step.points - 1, setup, bllTotal).gradeTenths,
                      step.gradeTenths);
        }
    }
    // Each open examination alone, the others at 15.
    for (const OpenOralExam& exam : plan.open) {
        ASSERT_TRUE(exam.needed.has_value()) << exam.row;
        StudentRecord others = record;
        for (const int row : rows)
            others.row(row).Bewertung_mdl.set(PointsText(kPlanningMaximum));
        EXPECT_TRUE(finalTestWith(others, {exam.row}, *exam.needed, setup, bllTotal).passes) << exam.row;
        if (*exam.needed > 0) {
            EXPECT_FALSE(finalTestWith(others, {exam.row}, *exam.needed - 1, setup, bllTotal).passes)
                << exam.row;
        }
    }
}

}  // namespace

TEST(OralExamPlanningTest, StudentsAtTheEdges)
{
    const struct {
        const char* what;
        StudentRecord record;
        PlanningStatus status;
        std::optional<int> needed;
        std::vector<int> open;
        std::vector<std::optional<int>> alone;  // each open examination alone
    } cases[] = {
        {"one open oral, safe at 00; the written-only subjects are not open",
         TypicalStudentWithOpenOral(),
         PlanningStatus::Planned,
         0,
         {kGeschichte},
         {0}},
        {"one open oral decides at 06", geschichteDecides(), PlanningStatus::Planned, 6, {kGeschichte}, {6}},
        {"two open orals: together 06, each alone 00 while the other brings 15",
         geschichteDecides().row(kBiologie).oral("--"),
         PlanningStatus::Planned,
         6,
         {kGeschichte, kBiologie},
         {0, 0}},
        {"three open orals",
         geschichteDecides().row(kMathematik).oral("--").row(kBiologie).oral("--"),
         PlanningStatus::Planned,
         6,
         {kMathematik, kGeschichte, kBiologie},
         {0, 0, 0}},
        {"cannot pass at 15: no doubled main subject reaches the threshold",
         TypicalStudentWithOpenOral().row(1).written("00").row(4).written("00"),
         PlanningStatus::Planned,
         std::nullopt,
         {kGeschichte},
         {std::nullopt}},
        {"every oral rated", typical(), PlanningStatus::NoOpenOrals, std::nullopt, {}, {}},
        {"not admitted",
         TypicalStudentWithOpenOral().row(7).credited({1}),
         PlanningStatus::NotAdmitted,
         std::nullopt,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RuleSetup setup;
        const OralExamPlan plan = PlanOralExams(c.record, setup.context());
        EXPECT_EQ(plan.status, c.status);
        EXPECT_EQ(plan.needed, c.needed);
        EXPECT_EQ(openRows(plan), c.open);
        std::vector<std::optional<int>> alone;
        for (const OpenOralExam& exam : plan.open)
            alone.push_back(exam.needed);
        EXPECT_EQ(alone, c.alone);
        if (plan.status == PlanningStatus::Planned)
            expectPlanHolds(c.record, plan, setup);
    }
}

TEST(OralExamPlanningTest, ResultsAndGradeStepsFromThePointsNeededTo15)
{
    RuleSetup setup;
    const OralExamPlan plan = PlanOralExams(geschichteDecides(), setup.context());
    ASSERT_EQ(plan.needed, 6);
    EXPECT_EQ(plan.atNeeded.points, 6);
    EXPECT_EQ(plan.atNeeded.blocks.gesamt, 513);
    EXPECT_EQ(plan.atNeeded.gradeTenths, 26);
    EXPECT_EQ(plan.atFifteen.blocks.gesamt, 540);  // 9 points more at 3 each
    EXPECT_EQ(plan.atFifteen.gradeTenths, 24);
    const std::vector<std::pair<int, int>> expected = {{26, 6}, {25, 7}, {24, 13}};
    std::vector<std::pair<int, int>> steps;
    for (const GradeStep& step : plan.gradeSteps)
        steps.emplace_back(step.gradeTenths, step.points);
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(GradeTenthsText(26), "2,6");
    EXPECT_EQ(GradeTenthsText(10), "1,0");
}

TEST(OralExamPlanningTest, AnUnratedBllCountsWithItsBestPointsAndIsStillOpen)
{
    RuleSetup setup;
    // Documentation 12, colloquium open: projected (12 + 15) / 2 = 13.5, rounded up to 14.
    const StudentRecord record = RecordBuilder::typicalStudentWithBll("12", "--").row(kGeschichte).oral("--");
    const OralExamPlan plan = PlanOralExams(record, setup.context());
    ASSERT_EQ(plan.status, PlanningStatus::Planned);
    EXPECT_TRUE(plan.bllOpen);
    EXPECT_EQ(plan.bllPoints, 14);
    EXPECT_EQ(plan.bllPoints, BLLPointsProjected(record, setup.definitions));
    EXPECT_EQ(plan.needed, 0);
    EXPECT_EQ(PlannedRecord(record, 7, setup.definitions).Gesamtbewertung.get(), "14");
    expectPlanHolds(record, plan, setup, std::string("14"));
    // Without that assumption the final test fails on the open BLL whatever the orals bring.
    EXPECT_FALSE(finalTestWith(record, {kGeschichte}, kPlanningMaximum, setup).passes);
}

TEST(OralExamPlanningTest, NotAdmittedNamesTheTestsThatRaisedTheAlarm)
{
    RuleSetup setup;
    // Kunst credited once: 21 Block I results (test 120) and one Kunst result too few (128).
    const OralExamPlan plan =
        PlanOralExams(TypicalStudentWithOpenOral().row(7).credited({1}), setup.context());
    EXPECT_EQ(plan.status, PlanningStatus::NotAdmitted);
    EXPECT_EQ(plan.failedTests, (std::vector<int>{120, 128}));
    EXPECT_TRUE(plan.open.empty());
}

TEST(OralExamPlanningTest, AWrittenExaminationStillOpenKeepsTheStudentFromTheOralAdmission)
{
    RuleSetup setup;
    const OralExamPlan plan =
        PlanOralExams(TypicalStudentWithOpenOral().row(kBiologie).written("--").oral("--"), setup.context());
    EXPECT_EQ(plan.status, PlanningStatus::NotAdmitted);
    EXPECT_FALSE(plan.failedTests.empty());
}

// For every student of the sample cohort between its written and oral examinations: the
// points reported pass the final test, one point less does not.
TEST(OralExamPlanningTest, SampleCohortAfterTheWrittenExaminations)
{
    RuleSetup setup;
    int planned = 0;
    int notAdmitted = 0;
    for (const StudentRecord& record : SampleCohortAfterWrittenExams()) {
        if (record.aktiv != kActive)
            continue;
        SCOPED_TRACE(record.Name.get());
        const OralExamPlan plan = PlanOralExams(record, setup.context());
        if (plan.status == PlanningStatus::Planned) {
            ++planned;
            const std::optional<std::string> bll =
                plan.bllOpen ? std::optional<std::string>(PointsText(plan.bllPoints)) : std::nullopt;
            expectPlanHolds(record, plan, setup, bll);
        }
        notAdmitted += plan.status == PlanningStatus::NotAdmitted ? 1 : 0;
    }
    // The cohort has both kinds: the check above is not empty.
    EXPECT_GE(planned, 15);
    EXPECT_GE(notAdmitted, 5);
}
