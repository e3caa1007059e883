#pragma once

// What one test or computation command hands on to the windows and printouts that show it:
// the table of test results, the result texts (title, assumptions, verdict, numbers) and the
// alarm threshold of the settings it ran under. Each command starts a fresh run and returns
// it; nothing of it is kept between commands.

#include "compute/ResultTexts.h"
#include "data/ProgramSettings.h"
#include "rules/TestResults.h"

namespace velmora {

struct TestRun {
    TestResultTable table;
    ResultTexts texts;
    int alarmThreshold = 0;  // as AlarmThreshold reads the settings' "Test-Alarm-Schwelle"

    TestRun() = default;
    explicit TestRun(const ProgramSettings& settings) : alarmThreshold(AlarmThreshold(settings)) {}

    // Counts the table (CountTestResults); the alarm count follows from the counters.
    void count() { CountTestResults(table); }
    Word alarmCount() const { return AlarmCount(table.counters, alarmThreshold); }
    bool alarmed() const { return alarmCount() != 0; }
};

}  // namespace velmora
