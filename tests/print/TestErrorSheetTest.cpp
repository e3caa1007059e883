/*
 * Checks the error sheet. ErrorSheetLines turns a TestResultTable, a TestCatalogue, an alarm count
 * and a threshold into printed lines. BuildTestErrorSheet places those lines on pages together
 * with the student's fields, fixed texts and a signature block. numberedCatalogue and errors give
 * every test predictable texts, so the expected lines can be spelled out. Reasons recorded with
 * note() print under their test, and the tests run CountTestResults after adding them.
 */
#include <gtest/gtest.h>

#include "print/TestErrorSheet.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::print;
using namespace velmora::testing;

namespace {

// A catalogue whose test n is described "Test n" with the outcome texts "Hinweis n",
// "Warnung n", "Fehler n".
TestCatalogue numberedCatalogue()
{
    // Outcome texts sit at indices 2, 3 and 4 for hint, warning and error, matching the words put
    // into them.
    TestCatalogue catalogue;
    for (int n = 0; n < kTestNumbers; ++n) {
        catalogue[n].description = "Test " + std::to_string(n);
        catalogue[n].texts[2] = "Hinweis " + std::to_string(n);
        catalogue[n].texts[3] = "Warnung " + std::to_string(n);
        catalogue[n].texts[4] = "Fehler " + std::to_string(n);
    }
    return catalogue;
}

// `count` errors at tests 100, 101, ...
TestResultTable errors(int count)
{
    // Errors start at test 100, well above the tests below 10 that are never listed.
    TestResultTable table;
    for (int n = 100; n < 100 + count; ++n)
        table.set(n, TestOutcome::Error);
    return table;
}

}  // namespace

TEST(TestErrorSheetTest, HowMuchEachEntryShowsDependsOnTheAlarmCount)
{
    const TestCatalogue catalogue = numberedCatalogue();
    // Threshold 1 lists warnings and errors. The next test shows that 0 adds hints, 2 keeps errors
    // only and -1 adds passed tests.
    const int threshold = 1;  // "erst ab Warnungen"

    // 10 alarms: description, outcome, empty line.
    const QStringList ten = ErrorSheetLines(errors(10), catalogue, 10, threshold);
    // Three lines per entry: 10 × 3 = 30.
    ASSERT_EQ(ten.size(), 30);
    EXPECT_EQ(ten.mid(0, 4), (QStringList{"[100]   Test 100", "  -->  Fehler 100", "", "[101]   Test 101"}));

    // 20 alarms: description and outcome, no empty lines.
    const QStringList twenty = ErrorSheetLines(errors(20), catalogue, 20, threshold);
    ASSERT_EQ(twenty.size(), 40);
    EXPECT_EQ(twenty.mid(0, 3), (QStringList{"[100]   Test 100", "  -->  Fehler 100", "[101]   Test 101"}));

    // 30 alarms: the two explanatory lines, an empty line, then the descriptions alone.
    const QStringList thirty = ErrorSheetLines(errors(30), catalogue, 30, threshold);
    // Descriptions only: 3 leading lines + 30 = 33.
    ASSERT_EQ(thirty.size(), 33);
    EXPECT_EQ(thirty.mid(0, 5),
              (QStringList{"wegen der großen Fehlerzahl werden nur die Testbeschreibungen ausgedruckt!",
                           "für genauere Informationen benutzen Sie bitte die Bildschirm-Anzeige!", "",
                           "[100]   Test 100", "[101]   Test 101"}));

    // The limits themselves: 23 still shows the outcomes, 16 no longer spaces the entries.
    EXPECT_EQ(ErrorSheetLines(errors(23), catalogue, 23, threshold).size(), 46);
    EXPECT_EQ(ErrorSheetLines(errors(16), catalogue, 16, threshold).size(), 32);
    EXPECT_EQ(ErrorSheetLines(errors(15), catalogue, 15, threshold).size(), 45);
}

TEST(TestErrorSheetTest, ListsTheTestsAboveTheThresholdInAscendingOrder)
{
    const TestCatalogue catalogue = numberedCatalogue();
    TestResultTable table;
    table.set(150, TestOutcome::Warning);
    table.set(20, TestOutcome::Hint);
    table.set(45, TestOutcome::Error);
    table.set(60, TestOutcome::Passed);
    table.set(5, TestOutcome::Error);  // below 10: never listed

    // Keeps only the description lines, which start with '['. An alarm count of 2 keeps the full
    // layout, so the outcome and empty lines have to be filtered out here.
    const auto descriptions = [&](int threshold) {
        QStringList result;
        for (const QString& line : ErrorSheetLines(table, catalogue, 2, threshold))
            if (line.startsWith(QLatin1Char('[')))
                result << line;
        return result;
    };
    // Output follows ascending test number, although the table was filled as 150, 20, 45, 60, 5.
    EXPECT_EQ(descriptions(1), (QStringList{"[45]   Test 45", "[150]   Test 150"}));  // "erst ab Warnungen"
    EXPECT_EQ(descriptions(0), (QStringList{"[20]   Test 20", "[45]   Test 45", "[150]   Test 150"}));
    EXPECT_EQ(descriptions(2), (QStringList{"[45]   Test 45"}));  // "nur Fehler"
    EXPECT_EQ(descriptions(-1),
              (QStringList{"[20]   Test 20", "[45]   Test 45", "[60]   Test 60", "[150]   Test 150"}));

    // A warning's outcome text loses the "!!! " the result window puts before it.
    EXPECT_TRUE(ErrorSheetLines(table, catalogue, 2, 1).contains(QStringLiteral("  -->  Warnung 150")));
}

