#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "rules/TestCatalogue.h"
#include "rules/TestResults.h"
#include "support/FixedRandomSource.h"
#include "support/RulePrinters.h"

using namespace velmora;
using velmora::testing::FixedRandomSource;

namespace {

struct Outcome {
    int number;
    TestOutcome outcome;
};

TestResultTable tableWith(std::initializer_list<Outcome> outcomes)
{
    TestResultTable table;
    for (const Outcome& entry : outcomes)
        table.set(entry.number, entry.outcome);
    CountTestResults(table);
    return table;
}

TestCounters counters(int total, int passed, int hints, int warnings, int errors)
{
    return {static_cast<std::uint16_t>(total), static_cast<std::uint16_t>(passed),
            static_cast<std::uint16_t>(hints), static_cast<std::uint16_t>(warnings),
            static_cast<std::uint16_t>(errors)};
}

}  // namespace

TEST(TestResultTable, ResetClearsOutcomesDetailsAndCounters)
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

TEST(TestResultTable, RaiseKeepsTheHigherLevelAndNumbersOutsideTheTableAreIgnored)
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

TEST(BlindTest, DrawsEntriesZeroAndOneFromTheRandomSource)
{
    TestResultTable table;
    FixedRandomSource random({3, 4});
    RunBlindTest(table, random);
    EXPECT_EQ(table.at(0), TestOutcome::Warning);
    EXPECT_EQ(table.at(1), TestOutcome::Error);
    EXPECT_EQ(random.draws, 2);
}

TEST(BlindTest, StandardSourceStaysInRangeAndIsReproducibleWithASeed)
{
    StandardRandomSource first(42);
    StandardRandomSource second(42);
    bool seen[5] = {};
    for (int i = 0; i < 200; ++i) {
        const int value = first.next(5);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 4);
        EXPECT_EQ(value, second.next(5));
        seen[value] = true;
    }
    for (bool level : seen)
        EXPECT_TRUE(level);
}

