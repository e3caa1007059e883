/*
 * Tests FHRCompute, which credits a student for the semester pair n and n + 1 (n from 1 to 3) by
 * choosing the doubled main subjects, covering compulsory areas and filling single results. It
 * also tests FHRFromCredits, which sums credits already set, and FhrProjectFromSemester1. In every
 * FHRResult here the first field is the sum of the next two, e.g. 197 = 107 + 90. CreditItems
 * lists each credited row as row:semesters, with D for a doubling mark.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compute/FhrCompute.h"
#include "support/CreditRecords.h"
#include "support/FhrStudents.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class FhrComputeTest : public ::testing::Test {
protected:
    // Passes the fixture's catalogue and definitions, so the cases vary only the record and n.
    FHRResult compute(StudentRecord& record, int n)
    {
        return FHRCompute(record, n, setup.catalogue, setup.definitions);
    }

    RuleSetup setup;
};

// Main subjects in rows 1, 2 and 4 with the same points in every semester.
RecordBuilder threeMains(const char* first, int firstPoints, const char* second, int secondPoints,
                         const char* third, int thirdPoints)
{
    RecordBuilder builder;
    builder.subject(1, first).main().semesters({firstPoints, firstPoints, firstPoints, firstPoints});
    builder.subject(2, second).main().semesters({secondPoints, secondPoints, secondPoints, secondPoints});
    // Row 3 is cleared so that it takes no part in the choice of the doubled pair.
    builder.clear(3);
    builder.subject(4, third).main().semesters({thirdPoints, thirdPoints, thirdPoints, thirdPoints});
    return builder;
}

}  // namespace

TEST_F(FhrComputeTest, CreditsTheStudentForEveryPair)
{
    struct Case {
        int n;
        const char* credits;
    };
    // FhrStudent gets the same result for every pair, and the credits move to semesters n and n +
    // 1. Rows 2, 3, 5, 7 and 9 give ten single results and row 8 adds one from semester n, making
    // eleven.
    const Case cases[] = {
        {1, "1:12D 2:12 3:12 4:12D 5:12 7:12 8:1 9:12"},
        {2, "1:23D 2:23 3:23 4:23D 5:23 7:23 8:2 9:23"},
        {3, "1:34D 2:34 3:34 4:34D 5:34 7:34 8:3 9:34"},
    };
    for (const Case& c : cases) {
        StudentRecord record = FhrStudent();
        EXPECT_EQ(compute(record, c.n), (FHRResult{197, 107, 90, 0})) << "pair " << c.n;
        EXPECT_EQ(CreditItems(record), c.credits) << "pair " << c.n;
    }
    StudentRecord record = FhrStudent();
    compute(record, 1);
    const StudentRecord credited = CreditedFhrStudent();
    // Pair 1 must reproduce the CreditedFhrStudent fixture byte for byte, which ties the
    // FHRFromCredits cases below to this computation.
    EXPECT_EQ(std::memcmp(&record, &credited, sizeof record), 0) << "the test suites' credited student";
}

TEST_F(FhrComputeTest, ChoiceOfTheDoubledPair)
{
    struct Case {
        const char* label;
        StudentRecord record;
        int n;
        const char* credits;
        int doppelt;
    };
    // clang-format off
    const Case cases[] = {
        // Sorted 20, 18, 18: (2,3) 72, (1,3) 76, (1,2) 76; the last pair seen with a value >= the best wins.
        {"equal values", threeMains("Deutsch", 10, "Mathematik", 9, "Englisch", 9), 1, "1:12D 2:12D 4:12", 76},
        {"sorted by sum", threeMains("Deutsch", 9, "Mathematik", 12, "Englisch", 11), 1, "1:12 2:12D 4:12D", 92},
        // Geschichte and Kunst carry no partner mark: (1,2) does not qualify.
        {"partner mark", threeMains("Geschichte und Politische Bildung", 10, "Kunst und Gestaltung", 9,
                                    "Englisch", 9), 1, "1:12D 2:12 4:12D", 76},
        {"no pair reaches 40: the two highest", threeMains("Deutsch", 4, "Mathematik", 4, "Englisch", 3), 1,
         "1:12D 2:12D 4:12", 32},
        {"one main subject graded in both semesters", threeMains("Deutsch", 10, "Mathematik", 9, "Englisch", 9)
             .row(2).semesterText(2, "--").row(4).semesterText(1, "--"), 1, "1:12 2:12 4:2", 0},
        {"no points in semester n + 1", threeMains("Deutsch", 12, "Mathematik", 9, "Englisch", 9)
             .row(1).semesterText(2, "--"), 1, "1:12 2:12D 4:12D", 72},
        {"empty row with points", threeMains("Deutsch", 10, "Mathematik", 9, "Englisch", 9)
             .clear(5).main().semesters({15, 15}), 1, "1:12D 2:12D 4:12", 76},
        {"late language in 1 + 2", threeMains("Deutsch", 10, "Mathematik", 6, "Englisch", 9)
             .subject(6, "Spanisch").main().semesters({14, 14, 14, 14}).language(1, "Spanisch", "11", "12", true),
         1, "1:12D 2:12 4:12D 6:12", 76},
        {"late language in 3 + 4", threeMains("Deutsch", 10, "Mathematik", 6, "Englisch", 9)
             .subject(6, "Spanisch").main().semesters({14, 14, 14, 14}).language(1, "Spanisch", "11", "12", true),
         3, "1:34D 2:34 4:34 6:34D", 96},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case is copied first because FHRCompute writes credits and marks into the record.
        StudentRecord record = c.record;
        // doppelt is twice the summed points of the chosen pair. With 9, 12 and 11 per semester
        // the sums are 18, 24 and 22, so rows 2 and 4 give 2 × 46 = 92. With 4, 4 and 3, rows 1
        // and 2 give 2 × 16 = 32.
        EXPECT_EQ(compute(record, c.n).doppelt, c.doppelt) << c.label;
        // In pair 1 the late Spanisch is passed over, and Deutsch 20 with Englisch 18 gives 76. In
        // pair 3 Spanisch qualifies, and 28 + 20 gives 96. When only Deutsch is graded in both
        // semesters no pair forms, doppelt is 0 and no row is marked.
        EXPECT_EQ(CreditItems(record), c.credits) << c.label;
    }
}

TEST_F(FhrComputeTest, CompulsoryAreasAndFill)
{
    struct Case {
        const char* label;
        StudentRecord record;
        const char* credits;
        FHRResult result;
    };
    // clang-format off
    const Case cases[] = {
        // Both Deutsch rows whatever their points: 5 + 5 + 6 + 0.
        {"two Deutsch rows", FhrStudent().row(1).semesters({5, 5, 5, 5})
             .subject(10, "Deutsch").normal().semesters({6, kNoGrade}),
         "1:12 2:12D 3:12 4:12D 5:12 7:1 9:12 10:12", {168, 84, 84, 0}},
        {"social science with the higher sum", FhrStudent().subject(10, "Sozialkunde").normal().semesters({9, 9}),
         "1:12D 2:12 4:12D 5:12 7:12 8:1 9:12 10:12", {199, 109, 90, 0}},
        {"social science: the earlier row on equal sums",
         FhrStudent().subject(10, "Sozialkunde").normal().semesters({8, 8}),
         "1:12D 2:12 3:12 4:12D 5:12 7:12 8:1 9:12", {197, 107, 90, 0}},
        // Biologie misses semester 2 and Physik is gone: the area is skipped, the fill goes on.
        {"no natural science graded in both", FhrStudent().row(5).semesterText(2, "--").clear(6),
         "1:12D 2:12 3:12 4:12D 5:1 7:12 8:12 9:12", {199, 109, 90, 0}},
        // A late language is no language candidate in 1 + 2, but the fill takes its points.
        {"late language", FhrStudent().row(4).semesters({6, 6, 6, 6})
             .subject(6, "Spanisch").main().semesters({14, 14, 14, 14}).language(2, "Spanisch", "11", "12", true),
         "1:12D 2:12D 3:12 4:12 5:12 6:12 7:1 9:12", {186, 108, 78, 0}},
        // Best points first, rows in order, semester n before n + 1, until 11 single results.
        {"many results with 15 points", FhrStudent()
             .subject(10, "Informatik").normal().semesters({15, 15})
             .subject(11, "Wirtschaft").normal().semesters({15, 15})
             .subject(12, "Philosophie").normal().semesters({15, 15})
             .subject(13, "Musik").normal().semesters({15, 15}),
         "1:12D 2:12 3:12 4:12D 5:12 10:12 11:12 12:1", {214, 124, 90, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        StudentRecord record = c.record;
        // Sozialkunde with 9 + 9 = 18 replaces row 3 and raises singles and total by 2, from 107
        // to 109, so row 3 sums 16. With 8 + 8 = 16 the earlier row 3 stays. With four rows of 15,
        // the fill takes rows 10 and 11 in full and semester 1 of row 12, dropping rows 7, 8 and
        // 9.
        EXPECT_EQ(compute(record, 1), c.result) << c.label;
        EXPECT_EQ(CreditItems(record), c.credits) << c.label;
    }
}

TEST_F(FhrComputeTest, OnlyThePairsCreditsAndThePairsMarksChange)
{
    // Physik was credited by hand in the pair, Kunst outside it; Sport was marked doubled.
    StudentRecord record = FhrStudent().row(6).credited({1, 2}).row(7).credited({3, 4}).row(9).doubled();
    // Physik's hand credits in semesters 1 and 2 are gone, so row 6 no longer appears. Kunst keeps
    // 3 and 4 outside the pair and gains 1 and 2. Sport keeps its doubling mark although it is not
    // a chosen main subject.
    compute(record, 1);
    EXPECT_EQ(CreditItems(record), "1:12D 2:12 3:12 4:12D 5:12 7:1234 8:1 9:12D");
}

TEST_F(FhrComputeTest, PairOutsideOneToThreeChangesNothing)
{
    StudentRecord record = FhrStudent().row(1).credited({4});
    // An n of 0 or 4 returns an empty FHRResult and leaves the existing credit in semester 4 of
    // row 1 untouched.
    EXPECT_EQ(compute(record, 0), FHRResult{});
    EXPECT_EQ(compute(record, 4), FHRResult{});
    EXPECT_EQ(FHRFromCredits(record, 4), FHRResult{});
    EXPECT_EQ(CreditItems(record), "1:4");
}

TEST_F(FhrComputeTest, FromCreditsAsSet)
{
    struct Case {
        const char* label;
        StudentRecord record;
        int n;
        FHRResult result;
    };
    // clang-format off
    const Case cases[] = {
        {"credited student", CreditedFhrStudent(), 1, {197, 107, 90, 0}},
        // Semester 2 only: doubled 11 + 12, singles 9 + 8 + 8 + 11 + 13.
        {"another pair", CreditedFhrStudent(), 2, {95, 49, 46, 0}},
        {"a doubled ordinary subject counts single", CreditedFhrStudent().row(9).doubled(), 1, {197, 107, 90, 0}},
        {"credited results without points", CreditedFhrStudent().row(6).semesters({0, kNoGrade}).credited({1, 2}),
         1, {197, 107, 90, 0}},
        {"an empty row", CreditedFhrStudent().clear(10).semesters({15, 15}).credited({1, 2}), 1, {197, 107, 90, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const StudentRecord record = c.record;
        // The pair-2 case sums to doubled 2 × 23 = 46 and singles 49, a total of 95. A doubling
        // mark on an ordinary subject, credits without points and credits on an empty row all
        // leave the total at 197.
        EXPECT_EQ(FHRFromCredits(record, c.n), c.result) << c.label;
    }
}

TEST_F(FhrComputeTest, ProjectionFromSemester1)
{
    // Semester 1 counts twice: Deutsch 10 + 10, Biologie 7 + 7, Sport 13 + 13 from "13", "--".
    StudentRecord copy = FhrStudent().row(9).semesters({13, kNoGrade}).row(7).credited({3, 5});
    const FHRResult result = FhrProjectFromSemester1(copy, setup.catalogue, setup.definitions);
    EXPECT_EQ(result, (FHRResult{194, 106, 88, 0}));
    EXPECT_EQ(CreditItems(copy), "1:12D 2:12 3:12 4:12D 5:12 7:12 8:1 9:12");
    // Row 7 was credited in entries 3 and 5, and index 4 is its fifth entry.
    EXPECT_EQ(copy.row(7).Semesterdaten[4].Anrechnung, 0) << "all six entries are cleared";
    // Sport's semester 2 was given as no grade and now reads "13", so the projection writes
    // semester 1's points into semester 2 of the copy.
    EXPECT_EQ(copy.row(9).Semesterdaten[1].Bewertung.view(), "13");
    EXPECT_EQ(copy.row(1).Semesterdaten[1].Bewertung.view(), "10");
}