TEST(TestErrorSheetTest, PageFieldsAndFixedTexts)
{
    PrintJob job = TestPrintJob(RecordBuilder().name("Anna", "Muster"));
    job.Druckdatensatz.Klasse.set("12a");
    job.Druckdatensatz.Tutor.set("Herr Berg");
    job.texts.titel = "Abitur-Ergebnis";
    job.testResults = errors(2);
    job.alarmCount = 2;
    const Document sheet = BuildTestErrorSheet(job, numberedCatalogue());
    ASSERT_EQ(sheet.pages.size(), 1u);
    // The job name joins first and last name from the record.
    EXPECT_EQ(sheet.jobName, QStringLiteral("Fehler-Ausdruck (Anna Muster)"));
    const QStringList texts = PageTexts(sheet.pages[0]);
    EXPECT_TRUE(
        InOrder(texts, {"Tutor(in)", "Herr Berg", "Schüler(in)", "Testname", "Abitur-Ergebnis",
                        "Das obengenannte Ziel (des Tests / der Berechnungen) wurde NICHT erreicht!",
                        "Beim obengenannten Test / obengenannter Berechnung traten die folgenden Fehler auf:",
                        "[100]   Test 100", "  -->  Fehler 100", "[101]   Test 101", "  -->  Fehler 101",
                        "Ausdruck sachlich richtig / zur Kenntnis genommen:",
                        "Name, Vorname, Geburtstag, Geburtsort, Klasse",
                        "Velmora 4.0 (Velmora-Projekt) / Dom-Gymnasium"}));
    // The name line follows "Name, Vorname, Geburtstag, Geburtsort, Klasse". Birth date and place
    // are empty in this record, which leaves ", , " between name and class.
    EXPECT_TRUE(texts.contains(QStringLiteral("Muster, Anna, , , 12a")));
}

TEST(TestErrorSheetTest, ReasonsStandUnderTheirTestAndALongListGoesOnOverleaf)
{
    const TestCatalogue catalogue = numberedCatalogue();
    TestResultTable table;
    table.set(121, TestOutcome::Error);
    // BlockPointsTooLow reads its values as block, points and minimum: {1, 109, 110} prints "Block
    // I: 109 Punkte, mindestens 110", and the missing 110 - 109 = 1 comes out in the singular "es
    // fehlt 1 Punkt".
    table.note({121, FindingReason::BlockPointsTooLow, {}, {1, 109, 110}, {}});
    table.set(60, TestOutcome::Error);
    // For ExamSemesterTooLow, {2, 0, 1} reads semester 2, 00 points, minimum 01. The SubjectPlace
    // appends "(Fach: Biologie, Semester 2)" to the reason.
    table.note({60,
                FindingReason::ExamSemesterTooLow,
                "Biologie",
                {2, 0, 1},
                SubjectPlace(FindingField::Bewertung, 5, 2)});
    CountTestResults(table);
    // Test 60 comes before 121 although it was noted second. Reason lines are indented ten spaces
    // under the outcome, and an alarm count of 2 ends each entry with an empty line.
    EXPECT_EQ(
        ErrorSheetLines(table, catalogue, 2, 1),
        (QStringList{
            "[60]   Test 60", "  -->  Fehler 60",
            "          Biologie: im 2. Semester 00 Punkte; ein Prüfungsfach braucht mindestens 01 Punkt. "
            "(Fach: Biologie, Semester 2)",
            "", "[121]   Test 121", "  -->  Fehler 121",
            "          Block I: 109 Punkte, mindestens 110 – es fehlt 1 Punkt.", ""}));

    // Sixteen errors with three reasons each do not fit one page: the list goes on overleaf,
    // and the signature stands at the end.
    PrintJob job = TestPrintJob(RecordBuilder().name("Anna", "Muster"));
    job.testResults = errors(16);
    for (int n = 100; n < 116; ++n) {
        // Points 97, 98 and 99 against a minimum of 110 miss 13, 12 and 11. So "es fehlen 11
        // Punkte" occurs exactly once per test, 16 times across both pages.
        for (int points : {97, 98, 99})
            job.testResults.note({n, FindingReason::BlockPointsTooLow, {}, {1, points, 110}, {}});
    }
    CountTestResults(job.testResults);
    job.alarmCount = 16;
    const Document sheet = BuildTestErrorSheet(job, catalogue);
    // The signature prompt appears only on the second page, after the last entry [115].
    ASSERT_EQ(sheet.pages.size(), 2u);
    const QStringList first = PageTexts(sheet.pages[0]);
    const QStringList second = PageTexts(sheet.pages[1]);
    EXPECT_FALSE(first.contains(QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen:")));
    EXPECT_TRUE(second.contains(QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen:")));
    const QString all = first.join(QLatin1Char('\n')) + second.join(QLatin1Char('\n'));
    EXPECT_EQ(all.count(QStringLiteral("es fehlen 11 Punkte")), 16);
    EXPECT_TRUE(second.contains(QStringLiteral("[115]   Test 115")));
}