TEST(CountTestResults, CountsTestsTenToTwoHundredByLevel)
{
    const TestResultTable table = tableWith({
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

TEST(CountTestResults, RecountStartsFromZero)
{
    TestResultTable table = tableWith({{20, TestOutcome::Error}});
    CountTestResults(table);
    EXPECT_EQ(table.counters, counters(1, 0, 0, 0, 1));
}

TEST(AlarmCount, SumsTheLevelsFromTheThresholdOn)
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

TEST(AlarmThreshold, ReadsTheStoredSetting)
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

TEST(Verdict, WarningsAndErrorsFailHintsNeverDo)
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

TEST(Verdict, EntriesBelowTenNeverMatter)
{
    const TestResultTable table = tableWith({{1, TestOutcome::Error}, {5, TestOutcome::Warning}});
    EXPECT_EQ(table.counters, TestCounters{});
    EXPECT_EQ(TestVerdict(table.counters), Verdict::Passed);
    for (int threshold : {-1, 0, 1, 2})
        EXPECT_EQ(AlarmCount(table.counters, threshold), 0);
}

TEST(StudentClassification, AlarmFirstThenHintsAndWarnings)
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

class OutcomeTextTest : public ::testing::Test {
protected:
    void SetUp() override { FillTestCatalogue(catalogue, false); }

    std::string textFor(int number, TestOutcome outcome)
    {
        table.set(number, outcome);
        return cp1252::toUtf8(OutcomeText(catalogue, table, number));
    }

    TestCatalogue catalogue;
    TestResultTable table;
};

TEST_F(OutcomeTextTest, EmptyTextsFallBackToTheNextHigherOne)
{
    EXPECT_EQ(textFor(28, TestOutcome::Hint),
              "Belegungsverpflichtung nicht erfüllt od. nicht an 5. Position eingetragen");
    EXPECT_EQ(textFor(28, TestOutcome::Warning),
              "!!! Belegungsverpflichtung nicht erfüllt od. nicht an 5. Position eingetragen");
    EXPECT_EQ(textFor(20, TestOutcome::Hint), "es wurde sehr viele Fächer ausgewählt!");
    EXPECT_EQ(textFor(20, TestOutcome::Warning),
              "!!! es wurden zuwenig Fächer ausgewählt / Anzahl der Semester-Wochenstunden reicht nicht");
    EXPECT_EQ(textFor(61, TestOutcome::Done), "Test ohne Ergebnis durchgeführt");
}

TEST_F(OutcomeTextTest, WarningsArePrefixed)
{
    EXPECT_EQ(textFor(45, TestOutcome::Warning),
              "!!! schriftliche Prüfung in der spätbeginnender Fremdsprache nur auf GK-Niveau möglich");
    EXPECT_EQ(textFor(45, TestOutcome::Hint),
              "schriftliche Prüfung in der spätbeginnender Fremdsprache muss auf GK-Niveau erfolgen");
}

TEST_F(OutcomeTextTest, EntriesNotRunAndTestsWithoutTextsGiveEmptyTexts)
{
    EXPECT_EQ(textFor(20, TestOutcome::NotRun), "");
    EXPECT_EQ(textFor(150, TestOutcome::Error), "");
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! ");
}

TEST_F(OutcomeTextTest, PlaceholdersTakeTheDetails)
{
    catalogue[150].texts[4] = "&i von &i Kursen, Schnitt &r &r";
    table.detailInteger[150] = -12;
    table.detailReal[150] = 2.5;
    EXPECT_EQ(textFor(150, TestOutcome::Error), "-12 von &i Kursen, Schnitt 2.5 &r");
    catalogue[150].texts[3] = "Wert &r";
    table.detailReal[150] = 1.0 / 3.0;
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! Wert 0.3333333");
    table.detailReal[150] = 12345678.0;
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! Wert 1.234568e+07");
}

TEST(TestCatalogue, ErrorFileSuppressesEveryBuiltInText)
{
    TestCatalogue catalogue;
    FillTestCatalogue(catalogue, false);
    FillTestCatalogue(catalogue, true);
    for (const TestCatalogueEntry& entry : catalogue) {
        EXPECT_TRUE(entry.description.empty());
        for (const std::string& text : entry.texts)
            EXPECT_TRUE(text.empty());
    }
    TestResultTable table;
    table.set(20, TestOutcome::Error);
    EXPECT_EQ(OutcomeText(catalogue, table, 20), "");
}

TEST(TestCatalogue, BuiltInTextsAreKeptExactly)
{
    TestCatalogue catalogue;
    FillTestCatalogue(catalogue, false);
    const auto text = [&](int number, int level) { return cp1252::toUtf8(catalogue[number].texts[level]); };
    const auto description = [&](int number) { return cp1252::toUtf8(catalogue[number].description); };

    // Trailing blanks, inner quotes, the acute accent and the program's own spellings.
    EXPECT_EQ(description(35), "Verpflichtung zu 2. Fremdsprache ");
    EXPECT_EQ(description(50), "mindestens ein mündliches Prüfungsfach gewählt ");
    EXPECT_EQ(description(32), "Belegungsverpflichtung für Sport (als \"normales\" Fach)");
    EXPECT_EQ(description(22), "Auswählbarkeit eines Fach´s oder Hauptfach´s (an der Schule)");
    EXPECT_EQ(text(26, 1), "Angaben für den Zeitpunkt \"Fächerauswahl\" ausreichend");
    EXPECT_EQ(text(27, 3), "Angaben wiedersprechen einer oder mehrerer Fremdsprache(n) als Haupfach");
    EXPECT_EQ(text(42, 1),
              "Anzahl weitere Prüfungsfacher (ev. mit \"Besonderer Lernleistung\") ordnungsgemäß");
    EXPECT_EQ(text(33, 0), "Test ohne Ergebnis durchgeführt oder nicht relevant");
    EXPECT_EQ(text(160, 3), "Gesamtnote für die besondere Lernleistung ev. nicht festgelegt");
    EXPECT_EQ(text(167, 4), "MinimalPunkteAnzahl für Block III in zuwenig Prüfungsfächern erreicht");
    EXPECT_EQ(description(1),
              "Blindfehlertest - Testet, ob überhaupt Tests durchgeführt wurden (Ergebnis ist "
              "zufällig! Test wird nicht bewertet!)");
    EXPECT_EQ(text(1, 4), "so sieht ein Test mit einem oder mehreren Fehler(n) als Ergebnis aus");

    // Texts only, no description; empty texts stay empty.
    EXPECT_EQ(description(61), "");
    EXPECT_EQ(text(61, 3), "Daten fehlerhaft oder zuviele Prüfungen vorausgewählt");
    EXPECT_EQ(text(21, 2), "");
    EXPECT_EQ(text(164, 1), "");
}

TEST(TestCatalogue, EntriesOfEveryFamilyAreFilledAndShort)
{
    TestCatalogue catalogue;
    FillTestCatalogue(catalogue, false);
    const int withTexts[] = {1,  10, 20,  36,  40,  53,  60,  69,  70,  77,  80,
                             86, 90, 110, 120, 134, 140, 144, 160, 163, 165, 167};
    for (int number : withTexts)
        EXPECT_FALSE(catalogue[number].texts[1].empty()) << number;
    for (int number : {0,  2,  9,   11,  19,  37,  39,  54,  59,  78,  79,  87,
                       89, 91, 109, 111, 119, 135, 139, 145, 159, 164, 168, 200})
        EXPECT_TRUE(catalogue[number].texts[1].empty()) << number;
    int filled = 0;
    for (const TestCatalogueEntry& entry : catalogue) {
        filled += entry.texts[1].empty() ? 0 : 1;
        EXPECT_LE(entry.description.size(), kTestTextLength);
        for (const std::string& text : entry.texts)
            EXPECT_LE(text.size(), kTestTextLength);
    }
    EXPECT_EQ(filled, 87);
}
