/*
 * Tests FillWithAverage and FillWithMaximum, which fill open results in a record. Open results are
 * semesters without valid points, chosen examinations without a grade, and an included BLL total.
 * The average fill derives its value from the row's graded semesters, and the maximum fill writes
 * 15. In the cases here, results that are already given keep their values.
 */
#include <gtest/gtest.h>

#include <string>

#include "compute/FillOpenResults.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::BlockBuilder;
using velmora::testing::ComputeDefaults;

namespace {

// Joins the four semester grade texts of row n with single spaces, in the same shape as the
// expectations.
std::string semesters(const StudentRecord& record, int n)
{
    std::string text;
    for (int s = 1; s <= 4; ++s)
        text += (s > 1 ? " " : "") + record.row(n).Semesterdaten[s - 1].Bewertung.get();
    return text;
}

}  // namespace

TEST(FillOpenResultsTest, SemestersAndExaminations)
{
    struct Case {
        const char* points;
        const char* average;  // semesters after FillWithAverage
        const char* written;  // the open written examination after FillWithAverage
        const char* maximum;  // semesters after FillWithMaximum
    };
    // The average is the sum of the graded points divided by the number of the last graded
    // semester, plus 0.49, truncated. So 10 and 12 give 22 / 2 + 0.49 = 11.49, which is 11, and
    // 10, open, 12 give 22 / 3 + 0.49 = 7.82, which is 07. The open written examination takes the
    // same value.
    const Case cases[] = {
        {"10 12 -- --", "10 12 11 11", "11", "10 12 15 15"},  // average 11.0
        {"10 11 -- --", "10 11 10 10", "10", "10 11 15 15"},  // 10.5 + 0.49 stays 10
        {"13 14 -- --", "13 14 13 13", "13", "13 14 15 15"},  // 13.5 as well
        {"12 14 15 --", "12 14 15 14", "14", "12 14 15 15"},  // 13.67 rounds up
        {"10 -- 12 --", "10 -- 12 07", "07", "10 -- 12 15"},  // 22 / 3 (last graded semester) = 7.33
        {"10 x 12 --", "10 x 12 07", "07", "10 x 12 15"},     // an invalid text is open and counts 0
        {"-- -- -- --", "00 00 00 00", "00", "15 15 15 15"},  // a row without points
        {"10 11 12 13", "10 11 12 13", "11", "10 11 12 13"},  // 11.5 stays 11
    };
    const ComputeDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Row 10 has a chosen written examination without a grade and an oral one given as 08, so
        // every case also shows that a given examination grade is kept.
        const StudentRecord record = BlockBuilder().row(10, "Physik", c.points).written().oral("08");
        StudentRecord average = record;
        FillWithAverage(average);
        EXPECT_EQ(semesters(average, 10), c.average);
        EXPECT_EQ(average.row(10).Bewertung_schr.get(), c.written);
        EXPECT_EQ(average.row(10).Bewertung_mdl.get(), "08");

        StudentRecord maximum = record;
        FillWithMaximum(maximum, defaults.definitions);
        EXPECT_EQ(semesters(maximum, 10), c.maximum);
        EXPECT_EQ(maximum.row(10).Bewertung_schr.get(), "15");
        EXPECT_EQ(maximum.row(10).Bewertung_mdl.get(), "08");
    }
}

TEST(FillOpenResultsTest, OnlyChosenExaminationsAndEveryRow)
{
    const ComputeDefaults defaults;
    // clang-format off
    StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 -- --").oral()
        .row(17, "   - - -", "08 -- -- --");  // rows without a subject too
    // clang-format on
    FillWithAverage(record);
    EXPECT_EQ(record.row(1).Bewertung_mdl.get(), "10");
    EXPECT_EQ(record.row(1).Bewertung_schr.get(), "--");  // not chosen
    // Row 17's single graded semester gives 8 / 1 = 8 for each of its three open semesters.
    EXPECT_EQ(semesters(record, 17), "08 08 08 08");
}

TEST(FillOpenResultsTest, BllTotal)
{
    struct Case {
        const char* documentation;
        const char* colloquium;
        const char* total;
        bool included;
        const char* average;
        const char* maximum;
    };
    // Both fills touch the total only when it is open and included. For the maximum an open part
    // counts as 15, so colloquium 13 alone gives (15 + 13) / 2 + 0.6 = 14.6, which is 14. With
    // both parts the average gives 12.5 + 0.49 = 12.99, which is 12.
    const Case cases[] = {
        {"12", "--", "--", true, "12", "14"},   // maximum: (12 + 15) / 2 + 0.6
        {"12", "13", "--", true, "12", "13"},   // average: 12.5 + 0.49, maximum: 12.5 + 0.6
        {"--", "13", "--", true, "11", "14"},   // average: row 1's value (10 12 -> 11)
        {"12", "13", "09", true, "09", "09"},   // a valid total stays
        {"12", "13", "--", false, "--", "--"},  // not included: untouched
    };
    const ComputeDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.documentation) + " " + c.colloquium + " " + c.total);
        // clang-format off
        const StudentRecord record = BlockBuilder()
            .row(1, "Deutsch", "10 12 -- --")
            .row(2, "Mathematik", "02 02 02 02")
            .bll(c.documentation, c.colloquium, c.total, c.included);
        // clang-format on
        StudentRecord average = record;
        FillWithAverage(average);
        EXPECT_EQ(average.Gesamtbewertung.get(), c.average);
        StudentRecord maximum = record;
        FillWithMaximum(maximum, defaults.definitions);
        EXPECT_EQ(maximum.Gesamtbewertung.get(), c.maximum);
    }
}
