#pragma once

// The result table every rule test writes, and the arithmetic the commands, the result window,
// the group display and the printouts derive from it: counters, alarm count, verdict.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/ProgramSettings.h"
#include "rules/Findings.h"
#include "rules/RandomSource.h"

namespace velmora {

inline constexpr int kTestNumbers = 201;      // test numbers 0..200
inline constexpr int kFirstCountedTest = 10;  // entries 0..9 are never counted
inline constexpr int kBlindTest = 1;

enum class TestOutcome : std::int32_t {
    NotRun = -1,  // not run since the last reset; never listed, never counted
    Done = 0,
    Passed = 1,
    Hint = 2,
    Warning = 3,
    Error = 4,
};

struct TestCounters {
    std::uint16_t total = 0;
    std::uint16_t passed = 0;
    std::uint16_t hints = 0;
    std::uint16_t warnings = 0;
    std::uint16_t errors = 0;

    bool operator==(const TestCounters&) const = default;
};

struct TestResultTable {
    std::array<TestOutcome, kTestNumbers> outcome;
    std::array<std::int32_t, kTestNumbers> detailInteger;  // for "&i" in outcome texts
    std::array<double, kTestNumbers> detailReal;           // for "&r"
    TestCounters counters;
    // Why tests ended with a warning or an error, in test order once counted.
    std::vector<Finding> findings;

    TestResultTable() { reset(); }

    void reset()
    {
        outcome.fill(TestOutcome::NotRun);
        detailInteger.fill(0);
        detailReal.fill(0.0);
        counters = {};
        findings.clear();
    }

    TestOutcome at(int number) const { return valid(number) ? outcome[number] : TestOutcome::NotRun; }

    // The two ways a test writes its own entries: set replaces, raise keeps the higher level.
    // A test set to done or passed starts anew: the findings noted for it before are dropped.
    void set(int number, TestOutcome value)
    {
        if (!valid(number))
            return;
        outcome[number] = value;
        if (value <= TestOutcome::Passed && !findings.empty())
            dropFindings(number);
    }
    void raise(int number, TestOutcome value)
    {
        if (valid(number) && outcome[number] < value)
            outcome[number] = value;
    }

    // Records a reason for a test; the same finding twice is kept once. Counting drops the
    // findings of tests that ended well after all.
    void note(Finding finding);
    // Forgets the findings of a test that is judged again.
    void dropFindings(int number);

    static constexpr bool valid(int number) { return number >= 0 && number < kTestNumbers; }
};

// Every outcome NotRun, every detail and counter 0.
void ResetTestResults(TestResultTable& table);

// The blind test every rule test starts with: entries 0 and 1 get a random outcome 0..4.
void RunBlindTest(TestResultTable& table, RandomSource& random);

// Fills the counters from the outcomes of tests 10..200 and keeps the findings of the tests
// that ended with a warning or an error, ordered by test number.
void CountTestResults(TestResultTable& table);

// The "Test-Alarm-Schwelle" as the tests read it: 0 "ab Hinweise", 1 "erst ab Warnungen",
// 2 "nur Fehler", -1 nothing chosen ("alle Meldungen"). A stored value above 2 counts as 2,
// as the settings dialog shows it; a negative one as nothing chosen.
int AlarmThreshold(const ProgramSettings& settings);

// The sum of the counters of the outcome levels threshold + 2 .. 4.
std::uint16_t AlarmCount(const TestCounters& counters, int threshold);

enum class Verdict { Passed, NotPassed };
// Warnings and errors fail, whatever the threshold; hints never do.
Verdict TestVerdict(const TestCounters& counters);
std::string_view VerdictText(Verdict verdict);  // "alle Tests bestanden!!!" / "Tests NICHT bestanden!!!"

// How a group run classifies one student.
enum class StudentClassification { Passed, PassedAboveThreshold, NotPassed };
StudentClassification ClassifyStudent(const TestCounters& counters, std::uint16_t alarmCount);
std::string_view ClassificationText(StudentClassification classification);

}  // namespace velmora
