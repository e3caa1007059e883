/*
 * Checks the rules on a table of test outcomes: setting and raising an outcome, the blind test
 * drawn from a random source, counting outcomes by level, the alarm count for a threshold, reading
 * the stored threshold, and the verdict and classification built from the counters. The counters
 * cover only test numbers 10 to 200. AlarmCount, TestVerdict and ClassifyStudent read only the
 * counters, so their answers depend on a count having been taken.
 */
#include <gtest/gtest.h>

#include "data/Defaults.h"
#include "rules/TestResults.h"
#include "support/FixedRandomSource.h"
#include "support/RulePrinters.h"
#include "support/TestResultTables.h"

using namespace velmora;
using velmora::testing::FixedRandomSource;
using velmora::testing::TableOf;

namespace {

// Fills the counters in the order the parameters name them. total also includes Done outcomes,
// which have no field of their own: in CountsTestsTenToTwoHundredByLevel, 2 passed + 1 hint + 1
// warning + 2 errors + one Done make the total of 7.
TestCounters counters(int total, int passed, int hints, int warnings, int errors)
{
    return {static_cast<std::uint16_t>(total), static_cast<std::uint16_t>(passed),
            static_cast<std::uint16_t>(hints), static_cast<std::uint16_t>(warnings),
            static_cast<std::uint16_t>(errors)};
}

}  // namespace

// Counting first makes the counters non-zero, so the test shows that reset clears them as well as
// all three per-test arrays.
TEST(TestResultsTest, ResetClearsOutcomesDetailsAndCounters)
{
    TestResultTable table;
    table.set(20, TestOutcome::Error);
    table.detailInteger[20] = 7;
    table.detailReal[20] = 1.5;
    CountTestResults(table);
    ResetTestResults(table);
    for (int number = 0; number < kTestNumbers; ++number) {
        EXPECT_EQ(table.outcome[number], TestOutcome::NotRun);
        EXPECT_EQ(table.detailInteger[number], 0);
        EXPECT_EQ(table.detailReal[number], 0.0);
    }
    EXPECT_EQ(table.counters, TestCounters{});
}

// set overwrites in either direction, while raise only moves an outcome up. Error raised by
// Warning stays Error, but Passed raised by Warning becomes Warning. The numbers 201, -1 and 500
// lie outside the table, and writing them has no effect.
TEST(TestResultsTest, RaiseKeepsTheHigherLevelAndNumbersOutsideTheTableAreIgnored)
{
    TestResultTable table;
    table.set(43, TestOutcome::Error);
    table.raise(43, TestOutcome::Warning);
    EXPECT_EQ(table.at(43), TestOutcome::Error);
    table.set(43, TestOutcome::Passed);
    table.raise(43, TestOutcome::Warning);
    EXPECT_EQ(table.at(43), TestOutcome::Warning);

    table.set(201, TestOutcome::Error);
    table.set(-1, TestOutcome::Error);
    table.raise(500, TestOutcome::Error);
    EXPECT_EQ(table.at(201), TestOutcome::NotRun);
}

// The fixed draws 3 and 4 leave Warning in entry 0 and Error in entry 1. The check on draws shows
// that exactly two values are taken.
TEST(TestResultsTest, BlindTestDrawsEntriesZeroAndOneFromTheRandomSource)
{
    TestResultTable table;
    FixedRandomSource random({3, 4});
    RunBlindTest(table, random);
    EXPECT_EQ(table.at(0), TestOutcome::Warning);
    EXPECT_EQ(table.at(1), TestOutcome::Error);
    EXPECT_EQ(random.draws, 2);
}

// Entries below 10 stay out of every counter, even when they hold errors.
TEST(TestResultsTest, CountsTestsTenToTwoHundredByLevel)
{
    const TestResultTable table = TableOf({
        {0, TestOutcome::Error},  // never counted
        {1, TestOutcome::Error},  // the blind test is never counted
        {9, TestOutcome::Warning},
        {10, TestOutcome::Done},
        {20, TestOutcome::Passed},
        {21, TestOutcome::Passed},
        {26, TestOutcome::Hint},
        {45, TestOutcome::Warning},
        {60, TestOutcome::Error},
        {200, TestOutcome::Error},
    });
    EXPECT_EQ(table.counters, counters(7, 2, 1, 1, 2));
}

// TableOf already produced counters; a second count must give 1 error, not 2.
TEST(TestResultsTest, RecountStartsFromZero)
{
    TestResultTable table = TableOf({{20, TestOutcome::Error}});
    CountTestResults(table);
    EXPECT_EQ(table.counters, counters(1, 0, 0, 0, 1));
}

