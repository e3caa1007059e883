#pragma once

// What the test result window ("Test: " + titel) shows, taken from the result table, the
// catalogue and the settings: the GUI lays it out, this decides the entries, their colours,
// the verdict and the counts. The group display shares the threshold text.

#include <string>
#include <string_view>
#include <vector>

#include "data/ProgramSettings.h"
#include "rules/Findings.h"
#include "rules/TestCatalogue.h"
#include "rules/TestResults.h"

namespace velmora {

// The colours of the window's texts.
enum class DisplayColour { Black, Blue, Green, Purple, Fuchsia, Red };

struct ThresholdDisplay {
    std::string_view text;  // "mit Hinweisen", "ab Warnungen", "nur Fehler !!!", "alle Meldungen"
    DisplayColour colour;
};
// The text of the "Test-Alarm-Schwelle" field for a threshold as AlarmThreshold reads it.
ThresholdDisplay ThresholdText(int threshold);

// Blue for Done, green for Passed, purple for Hint, fuchsia for Warning, red for Error.
DisplayColour OutcomeColour(TestOutcome outcome);

// One reason under a listed test, and where it leads in the editor.
struct FindingLine {
    std::string reason;     // Windows-1252, FindingText
    std::string placeText;  // Windows-1252, FindingPlaceText; empty without a single place
    FindingPlace place;
};

// One listed test: "[" number "]   " description in black, then "  -->  " and the outcome
// text in the outcome's colour, then the reasons of a warning or an error.
struct TestResultEntry {
    int number = 0;
    std::string description;  // Windows-1252
    std::string outcomeText;  // OutcomeText: fallback text, details, "!!! " for a warning
    DisplayColour colour = DisplayColour::Black;
    std::vector<FindingLine> findings;
};

// The reasons of test `number` in the counted table, as the windows and printouts show them.
std::vector<FindingLine> FindingLines(const TestResultTable& table, int number);

struct TestResultContent {
    std::string caption;  // "Test: " + titel, Windows-1252
    ThresholdDisplay threshold;
    std::vector<TestResultEntry> entries;  // "Einzel-Tests mit Ergebnissen:"
    Verdict verdict = Verdict::Passed;     // "Gesamt-Test-Ergebnis:"
    // With "Tests NICHT bestanden!!!" the counts "mit" n "Warnung(en)" "und" m "Fehler" show.
    bool showCounts = false;
    int warnings = 0;
    int errors = 0;
    int testsDone = 0;  // "insgesamt:" n "Test's durchgeführt"
};

inline constexpr std::string_view kTestResultCaptionPrefix = "Test: ";

// The entries of tests 1 (when all results are shown) or 10 up to 200 that ran: an entry is
// listed when all results are shown, when its outcome lies above the threshold + 1, or when
// it is the blind test. With no threshold chosen ("alle Meldungen") every test that ran is
// listed. The counters of the table must be counted.
TestResultContent MakeTestResultContent(const TestResultTable& table, const TestCatalogue& catalogue,
                                        const ProgramSettings& settings, std::string_view titel);

}  // namespace velmora
