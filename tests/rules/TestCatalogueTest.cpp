/*
 * Tests FillTestCatalogue and OutcomeText. Each catalogue entry holds a description and texts
 * indexed by outcome level; the cases here use index 3 for warnings and 4 for errors. OutcomeText
 * picks the text for the outcome in a TestResultTable, falls back to the next higher level when
 * that text is empty, prefixes warnings with "!!! " and fills &i and &r from the table's detail
 * values. Texts are stored in CP-1252 and converted to UTF-8 before comparison. A second fill with
 * the flag set to true empties every built-in text.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "rules/TestCatalogue.h"
#include "rules/TestResults.h"

using namespace velmora;

namespace {

class TestCatalogueOutcomeTextTest : public ::testing::Test {
protected:
    void SetUp() override { FillTestCatalogue(catalogue, false); }

    // Sets the outcome first because OutcomeText reads it from the table, then converts the
    // CP-1252 result so it can be compared with UTF-8 literals.
    std::string textFor(int number, TestOutcome outcome)
    {
        table.set(number, outcome);
        return cp1252::toUtf8(OutcomeText(catalogue, table, number));
    }

    TestCatalogue catalogue;
    TestResultTable table;
};

}  // namespace

TEST_F(TestCatalogueOutcomeTextTest, EmptyTextsFallBackToTheNextHigherOne)
{
    // Test 28 has no hint text, so the hint shows the warning text without the prefix, while the
    // warning itself carries "!!! ".
    EXPECT_EQ(textFor(28, TestOutcome::Hint),
              "Belegungsverpflichtung nicht erfüllt od. nicht an 5. Position eingetragen");
    EXPECT_EQ(textFor(28, TestOutcome::Warning),
              "!!! Belegungsverpflichtung nicht erfüllt od. nicht an 5. Position eingetragen");
    EXPECT_EQ(textFor(20, TestOutcome::Hint), "es wurde sehr viele Fächer ausgewählt!");
    EXPECT_EQ(textFor(20, TestOutcome::Warning),
              "!!! es wurden zuwenig Fächer ausgewählt / Anzahl der Semester-Wochenstunden reicht nicht");
    EXPECT_EQ(textFor(61, TestOutcome::Done), "Test ohne Ergebnis durchgeführt");
}

TEST_F(TestCatalogueOutcomeTextTest, WarningsArePrefixed)
{
    EXPECT_EQ(textFor(45, TestOutcome::Warning),
              "!!! schriftliche Prüfung in der spätbeginnender Fremdsprache nur auf GK-Niveau möglich");
    EXPECT_EQ(textFor(45, TestOutcome::Hint),
              "schriftliche Prüfung in der spätbeginnender Fremdsprache muss auf GK-Niveau erfolgen");
}

TEST_F(TestCatalogueOutcomeTextTest, EntriesNotRunAndTestsWithoutTextsGiveEmptyTexts)
{
    // NotRun always gives an empty text. Test 150 has no texts at all, yet its warning is still
    // prefixed, giving just "!!! ".
    EXPECT_EQ(textFor(20, TestOutcome::NotRun), "");
    EXPECT_EQ(textFor(150, TestOutcome::Error), "");
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! ");
}

TEST_F(TestCatalogueOutcomeTextTest, PlaceholdersTakeTheDetails)
{
    // Only the first &i and the first &r are replaced. The real is printed with a decimal comma
    // and up to seven significant digits, as with %.7g: a third becomes 0,3333333 and 12345678
    // becomes 1,234568e+07.
    catalogue[150].texts[4] = "&i von &i Kursen, Schnitt &r &r";
    table.detailInteger[150] = -12;
    table.detailReal[150] = 2.5;
    EXPECT_EQ(textFor(150, TestOutcome::Error), "-12 von &i Kursen, Schnitt 2,5 &r");
    catalogue[150].texts[3] = "Wert &r";
    table.detailReal[150] = 1.0 / 3.0;
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! Wert 0,3333333");
    table.detailReal[150] = 12345678.0;
    EXPECT_EQ(textFor(150, TestOutcome::Warning), "!!! Wert 1,234568e+07");
}

TEST(TestCatalogueTest, ErrorFileSuppressesEveryBuiltInText)
{
    TestCatalogue catalogue;
    FillTestCatalogue(catalogue, false);
    // The second fill with true empties even texts the first fill set, and OutcomeText then
    // returns an empty string.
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

TEST(TestCatalogueTest, BuiltInTextsAreKeptExactly)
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

TEST(TestCatalogueTest, EntriesOfEveryFamilyAreFilledAndShort)
{
    TestCatalogue catalogue;
    FillTestCatalogue(catalogue, false);
    // The lists check the edges of each numbered group: the first and last numbers with texts and
    // the neighbours without them.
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
    // 87 entries have a level-1 text, and no description or text is longer than kTestTextLength.
    EXPECT_EQ(filled, 87);
}
