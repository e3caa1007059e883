/*
 * Unit tests for TestFHR on records built with RecordBuilder from CreditedFhrStudent, FhrStudent
 * or searchRecord. The fixture calls TestFHR in check mode (third argument false) or search mode
 * (true) and resets the result table first, so each outcome belongs to a single run. Tests compare
 * the returned FHRResult, the outcome of each test number, and which rows carry doppeltWerten == 1
 * afterwards, because search mode and the question can move those marks. ScriptedQuestion answers
 * FhrSearchQuestion with a fixed value and counts its calls, so a test can tell whether TestFHR
 * asked at all.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/FhrRules.h"
#include "support/FhrStudents.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;

struct ScriptedQuestion final : FhrSearchQuestion {
    explicit ScriptedQuestion(bool answer) : answer(answer) {}
    bool searchPair(const StudentRecord&) override
    {
        // Counted so a case can expect zero calls when the marks are already two or asking is not
        // allowed.
        ++asked;
        return answer;
    }
    bool answer;
    int asked = 0;
};

class FhrRulesTest : public ::testing::Test {
protected:
    // n is passed straight to TestFHR. The shown tests use 1 and 3, and 4 makes TestFHR do nothing
    // (see PairOutsideOneToThreeDoesNothing).
    FHRResult check(StudentRecord& record, int n = 1)
    {
        setup.results.reset();
        return TestFHR(record, n, false, false, setup.context(), setup.results);
    }
    // Works on a copy so the const records in the case tables stay untouched and every case starts
    // from the same data. Only the outcome of test `number` is returned.
    TestOutcome check(const StudentRecord& record, int number, int n)
    {
        StudentRecord copy = record;
        check(copy, n);
        return setup.outcome(number);
    }
    FHRResult search(StudentRecord& record, int n = 1)
    {
        setup.results.reset();
        return TestFHR(record, n, true, false, setup.context(), setup.results);
    }
    // Scans rows 1 to kSubjectRows in ascending order, so the result can be compared with sorted
    // vectors such as {1, 4}.
    std::vector<int> doubledRows(const StudentRecord& record) const
    {
        std::vector<int> rows;
        for (int row = 1; row <= kSubjectRows; ++row) {
            if (record.row(row).doppeltWerten == 1)
                rows.push_back(row);
        }
        return rows;
    }
    // Covers tests 70 to 76 inclusive, the tests that judge the doubled pair.
    void expectPairTests(TestOutcome expected, const char* label)
    {
        for (int number = 70; number <= 76; ++number)
            EXPECT_EQ(setup.outcome(number), expected) << label << ", test " << number;
    }

    RuleSetup setup;
};

// Three main subjects credited in semesters 1 + 2 with the given names and points, and nine
// credited single results in ordinary subjects (sum 96): every pair of the three passes
// tests 70-75 when one of its subjects carries the partner mark.
RecordBuilder searchRecord(const char* first, int firstPoints, const char* second, int secondPoints,
                           const char* third, int thirdPoints)
{
    // Row 3 is cleared, so rows 1, 2 and 4 are the only main subjects. The single sum is 22 + 20 +
    // 26 + 16 from rows 7-10, plus 12 from row 11 credited in semester 1 only, which gives 96.
    RecordBuilder builder;
    // clang-format off
    builder.subject(1, first).main().semesters({firstPoints, firstPoints}).credited({1, 2})
        .subject(2, second).main().semesters({secondPoints, secondPoints}).credited({1, 2})
        .clear(3)
        .subject(4, third).main().semesters({thirdPoints, thirdPoints}).credited({1, 2})
        .subject(7, "Musik").normal().semesters({11, 11}).credited({1, 2})
        .subject(8, "evangelische Religion").normal().semesters({10, 10}).credited({1, 2})
        .subject(9, "Sport").normal().semesters({13, 13}).credited({1, 2})
        .subject(10, "Geografie").normal().semesters({8, 8}).credited({1, 2})
        .subject(11, "Sozialkunde").normal().semesters({12, 10}).credited({1})
        .language(1, "Englisch", "05", "12");
    // clang-format on
    return builder;
}

}  // namespace

TEST_F(FhrRulesTest, CreditedStudentPassesInCheckMode)
{
    setup.random = FixedRandomSource({3, 2});
    StudentRecord record = CreditedFhrStudent();
    const StudentRecord before = record;
    const FHRResult result = check(record);

    // In every expected result here the first field is the sum of the next two, for example 197 =
    // 107 + 90.
    EXPECT_EQ(result, (FHRResult{197, 107, 90, 0}));
    EXPECT_EQ(setup.outcome(0), O::Warning);
    EXPECT_EQ(setup.outcome(1), O::Hint);
    EXPECT_EQ(setup.outcome(26), O::Passed);
    expectPairTests(O::Passed, "credited student");
    for (int number = 81; number <= 85; ++number)
        EXPECT_EQ(setup.outcome(number), O::Passed) << "test " << number;
    EXPECT_EQ(setup.outcome(86), O::Done);
    EXPECT_EQ(setup.outcome(20), O::NotRun);
    // Compares the whole record byte by byte, so check mode must leave every field, including the
    // doubled marks, exactly as it was.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0) << "check mode changes nothing";
}

// Each case changes CreditedFhrStudent in one place and checks one test with n = 1. The doubled
// pair at {4, 4} and {5, 5} is worth (4 + 4 + 5 + 5) × 2 = 36, which fails 71. With {5, 5}, row 4
// has two results at 5 points and 72 passes; with {4, 5} it has one and 72 fails. Test 73 needs
// exactly eleven credited single results, so one more (row 6) and one fewer (row 8) both fail it.
TEST_F(FhrRulesTest, EachTestOnARecordMadeForIt)
{
    struct Case {
        const char* label;
        StudentRecord record;
        int number;
        TestOutcome expected;
    };
    // clang-format off
    const Case cases[] = {
        {"one doubled subject", CreditedFhrStudent().row(4).doubled(false), 70, O::Error},
        {"doubled results count as entered", CreditedFhrStudent().row(1).credited({}), 70, O::Passed},
        {"doubled pair worth 36", CreditedFhrStudent().row(1).semesters({4, 4}).row(4).semesters({5, 5}), 71,
         O::Error},
        {"two doubled results with 5 points", CreditedFhrStudent().row(1).semesters({4, 4}).row(4).semesters({5, 5}),
         72, O::Passed},
        {"one doubled result with 5 points", CreditedFhrStudent().row(1).semesters({4, 4}).row(4).semesters({4, 5}),
         72, O::Error},
        {"twelve credited single results", CreditedFhrStudent().row(6).credited({1}), 73, O::Error},
        {"ten credited single results", CreditedFhrStudent().row(8).credited({}), 73, O::Error},
        {"uncredited results do not count", CreditedFhrStudent().subject(10, "Informatik").normal()
             .semesters({9, 9}), 73, O::Passed},
        {"single sum 44", CreditedFhrStudent().row(2).semesters({4, 4}).row(3).semesters({4, 4})
             .row(5).semesters({4, 4}).row(7).semesters({4, 4}).row(8).semesters({4, 4}).row(9).semesters({4, 4}),
         74, O::Error},
        {"six single results with 5 points, sum 83", CreditedFhrStudent().row(2).semesters({4, 4})
             .row(3).semesters({4, 4}).row(8).semesters({4, 4}), 75, O::Error},
        {"... sum still reached", CreditedFhrStudent().row(2).semesters({4, 4}).row(3).semesters({4, 4})
             .row(8).semesters({4, 4}), 74, O::Passed},
        {"doubled pair not credited", CreditedFhrStudent().row(1).credited({}).row(4).credited({}), 76, O::Error},
        {"no partner subject doubled", CreditedFhrStudent().row(1).doubled(false).row(3).doubled()
             .row(4).doubled(false).subject(6, "Kunst und Gestaltung").main().semesters({9, 9}).credited({1, 2})
             .doubled(), 76, O::Error},
        {"Deutsch credited once", CreditedFhrStudent().row(1).credited({1}), 81, O::Error},
        {"three Deutsch results", CreditedFhrStudent().subject(10, "Deutsch").main().semesters({9, 9})
             .credited({1}), 81, O::Error},
        {"foreign language credited once", CreditedFhrStudent().row(4).credited({1}), 82, O::Error},
        {"social science not credited", CreditedFhrStudent().row(3).credited({}), 83, O::Error},
        {"Sozialkunde as ordinary subject", CreditedFhrStudent().row(3).credited({})
             .subject(10, "Sozialkunde").normal().semesters({9, 9}).credited({1, 2}), 83, O::Passed},
        {"Mathematik credited once", CreditedFhrStudent().row(2).credited({2}), 84, O::Error},
        {"no natural science credited", CreditedFhrStudent().row(5).credited({}), 85, O::Error},
        {"natural science credited in semester 3 only", CreditedFhrStudent().row(5).credited({3}), 85, O::Error},
        {"empty row with points", CreditedFhrStudent().clear(10).main().semesters({15, 15}).credited({1, 2}), 73,
         O::Passed},
        {"language missing from the table", CreditedFhrStudent().subject(6, "Spanisch").main().semesters({9, 9}), 26,
         O::Warning},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(check(c.record, c.number, 1), c.expected) << c.label;
}

// Row 10 has no subject but gets 15 points, credits and a doubled mark. The result still equals
// that of the unchanged student, so such a row adds nothing to either sum.
TEST_F(FhrRulesTest, EmptyRowNeverEntersTheSums)
{
    StudentRecord record =
        CreditedFhrStudent().clear(10).main().semesters({15, 15}).credited({1, 2}).doubled();
    EXPECT_EQ(check(record), (FHRResult{197, 107, 90, 0}));
}

// Spanish is a late language in row 6 and language entry 2. With n = 3 and credits in semesters 3
// and 4, test 86 passes; one of those semesters alone is an error. With credits in 1 + 2, the
// outcome depends on English in row 4: Done when credited in both semesters, Error when credited
// once.
TEST_F(FhrRulesTest, LateLanguageOnlyInSemesters3And4)
{
    struct Case {
        const char* label;
        int n;
        std::initializer_list<int> spanish;
        std::initializer_list<int> english;
        TestOutcome expected;
    };
    const Case cases[] = {
        {"late language in semesters 1 + 2", 1, {1, 2}, {}, O::Error},
        {"late language in semesters 3 + 4", 3, {3, 4}, {}, O::Passed},
        {"late language in semester 3 only", 3, {3}, {}, O::Error},
        {"late language in semester 4 only", 3, {4}, {}, O::Error},
        {"late language not credited", 1, {}, {}, O::Done},
        {"early language credited in both", 1, {1, 2}, {1, 2}, O::Done},
        {"early language credited once", 1, {1, 2}, {1}, O::Error},
    };
    for (const Case& c : cases) {
        // clang-format off
        const StudentRecord record = FhrStudent()
            .row(4).credited(c.english)
            .subject(6, "Spanisch").main().semesters({9, 9, 9, 9}).credited(c.spanish)
            .language(2, "Spanisch", "11", "12", true);
        // clang-format on
        EXPECT_EQ(check(record, 86, c.n), c.expected) << c.label;
    }
}

// TestFHR asks only when the marks are not two, asking is allowed, and a question object is given.
// "No" keeps row 4 alone and gives {176, 128, 48, 0}, where 176 = 128 + 48. "Yes" marks row 1
// again and gives the two-mark result.
TEST_F(FhrRulesTest, QuestionOnlyWhenTheMarksAreNotTwo)
{
    struct Case {
        const char* label;
        StudentRecord record;
        bool mayAsk;
        bool withQuestion;
        bool answer;
        int asked;
        std::vector<int> doubledAfter;
        FHRResult result;
    };
    const StudentRecord oneMark = CreditedFhrStudent().row(1).doubled(false);
    const Case cases[] = {
        {"two marks", CreditedFhrStudent(), true, true, true, 0, {1, 4}, {197, 107, 90, 0}},
        {"one mark, answered No", oneMark, true, true, false, 1, {4}, {176, 128, 48, 0}},
        {"one mark, answered Yes", oneMark, true, true, true, 1, {1, 4}, {197, 107, 90, 0}},
        {"one mark, no question allowed", oneMark, false, true, true, 0, {4}, {176, 128, 48, 0}},
        {"one mark, nobody to ask", oneMark, true, false, true, 0, {4}, {176, 128, 48, 0}},
    };
    for (const Case& c : cases) {
        StudentRecord record = c.record;
        ScriptedQuestion question(c.answer);
        setup.results.reset();
        // The fourth argument allows asking; the last is the question object, or nullptr when
        // nobody can be asked.
        const FHRResult result = TestFHR(record, 1, false, c.mayAsk, setup.context(), setup.results,
                                         c.withQuestion ? &question : nullptr);
        EXPECT_EQ(question.asked, c.asked) << c.label;
        EXPECT_EQ(doubledRows(record), c.doubledAfter) << c.label;
        EXPECT_EQ(result, c.result) << c.label;
    }
}

// The sums are the doubled pair and the single sum. The unpaired main subject moves into the
// single results: 96 + 9 + 9 = 114. For "sorted by sum", Mathematik and Englisch give (24 + 22) ×
// 2 = 92, and Deutsch adds 18 to the singles. When rows 2 and 4 are uncredited, no pair exists: no
// marks remain, the result is empty and the pair tests end in Error.
TEST_F(FhrRulesTest, SearchModeMarksTheBestPassingPair)
{
    struct Case {
        const char* label;
        StudentRecord record;
        std::vector<int> marked;
        FHRResult result;
        TestOutcome pairTests;
    };
    // clang-format off
    const Case cases[] = {
        // Sorted 20, 18, 18: pairs (2,3) 72, (1,3) 76, (1,2) 76; the first of equal values wins.
        {"equal values", searchRecord("Deutsch", 10, "Mathematik", 9, "Englisch", 9), {1, 4},
         {76 + 114, 114, 76, 0}, O::Passed},
        // The last pair examined, (1,2), has no partner subject; the marked pair passes.
        {"last pair fails", searchRecord("Geschichte und Politische Bildung", 10, "Kunst und Gestaltung", 9,
                                         "Englisch", 9), {1, 4}, {76 + 114, 114, 76, 0}, O::Passed},
        {"sorted by sum", searchRecord("Deutsch", 9, "Mathematik", 12, "Englisch", 11), {2, 4},
         {92 + 114, 114, 92, 0}, O::Passed},
        {"a single main subject with points", searchRecord("Deutsch", 10, "Mathematik", 9, "Englisch", 9)
             .row(2).credited({}).row(4).credited({}), {}, {}, O::Error},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Copied because the search rewrites the marks and the case records are const.
        StudentRecord record = c.record;
        const FHRResult result = search(record);
        EXPECT_EQ(doubledRows(record), c.marked) << c.label;
        EXPECT_EQ(result, c.result) << c.label;
        expectPairTests(c.pairTests, c.label);
    }
}

TEST_F(FhrRulesTest, SearchWithoutAPassingPairShowsTheLastPairExamined)
{
    // Row 9 is not a main subject but gets a doubled mark first, to show that the search clears
    // every existing mark before it marks anything.
    StudentRecord record = searchRecord("Deutsch", 4, "Mathematik", 4, "Englisch", 4).row(9).doubled();
    search(record);
    EXPECT_TRUE(doubledRows(record).empty()) << "every earlier mark is cleared";
    // The two highest sums: four results, value 32, none with 5 points.
    EXPECT_EQ(setup.outcome(70), O::Passed);
    EXPECT_EQ(setup.outcome(71), O::Error);
    EXPECT_EQ(setup.outcome(72), O::Error);
    EXPECT_EQ(setup.outcome(73), O::Passed);
    EXPECT_EQ(setup.outcome(76), O::Passed);
    EXPECT_EQ(setup.outcome(81), O::Passed) << "the compulsory areas are judged in search mode too";
}

// n = 4 in search mode returns an empty FHRResult, runs no pair test and keeps the existing marks
// on rows 1 and 4.
TEST_F(FhrRulesTest, PairOutsideOneToThreeDoesNothing)
{
    StudentRecord record = CreditedFhrStudent();
    setup.results.reset();
    EXPECT_EQ(TestFHR(record, 4, true, false, setup.context(), setup.results), FHRResult{});
    EXPECT_EQ(setup.outcome(70), O::NotRun);
    EXPECT_EQ(doubledRows(record), (std::vector<int>{1, 4}));
}
