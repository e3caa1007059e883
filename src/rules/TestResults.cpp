/*
 * Collects findings, counts the outcomes of the counted tests and derives the alarm count, verdict
 * and classification from those counts. CountTestResults must run after all tests, since it also
 * drops findings of tests that did not end in a warning or error and sorts the rest by test
 * number.
 */
#include "rules/TestResults.h"

#include <algorithm>

namespace velmora {

void TestResultTable::note(Finding finding)
{
    // A finding with an invalid test number, or equal to one already noted, is dropped.
    if (valid(finding.test) && std::find(findings.begin(), findings.end(), finding) == findings.end())
        findings.push_back(std::move(finding));
}

void TestResultTable::dropFindings(int number)
{
    std::erase_if(findings, [number](const Finding& finding) { return finding.test == number; });
}

void ResetTestResults(TestResultTable& table)
{
    table.reset();
}

void RunBlindTest(TestResultTable& table, RandomSource& random)
{
    // Both blind outcomes are drawn uniformly from the five levels 0 to 4.
    table.set(0, static_cast<TestOutcome>(random.next(5)));
    table.set(kBlindTest, static_cast<TestOutcome>(random.next(5)));
}

void CountTestResults(TestResultTable& table)
{
    TestCounters counters;
    for (int number = kFirstCountedTest; number < kTestNumbers; ++number) {
        switch (table.outcome[number]) {
        case TestOutcome::Done:
            break;
        case TestOutcome::Passed:
            ++counters.passed;
            break;
        case TestOutcome::Hint:
            ++counters.hints;
            break;
        case TestOutcome::Warning:
            ++counters.warnings;
            break;
        case TestOutcome::Error:
            ++counters.errors;
            break;
        default:
            continue;  // not run, or a value no test writes
        }
        // Done counts toward the total but toward no level, so total can exceed the sum of the
        // four counters.
        ++counters.total;
    }
    table.counters = counters;
    std::erase_if(table.findings, [&table](const Finding& finding) {
        return table.outcome[finding.test] != TestOutcome::Warning &&
               table.outcome[finding.test] != TestOutcome::Error;
    });
    std::stable_sort(table.findings.begin(), table.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.test < b.test; });
}

int AlarmThreshold(const ProgramSettings& settings)
{
    // The stored value is read as signed 16 bits, so any negative value means no threshold (-1)
    // and values above 2 are capped at 2.
    const auto stored = static_cast<std::int16_t>(settings.AlarmSchwelle);
    if (stored < 0)
        return -1;
    return std::min<int>(stored, 2);
}

std::uint16_t AlarmCount(const TestCounters& counters, int threshold)
{
    threshold = std::clamp(threshold, -1, 2);
    const int byLevel[5] = {0, counters.passed, counters.hints, counters.warnings, counters.errors};
    int sum = 0;
    // Levels from threshold + 2 up are summed: -1 counts passed results and above, 0 hints and
    // above, 2 only errors.
    for (int level = threshold + 2; level <= 4; ++level)
        sum += byLevel[level];
    return static_cast<std::uint16_t>(sum);
}

Verdict TestVerdict(const TestCounters& counters)
{
    // All counted tests passed gives Passed; otherwise any warning or error fails, while hints
    // alone or nothing counted still pass.
    if (counters.total == counters.passed && counters.total > 0)
        return Verdict::Passed;
    if (counters.warnings + counters.errors > 0)
        return Verdict::NotPassed;
    return Verdict::Passed;
}

std::string_view VerdictText(Verdict verdict)
{
    return verdict == Verdict::Passed ? "alle Tests bestanden!!!" : "Tests NICHT bestanden!!!";
}

StudentClassification ClassifyStudent(const TestCounters& counters, std::uint16_t alarmCount)
{
    // Any alarm fails; without alarms, hints or warnings below the threshold give the middle
    // classification.
    if (alarmCount > 0)
        return StudentClassification::NotPassed;
    if (counters.hints + counters.warnings > 0)
        return StudentClassification::PassedAboveThreshold;
    return StudentClassification::Passed;
}

std::string_view ClassificationText(StudentClassification classification)
{
    switch (classification) {
    case StudentClassification::NotPassed:
        return "Test NICHT bestanden!!!";
    case StudentClassification::PassedAboveThreshold:
        return "Test oberhalb der Alarmschwelle bestanden!";
    case StudentClassification::Passed:
        break;
    }
    return "alles O.K., Test bestanden!";
}

}  // namespace velmora