// mixed holds 1 pass, 2 hints, 4 warnings and 8 errors. Threshold 2 counts the 8 errors; 1 adds
// the warnings for 12; 0 adds the hints for 14; -1 adds the pass as well for 15. Done outcomes are
// only in total, so they never add to the alarm.
TEST(TestResultsTest, AlarmCountSumsTheLevelsFromTheThresholdOn)
{
    const TestCounters mixed = counters(15, 1, 2, 4, 8);
    struct Case {
        int threshold;
        int expected;
    };
    for (const Case& c : {Case{-1, 15}, Case{0, 14}, Case{1, 12}, Case{2, 8}})
        EXPECT_EQ(AlarmCount(mixed, c.threshold), c.expected) << "threshold " << c.threshold;
    for (int threshold : {-1, 0, 1, 2})
        EXPECT_EQ(AlarmCount(TestCounters{}, threshold), 0);
    // Done outcomes raise no alarm even with nothing chosen.
    EXPECT_EQ(AlarmCount(counters(3, 0, 0, 0, 0), -1), 0);
}

// Stored 0, 1 and 2 read back as they are, 5 reads as 2, and 0x8000 reads as -1 just like 0xFFFF.
TEST(TestResultsTest, AlarmThresholdReadsTheStoredSetting)
{
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    struct Case {
        Word stored;
        int threshold;
    };
    // 0xFFFF is the -1 of "nothing chosen"; values above 2 show as "nur Fehler".
    for (const Case& c :
         {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{0xFFFF, -1}, Case{5, 2}, Case{0x8000, -1}}) {
        settings.AlarmSchwelle = c.stored;
        EXPECT_EQ(AlarmThreshold(settings), c.threshold) << "stored " << c.stored;
    }
}

// Any warning or error fails the verdict. Hints and Done outcomes never do, and a hint beside a
// warning does not save the last case.
TEST(TestResultsTest, VerdictWarningsAndErrorsFailHintsNeverDo)
{
    struct Case {
        TestCounters counters;
        Verdict verdict;
    };
    const Case cases[] = {
        {counters(0, 0, 0, 0, 0), Verdict::Passed},  // nothing counted
        {counters(3, 3, 0, 0, 0), Verdict::Passed},  // every test passed
        {counters(4, 3, 0, 0, 0), Verdict::Passed},  // one Done outcome
        {counters(5, 3, 2, 0, 0), Verdict::Passed},  // hints only
        {counters(4, 3, 0, 1, 0), Verdict::NotPassed}, {counters(4, 3, 0, 0, 1), Verdict::NotPassed},
        {counters(2, 0, 1, 1, 0), Verdict::NotPassed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestVerdict(c.counters), c.verdict) << c.counters.total << "/" << c.counters.passed;
    EXPECT_EQ(VerdictText(Verdict::Passed), "alle Tests bestanden!!!");
    EXPECT_EQ(VerdictText(Verdict::NotPassed), "Tests NICHT bestanden!!!");
}

// Entries below 10 leave every counter at zero, so the verdict passes and no threshold raises an
// alarm.
TEST(TestResultsTest, VerdictEntriesBelowTenNeverMatter)
{
    const TestResultTable table = TableOf({{1, TestOutcome::Error}, {5, TestOutcome::Warning}});
    EXPECT_EQ(table.counters, TestCounters{});
    EXPECT_EQ(TestVerdict(table.counters), Verdict::Passed);
    for (int threshold : {-1, 0, 1, 2})
        EXPECT_EQ(AlarmCount(table.counters, threshold), 0);
}

// The alarm count is checked first: a non-zero alarm means NotPassed. Otherwise warnings below the
// threshold give PassedAboveThreshold, and a clean record with alarm 0 gives Passed.
TEST(TestResultsTest, StudentClassificationAlarmFirstThenHintsAndWarnings)
{
    const TestCounters warningsOnly = counters(3, 2, 0, 1, 0);
    // Threshold "nur Fehler": warnings raise no alarm, the student still passes above it.
    EXPECT_EQ(ClassifyStudent(warningsOnly, AlarmCount(warningsOnly, 2)),
              StudentClassification::PassedAboveThreshold);
    EXPECT_EQ(ClassifyStudent(warningsOnly, AlarmCount(warningsOnly, 1)), StudentClassification::NotPassed);
    EXPECT_EQ(ClassifyStudent(counters(3, 3, 0, 0, 0), 0), StudentClassification::Passed);
    EXPECT_EQ(ClassificationText(StudentClassification::NotPassed), "Test NICHT bestanden!!!");
    EXPECT_EQ(ClassificationText(StudentClassification::PassedAboveThreshold),
              "Test oberhalb der Alarmschwelle bestanden!");
    EXPECT_EQ(ClassificationText(StudentClassification::Passed), "alles O.K., Test bestanden!");
}
