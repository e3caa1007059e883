/*
 * Turns a counted result table into the content of the test result window: which tests are listed,
 * their texts, colours and reasons, the threshold label and the overall verdict. It relies on
 * CountTestResults having run, since the verdict reads its counters and only the findings it kept
 * are shown.
 */
#include "rules/TestResultContent.h"

#include "rules/FindingTexts.h"

namespace velmora {

ThresholdDisplay ThresholdText(int threshold)
{
    // Threshold values follow AlarmThreshold: 0, 1 and 2, with -1 for none falling to the default
    // label.
    switch (threshold) {
    case 0:
        return {"mit Hinweisen", DisplayColour::Purple};
    case 1:
        return {"ab Warnungen", DisplayColour::Fuchsia};
    case 2:
        return {"nur Fehler !!!", DisplayColour::Red};
    default:
        return {"alle Meldungen", DisplayColour::Purple};
    }
}

DisplayColour OutcomeColour(TestOutcome outcome)
{
    switch (outcome) {
    case TestOutcome::Done:
        return DisplayColour::Blue;
    case TestOutcome::Passed:
        return DisplayColour::Green;
    case TestOutcome::Hint:
        return DisplayColour::Purple;
    case TestOutcome::Warning:
        return DisplayColour::Fuchsia;
    case TestOutcome::Error:
        return DisplayColour::Red;
    default:
        return DisplayColour::Black;
    }
}

std::vector<FindingLine> FindingLines(const TestResultTable& table, int number)
{
    std::vector<FindingLine> lines;
    // Findings keep the table's order, which CountTestResults sorts by test number.
    for (const Finding& finding : table.findings) {
        if (finding.test == number)
            lines.push_back({FindingText(finding), FindingPlaceText(finding), finding.place});
    }
    return lines;
}

TestResultContent MakeTestResultContent(const TestResultTable& table, const TestCatalogue& catalogue,
                                        const ProgramSettings& settings, std::string_view titel)
{
    TestResultContent view;
    view.caption = std::string(kTestResultCaptionPrefix) + std::string(titel);
    const int threshold = AlarmThreshold(settings);
    view.threshold = ThresholdText(threshold);

    const bool showAll = settings.alleTestergebnisse == 1;
    // The blind test is visited only when all results are shown.
    for (int number = showAll ? kBlindTest : kFirstCountedTest; number < kTestNumbers; ++number) {
        const TestOutcome outcome = table.at(number);
        if (outcome < TestOutcome::Done)
            continue;
        // The blind test is never counted in testsDone.
        if (number != kBlindTest)
            ++view.testsDone;
        // "alle Meldungen" (no threshold chosen) lists every test that ran: the alarm count of
        // that setting counts every result, so the window would otherwise open empty.
        const bool listed =
            showAll || number == kBlindTest || threshold < 0 || static_cast<int>(outcome) > threshold + 1;
        // Example: threshold 1 lists outcomes above 2, so warnings and errors; threshold 2 lists
        // errors only.
        if (listed)
            view.entries.push_back({number, catalogue[number].description,
                                    OutcomeText(catalogue, table, number), OutcomeColour(outcome),
                                    FindingLines(table, number)});
    }

    view.verdict = TestVerdict(table.counters);
    // Counts are shown only with a failed verdict.
    if (view.verdict == Verdict::NotPassed) {
        view.showCounts = true;
        view.warnings = table.counters.warnings;
        view.errors = table.counters.errors;
    }
    return view;
}

}  // namespace velmora
