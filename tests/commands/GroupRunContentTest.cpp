/*
 * Tests the table builder used by group runs. MakeGroupRunContent sets the headers from a mode,
 * along with a caption and threshold. AddGroupRow appends one numbered row per student and adds
 * its classification to the totals. SetNoMatchingData fills in the placeholder row, and
 * GroupRunContentCopyText turns the table into tab- and carriage-return-separated text. Headers
 * are held in cp1252 and converted to UTF-8 for comparison.
 */
#include <gtest/gtest.h>

#include "commands/runs/GroupRunContent.h"
#include "data/Catalogue.h"
#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

using namespace velmora;

namespace {

std::vector<std::string> headersOf(int mode)
{
    // Only the header row is needed, so the caption is empty and the threshold 1.
    const GroupRunContent display = MakeGroupRunContent(mode, "", 1);
    std::vector<std::string> headers;
    for (const std::string& header : display.cells.front())
        headers.push_back(cp1252::toUtf8(header));
    return headers;
}

}  // namespace

TEST(GroupRunContentTest, ColumnsFollowTheMode)
{
    using H = std::vector<std::string>;
    // All modes share these four leading columns.
    const H lead = {"Nr.", "Name", "Vorname", "Klasse"};
    const auto with = [&](H tail) {
        H all = lead;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    EXPECT_EQ(headersOf(1), with({"Test-Ergebnis", "Fehler", "Warnungen", "Hinweise", "erster Grund"}));
    // Mode 11 shares the headers of mode 1, and mode 21 those of mode 20.
    EXPECT_EQ(headersOf(11), headersOf(1));
    EXPECT_EQ(headersOf(9), with({"Test-Ergebnis", "Fehl.", "Warn.", "Hinw.", "Bl. I", "Bl. II", "(Bl. III)",
                                  "(Ges.-Pkte.)", "(Abi-Note)", "erster Grund"}));
    EXPECT_EQ(headersOf(20), with({"\"Abi-Note\"", "\"Ges.-Pkte.\"", "\"Bl. I\"", "\"Bl. II\"", "\"Bl. III\"",
                                   "Fehler", "Warnungen", "Hinweise"}));
    EXPECT_EQ(headersOf(21), headersOf(20));
    EXPECT_EQ(headersOf(22), with({"\"FHR-Note\"", "\"Ges.-Pkte.\"", "\"Pkte. I\"", "\"Pkte. II\"", "Fehler",
                                   "Warnungen", "Hinweise"}));
    EXPECT_EQ(headersOf(24),
              with({"FHR-Note", "Ges.-Pkte.", "Pkte. I", "Pkte. II", "Fehler", "Warnungen", "Hinweise"}));
    EXPECT_EQ(headersOf(26), with({"Semester", "FHR-Note", "Ges.-Pkte.", "Pkte. I", "Pkte. II", "Fehler",
                                   "Warnungen", "Hinweise"}));
    EXPECT_EQ(headersOf(27), with({"Ges.-Note", "Ges.-Pkte.", "Block I", "Block II", "Block III", "Fehler",
                                   "Warnungen", "Hinweise"}));
    // These numbers lie outside the group-run modes.
    for (int mode : {0, 12, 19, 28})
        EXPECT_FALSE(IsGroupRunMode(mode)) << mode;
}

TEST(GroupRunContentTest, RowsCountTheClassificationsAndShowTheNumberTexts)
{
    SubjectCatalogue catalogue{};
    ProgramSettings settings{};
    AbiturDefinitions definitions{};
    // The defaults give MakeBlankRecord the catalogue, settings and definitions it builds from.
    SetDefaultCatalogue(catalogue);
    SetDefaultProgramSettings(settings);
    SetDefaultAbiturDefinitions(definitions);
    StudentRecord record{};
    MakeBlankRecord(record, 7, {catalogue, settings, definitions});
    record.Name.set(cp1252::fromUtf8("Köhler"));
    record.Vorname.set("Jan");
    record.Klasse.set("12b");
    ResultTexts texts;
    // The first number is shown as the total and the next two as the first two point columns; this
    // layout has no column for the fourth.
    SetAbiturNumbers(texts, {566, 239, 140, 187}, definitions);

    GroupRunContent display = MakeGroupRunContent(26, "Titel", 2);
    EXPECT_EQ(display.threshold.text, "nur Fehler !!!");
    // The middle list supplies the counts; this row shows errors 2, warnings 0 and hints 1. The
    // semester value 2 is shown as "2. + 3.".
    AddGroupRow(display, {record, StudentClassification::NotPassed, {10, 7, 1, 0, 2}, texts, 2, {}});
    AddGroupRow(display,
                {record, StudentClassification::PassedAboveThreshold, {10, 9, 1, 0, 0}, texts, 0, {}});
    AddGroupRow(display, {record, StudentClassification::Passed, {10, 10, 0, 0, 0}, texts, 3, {}});
    ASSERT_EQ(display.rowCount(), 4);
    const std::vector<std::string> first = {
        "1", cp1252::fromUtf8("Köhler"), "Jan", "12b", "2. + 3.", "2,2", "566", "239", "140", "2", "0", "1"};
    EXPECT_EQ(display.cells[1], first);
    EXPECT_EQ(display.cells[2][0], "2");
    EXPECT_EQ(display.cells[2][4], "???");
    EXPECT_EQ(display.cells[3][4], "3. + 4.");
    EXPECT_EQ(display.totals.classified, 3);
    EXPECT_EQ(display.totals.passed, 1);
    EXPECT_EQ(display.totals.passedAboveThreshold, 1);
    EXPECT_EQ(display.totals.notPassed, 1);

    // The test modes name the classification.
    GroupRunContent tests = MakeGroupRunContent(1, "Test der Fächerauswahl", 1);
    // The last field is the first reason, which test modes show in column 8.
    AddGroupRow(tests, {record,
                        StudentClassification::PassedAboveThreshold,
                        {10, 9, 1, 0, 0},
                        texts,
                        0,
                        "Mündliche Prüfungen: 0, mindestens 1."});
    EXPECT_EQ(tests.cells[1][4], "Test oberhalb der Alarmschwelle bestanden!");
    EXPECT_EQ(tests.cells[1][8], "Mündliche Prüfungen: 0, mindestens 1.");
}

TEST(GroupRunContentTest, CopyTextTrimsCellsAndSeparatesRowsByCarriageReturns)
{
    GroupRunContent display;
    display.cells = {{" Nr.", "Name ", "  "}, {"1", "  Müller  ", " - - -"}};
    // Each cell is trimmed, cells are joined by tabs and rows by "\r" with none at the end; a
    // blank cell becomes empty.
    EXPECT_EQ(GroupRunContentCopyText(display), "Nr.\tName\t\r1\tMüller\t- - -");

    GroupRunContent empty = MakeGroupRunContent(3, "", 1);
    // The placeholder goes in the Name column and leaves the other cells empty, while the totals
    // stay at zero.
    SetNoMatchingData(empty);
    EXPECT_EQ(GroupRunContentCopyText(empty),
              "Nr.\tName\tVorname\tKlasse\tTest-Ergebnis\tFehler\tWarnungen\tHinweise\terster Grund\r"
              "\tkeine passenden Daten\t\t\t\t\t\t\t");
    EXPECT_EQ(empty.totals.classified, 0);
}
