/*
 * Checks CreditCompulsoryResults, which adds the credits each subject group requires. Core
 * subjects get their missing best semesters. Art or religion is credited on the row whose missing
 * semesters score highest. A science or language is credited on a whole fully graded row. A late
 * language among the first two table entries gets its final semesters. check() builds a fresh
 * record for each case, runs the step with the default credit settings and compares the credit
 * masks of chosen rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "compute/CreditCompulsoryResults.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// record is a function, so each run starts from a newly built record.
struct Case {
    const char* what;
    std::function<StudentRecord()> record;
    std::vector<int> rows;
    const char* expected;  // credit masks of `rows`
};

// Joins the per-row masks with single spaces, so rows {7, 10} give a string such as "0110 0000".
std::string masks(const StudentRecord& record, const std::vector<int>& rows)
{
    std::string result;
    for (int n : rows)
        result += (result.empty() ? "" : " ") + Credits(record.row(n));
    return result;
}

void check(const std::vector<Case>& cases)
{
    const CreditDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StudentRecord record = c.record();
        CreditCompulsoryResults(record, defaults.credit());
        EXPECT_EQ(masks(record, c.rows), c.expected);
    }
}

// Englisch from year 5 and, in table row 2 or 3, Spanisch begun late.
StudentRecord withLateSpanisch(int tableRow)
{
    // clang-format off
    RecordBuilder builder(BlockBuilder()
        .row(4, "Englisch", "09 09 09 09").credited("1111")
        .row(6, "Spanisch", "10 10 10 10").build());
    // clang-format on
    builder.language(1, "Englisch", "05", "12");
    // For table row 3, Französisch fills table row 2 so that Spanisch lands third.
    if (tableRow == 3)
        builder.language(2, "Französisch", "07", "10");
    // Spanisch, starting in 11, goes into the requested table row, while its points sit in record
    // row 6.
    builder.language(tableRow, "Spanisch", "11", "12", true);
    return builder.build();
}

}  // namespace

TEST(CreditCompulsoryResultsTest, CoreSubjectsGetTheirMissingBestSemesters)
{
    // Deutsch credited 1100 gets semesters 3 and 4. Mathematik's open third semester cannot be
    // credited, so its semester 4 is added instead. A graded 00 is never added.
    check({
        {"Deutsch credited in 1 and 2: both others are added",
         [] { return BlockBuilder().row(1, "Deutsch", "10 11 09 12").credited("1100").build(); },
         {1},
         "1111"},
        {"an empty place ranks before an open semester",
         [] { return BlockBuilder().row(2, "Mathematik", "10 11 -- 13").credited("1100").build(); },
         {2},
         "1101"},
        {"nothing credited: every graded semester",
         [] { return BlockBuilder().row(2, "Mathematik", "08 -- 00 07").build(); },
         {2},
         "1001"},
        {"a credited 00 is no result, but there is nothing left to credit",
         [] { return BlockBuilder().row(1, "Deutsch", "10 00 09 12").credited("1111").build(); },
         {1},
         "1111"},
        {"satisfied: unchanged",
         [] {
             return BlockBuilder()
                 .row(3, "Geschichte und Politische Bildung", "10 11 09 12")
                 .credited("1111")
                 .build();
         },
         {3},
         "1111"},
    });
}

TEST(CreditCompulsoryResultsTest, ArtAndReligionGoToTheRowWithTheBestMissingSemesters)
{
    check({
        {"equal values: the earlier row",
         [] {
             // Both rows' two best semesters sum to 23 (12 + 11), so the tie goes to the earlier
             // row 7.
             return BlockBuilder()
                 .row(7, "Kunst und Gestaltung", "10 12 11 09")
                 .row(10, "Musik", "12 10 11 09")
                 .build();
         },
         {7, 10},
         "0110 0000"},
        {"a later row must be strictly better",
         [] {
             // Musik's 12 + 12 = 24 beats Kunst's 23, so Musik is credited instead.
             return BlockBuilder()
                 .row(7, "Kunst und Gestaltung", "10 12 11 09")
                 .row(10, "Musik", "12 12 09 09")
                 .build();
         },
         {7, 10},
         "0000 1100"},
        {"the value is the sum of the missing semesters, however many are missing",
         [] {
             // Kunst's one missing semester is worth 11 and Musik's two are worth 26, so Musik
             // wins although it takes more semesters.
             return BlockBuilder()
                 .row(7, "Kunst und Gestaltung", "10 12 11 09")
                 .credited("0100")
                 .row(10, "Musik", "13 13 13 13")
                 .build();
         },
         {7, 10},
         "0100 1100"},
        {"0 points never win",
         [] { return BlockBuilder().row(7, "Kunst und Gestaltung", "00 00 -- 00").build(); },
         {7},
         "0000"},
        {"religion",
         [] {
             // With nothing credited, the two best semesters, 12 and 12, are added.
             return BlockBuilder().row(8, "evangelische Religion", "11 11 12 12").credited("0000").build();
         },
         {8},
         "0011"},
        {"religion satisfied by one row: the other stays",
         [] {
             // Philosophie already holds two credits, which satisfies the group, so row 11's 15s
             // stay uncredited.
             return BlockBuilder()
                 .row(8, "Philosophie", "11 11 12 12")
                 .credited("1100")
                 .row(11, "katholische Religion", "15 15 15 15")
                 .build();
         },
         {8, 11},
         "1100 0000"},
    });
}

TEST(CreditCompulsoryResultsTest, ScienceAndLanguageGoToTheBestFullyGradedRow)
{
    check({
        {"a row with an open semester is no candidate; equal sums: the earlier row",
         [] {
             // Biologie's open fourth semester rules it out; Chemie and Physik tie at 32, so row
             // 10 takes all four credits.
             return BlockBuilder()
                 .row(5, "Biologie", "12 12 12 --")
                 .row(10, "Chemie", "08 08 08 08")
                 .row(11, "Physik", "08 08 08 08")
                 .build();
         },
         {5, 10, 11},
         "0000 1111 0000"},
        {"a semester with 0 points makes no candidate",
         [] { return BlockBuilder().row(5, "Biologie", "12 00 12 12").build(); },
         {5},
         "0000"},
        {"three credited results are not enough; the best row is credited in full",
         [] {
             // Biologie's three credits do not satisfy the group, and as the best fully graded row
             // it is credited in full.
             return BlockBuilder()
                 .row(5, "Biologie", "10 10 10 10")
                 .credited("1110")
                 .row(10, "Chemie", "09 09 09 09")
                 .build();
         },
         {5, 10},
         "1111 0000"},
        {"satisfied: another science stays",
         [] {
             return BlockBuilder()
                 .row(5, "Biologie", "10 10 10 10")
                 .credited("1111")
                 .row(10, "Chemie", "14 14 14 14")
                 .build();
         },
         {5, 10},
         "1111 0000"},
        {"languages",
         [] {
             // Französisch's sum of 40 beats Englisch's 36.
             return BlockBuilder()
                 .row(4, "Englisch", "09 09 09 09")
                 .row(6, "Französisch", "10 10 10 10")
                 .build();
         },
         {4, 6},
         "0000 1111"},
    });
}

TEST(CreditCompulsoryResultsTest, LateLanguageAmongTheFirstTwoGetsItsRequiredSemesters)
{
    check({
        {"second table entry: semesters 3 and 4 must be credited",
         [] { return withLateSpanisch(2); },
         {4, 6},
         "1111 0011"},
        {"third table entry: no obligation", [] { return withLateSpanisch(3); }, {4, 6}, "1111 0000"},
    });

    const CreditDefaults defaults;
    StudentRecord record = withLateSpanisch(2);
    // Semesterdaten[3] is the fourth semester; with 00 it stays uncredited, while semester 3 is
    // still added.
    record.row(6).Semesterdaten[3].Bewertung.set("00");
    CreditCompulsoryResults(record, defaults.credit());
    EXPECT_EQ(Credits(record.row(6)), "0010") << "a required semester without points stays open";
}
