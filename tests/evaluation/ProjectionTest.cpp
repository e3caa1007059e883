#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compute/CreditWithdraw.h"
#include "evaluation/Projection.h"
#include "rules/AdmissionRules.h"
#include "support/BlockBuilder.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The typical student before her last semester: semester 4 and every examination still open,
// nothing credited yet (the doubling marks of Deutsch and Englisch stay).
StudentRecord beforeSemester4()
{
    StudentRecord record = RecordBuilder::typicalStudent();
    for (int n = 1; n <= 12; ++n) {
        SubjectSlot& slot = record.row(n);
        slot.Semesterdaten[3].Bewertung.set("--");
        slot.Bewertung_schr.set("--");
        slot.Bewertung_mdl.set("--");
    }
    WithdrawCredits(record, false);
    return record;
}

}  // namespace

TEST(ProjectionTest, ProjectAbiturResultValuesOpenResultsCreditsAndComputesTheFinalBlocks)
{
    struct Case {
        const char* label;
        StudentRecord record;
        ProjectionKind kind;
        std::vector<int> blocks;  // Block I, II, III, total
    };
    const Case cases[] = {
        // Nothing open: both are the result as it stands.
        {"complete, average", RecordBuilder::typicalStudent(), ProjectionKind::Average, {215, 165, 204, 584}},
        {"complete, maximum", RecordBuilder::typicalStudent(), ProjectionKind::Maximum, {215, 165, 204, 584}},
        // Semester 4 and the examinations get each row's average of semesters 1-3 (Biologie
        // 8, 9, 9: 8.67 -> 9); Kunst, Religion, Sport and Sozialkunde fill Block I.
        {"semester 4 open, average", beforeSemester4(), ProjectionKind::Average, {230, 163, 204, 597}},
        // 15 points everywhere open: every examination subject adds 15 + 3 x 15 to Block III,
        // and the 15-point semesters 4 of the plain rows go into Block I first. The empty rows
        // 13-17 get 15 points too but never take a Block I place.
        {"semester 4 open, maximum", beforeSemester4(), ProjectionKind::Maximum, {258, 170, 300, 728}},
        // An open BLL total takes the documentation (12), the maximum the projected 14.
        {"BLL documentation only, average",
         RecordBuilder::typicalStudentWithBll("12", "--"),
         ProjectionKind::Average,
         {215, 165, 216, 596}},
        {"BLL documentation only, maximum",
         RecordBuilder::typicalStudentWithBll("12", "--"),
         ProjectionKind::Maximum,
         {215, 165, 222, 602}},
    };
    for (const Case& c : cases) {
        RuleSetup setup;
        const StudentRecord before = c.record;
        const Projection projection = ProjectAbiturResult(c.record, c.kind, setup.context(), setup.results);
        EXPECT_EQ(BlockFigures(projection.result), c.blocks) << c.label;
        EXPECT_EQ(std::memcmp(&before, &c.record, sizeof before), 0) << c.label;
        // The final test judged the projected copy.
        EXPECT_EQ(setup.outcome(161), TestOutcome::Passed) << c.label;
        EXPECT_EQ(projection.result, TestAbiturResult(projection.record, setup.context(), setup.results))
            << c.label;
    }
}

TEST(ProjectionTest, ProjectedRecordFillsThenCreditsAutomatically)
{
    const CreditDefaults defaults;
    const StudentRecord average =
        ProjectedRecord(beforeSemester4(), ProjectionKind::Average, defaults.credit());
    EXPECT_EQ(average.row(5).Semesterdaten[3].Bewertung.view(), "09");
    EXPECT_EQ(average.row(3).Bewertung_mdl.view(), "10");
    EXPECT_EQ(average.row(13).Semesterdaten[0].Bewertung.view(), "00") << "a row without points averages 0";
    EXPECT_EQ(Credits(average, 1, 12), "1111 1111 1111 1111 1111 0000 1111 1111 1000 0000 1111 0000");

    const StudentRecord maximum =
        ProjectedRecord(beforeSemester4(), ProjectionKind::Maximum, defaults.credit());
    EXPECT_EQ(maximum.row(13).Semesterdaten[0].Bewertung.view(), "15");
    EXPECT_EQ(Credits(maximum, 6, 17), "0001 1111 1111 0001 0001 0001 0001 0000 0000 0000 0000 0000");
    EXPECT_EQ(maximum.row(1).doppeltWerten, 1);
    EXPECT_EQ(maximum.row(5).doppeltWerten, 0);
}
