/*
 * Checks how MakeTestResultContent turns a table of numbered test outcomes into what is shown:
 * which tests are listed for each alarm threshold, the threshold's text and colour, each entry's
 * catalogue texts and colour, and the verdict with its counts. The fixture fills one catalogue and
 * one set of default settings. Each call to view builds a fresh table, writes the threshold and
 * the show-all flag into those settings, and passes the same caption.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "rules/TestResultContent.h"
#include "support/TestResultTables.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class TestResultContentTest : public ::testing::Test {
protected:
    TestResultContentTest()
    {
        FillTestCatalogue(catalogue, false);
        SetDefaultProgramSettings(settings);
        settings.alleTestergebnisse = 0;
    }

    // The threshold goes through the Word setting that stores the user's choice, so passing -1
    // tests how a negative value is read back from that setting.
    TestResultContent view(std::initializer_list<NumberedOutcome> outcomes, int threshold,
                           bool showAll = false)
    {
        const TestResultTable table = TableOf(outcomes);
        settings.AlarmSchwelle = static_cast<Word>(threshold);
        settings.alleTestergebnisse = showAll ? 1 : 0;
        return MakeTestResultContent(table, catalogue, settings,
                                     cp1252::fromUtf8("Fächer-Auswahl (Anna Muster)"));
    }

    // Keeps only the test numbers in entry order, so a case checks both the selection and its
    // order without the texts.
    static std::vector<int> listed(const TestResultContent& view)
    {
        std::vector<int> numbers;
        for (const TestResultEntry& entry : view.entries)
            numbers.push_back(entry.number);
        return numbers;
    }

    TestCatalogue catalogue;
    ProgramSettings settings{};
};

// Blind test, a pass, a hint, a warning and an error.
const std::initializer_list<NumberedOutcome> kMixed = {{1, TestOutcome::Error},  {20, TestOutcome::Passed},
                                                       {26, TestOutcome::Hint},  {45, TestOutcome::Warning},
                                                       {28, TestOutcome::Error}, {33, TestOutcome::Done}};

}  // namespace

// Entries come in ascending number order, not in kMixed's order. For example, threshold 0 lists
// 26, 28 and 45: it drops the pass 20 and the done 33 but keeps the hint. Threshold 1 also drops
// the hint, and threshold 2 keeps only the error 28.
TEST_F(TestResultContentTest, ThresholdDecidesWhichTestsAreListed)
{
    const struct {
        int threshold;
        bool showAll;
        std::vector<int> listed;
        const char* thresholdText;
        DisplayColour colour;
    } cases[] = {
        {0, false, {26, 28, 45}, "mit Hinweisen", DisplayColour::Purple},
        {1, false, {28, 45}, "ab Warnungen", DisplayColour::Fuchsia},
        {2, false, {28}, "nur Fehler !!!", DisplayColour::Red},
        // Nothing chosen counts every result in the alarm: every test that ran is listed.
        {-1, false, {20, 26, 28, 33, 45}, "alle Meldungen", DisplayColour::Purple},
        // Showing all results starts at the blind test.
        {2, true, {1, 20, 26, 28, 33, 45}, "nur Fehler !!!", DisplayColour::Red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        const TestResultContent shown = view(kMixed, c.threshold, c.showAll);
        EXPECT_EQ(listed(shown), c.listed);
        // Threshold -1 shares threshold 0's purple but has its own text.
        EXPECT_EQ(shown.threshold.text, c.thresholdText);
        EXPECT_EQ(shown.threshold.colour, c.colour);
        // The blind test is never counted as a test done.
        EXPECT_EQ(shown.testsDone, 5);
    }
}

// With threshold -1 the five entries are 20, 26, 28, 33 and 45, so index 1 is the hint, 2 the
// error, 3 the done test and 4 the warning.
TEST_F(TestResultContentTest, EntriesCarryTheCatalogueTextsInTheOutcomesColour)
{
    const TestResultContent shown = view(kMixed, -1);
    // The caption and texts are held in Windows-1252 and are converted back to UTF-8 for the
    // comparison. The caption gains the "Test: " prefix in front of the text passed to view.
    EXPECT_EQ(cp1252::toUtf8(shown.caption), "Test: Fächer-Auswahl (Anna Muster)");
    ASSERT_EQ(shown.entries.size(), 5u);
    const TestResultEntry& pass = shown.entries[0];
    EXPECT_EQ(pass.number, 20);
    EXPECT_EQ(cp1252::toUtf8(pass.description), "Anzahl der Semester-Wochenstunden prüfen");
    EXPECT_EQ(cp1252::toUtf8(pass.outcomeText), "genügend Fächer ausgewählt");
    EXPECT_EQ(pass.colour, DisplayColour::Green);
    // Test 28 has no text of its own for a hint and falls back to the error text.
    EXPECT_EQ(shown.entries[2].colour, DisplayColour::Red);
    EXPECT_EQ(shown.entries[3].colour, DisplayColour::Blue);
    const TestResultEntry& warning = shown.entries[4];
    EXPECT_EQ(warning.colour, DisplayColour::Fuchsia);
    EXPECT_EQ(cp1252::toUtf8(warning.outcomeText),
              "!!! schriftliche Prüfung in der spätbeginnender Fremdsprache nur auf GK-Niveau möglich");
    EXPECT_EQ(shown.entries[1].colour, DisplayColour::Purple);
}

// Threshold 1 on kMixed gives one warning (45) and one error (28). The error in blind test 1 is
// not counted.
TEST_F(TestResultContentTest, VerdictShowsTheCountsOnlyWhenNotPassed)
{
    const TestResultContent failed = view(kMixed, 1);
    EXPECT_EQ(failed.verdict, Verdict::NotPassed);
    EXPECT_TRUE(failed.showCounts);
    EXPECT_EQ(failed.warnings, 1);
    EXPECT_EQ(failed.errors, 1);

    // Hints never fail the verdict, so the counts stay hidden.
    const TestResultContent hintsOnly = view({{20, TestOutcome::Passed}, {26, TestOutcome::Hint}}, 0);
    EXPECT_EQ(hintsOnly.verdict, Verdict::Passed);
    EXPECT_FALSE(hintsOnly.showCounts);
    EXPECT_EQ(hintsOnly.errors, 0);

    // An empty table lists nothing, counts no test done and still passes.
    const TestResultContent nothing = view({}, 1);
    EXPECT_EQ(nothing.verdict, Verdict::Passed);
    EXPECT_TRUE(nothing.entries.empty());
    EXPECT_EQ(nothing.testsDone, 0);
}
