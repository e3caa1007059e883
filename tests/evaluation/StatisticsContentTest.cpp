/*
 * Checks how the statistics windows are built from computed tables. MakeGradeStatisticsContent,
 * MakeCourseStatisticsContent and MakeSubjectStatisticsContent turn a GradeTable, CourseTable or
 * PointsHistogram into caption texts plus a StatisticsGrid of padded, decimal-comma cells with
 * column widths and row heights. The tests fix the shape of each grid, the padding of every number
 * and the height of rows with and without values. They also fix how GridCopyText flattens a grid
 * into text with tabs between cells and carriage returns between rows. Course and subject grids
 * give each catalogue subject a pair of rows, the first at 2 × subject index − 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Catalogue.h"
#include "data/Cp1252.h"
#include "evaluation/StatisticsContent.h"
#include "evaluation/StatisticsGrid.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(StatisticsContentTest, GradeStatisticsContentCellFormatsAndRowHeights)
{
    GradeTable table;
    // Each grade row carries its own grade value, as a computed table would.
    for (int row = kFirstGradeRow; row <= kLastGradeRow; ++row)
        table.rows[row][kGradeValue] = GradeOfRow(row);
    // Row 0 holds the totals in the order value, count, percentage, male, female: 3 students, 1
    // male, 2 female.
    table.rows[0] = {0, 3, 0, 1, 2};
    // Grade 2.5 sits in row 16 with two students, 200/3 percent, one male and one female.
    table.rows[16] = {2.5, 2, 200.0 / 3, 1, 1};
    // The third student lands on the not-passed row at 100/3 percent, female.
    table.rows[kNotPassedRow] = {0, 1, 100.0 / 3, 0, 1};
    table.passing = 2;
    table.averageGrade = 2.5;

    const GradeStatisticsContent window = MakeGradeStatisticsContent(table, "T", "B");
    EXPECT_EQ(window.caption, "T");
    EXPECT_EQ(window.groupLabel, "B");
    EXPECT_EQ(window.students, "3");
    EXPECT_EQ(window.male, "1");
    EXPECT_EQ(window.female, "2");
    // The passing count is right-aligned to width 10, and the average grade to width 8 with two
    // decimals and a comma.
    EXPECT_EQ(window.passing, std::string(9, ' ') + "2");
    EXPECT_EQ(window.averageGrade, "    2,50");

    const StatisticsGrid& grid = window.grid;
    // There are 33 rows: the header at 0, grades 1,0 to 4,0 in rows 1 to 31, and the not-passed
    // row at 32.
    ASSERT_EQ(grid.rowCount(), 33);
    ASSERT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.columnWidths, (std::vector<int>{60, 100, 60, 80, 80}));
    EXPECT_EQ(cp1252::toUtf8(grid.cell(0, 3)), "Anzahl männl.");
    // The padding traced: grade width 4 with one decimal, count width 30, percentage width 15 with
    // two decimals, male and female width 23 each.
    EXPECT_EQ(grid.cells[16],
              (std::vector<std::string>{" 2,5", std::string(29, ' ') + "2", std::string(10, ' ') + "66,67",
                                        std::string(22, ' ') + "1", std::string(22, ' ') + "1"}));
    EXPECT_EQ(grid.rowHeights[16], 18);
    // A grade nobody reached: the grade alone, 6 pixels.
    EXPECT_EQ(grid.cells[1], (std::vector<std::string>{" 1,0", "", "", "", ""}));
    EXPECT_EQ(grid.rowHeights[1], 6);
    // "n.best." always shows its numbers, zeros included.
    EXPECT_EQ(grid.cells[32],
              (std::vector<std::string>{"n.best.", std::string(29, ' ') + "1", std::string(10, ' ') + "33,33",
                                        std::string(22, ' ') + "0", std::string(22, ' ') + "1"}));
    EXPECT_EQ(grid.rowHeights[32], 18);
    // The header row is also 18 pixels high.
    EXPECT_EQ(grid.rowHeights[0], 18);

    // Copying trims the padding from every cell, joins cells with tabs and joins rows with
    // carriage returns, with no return after the last row.
    const std::string copied = GridCopyText(grid);
    EXPECT_EQ(cp1252::toUtf8(copied.substr(0, copied.find('\r'))),
              "Abinote\tAnzahl Abiturienten\tAnteil [%]\tAnzahl männl.\tAnzahl weibl.");
    // Grade rows nobody reached still give a line, each with four empty fields.
    EXPECT_NE(copied.find("\r1,0\t\t\t\t\r1,1\t\t\t\t\r"), std::string::npos);
    EXPECT_NE(copied.find("\r2,5\t2\t66,67\t1\t1\r"), std::string::npos);
    EXPECT_EQ(copied.substr(copied.rfind('\r')), "\rn.best.\t1\t33,33\t0\t1");
}

TEST(StatisticsContentTest, GradeStatisticsContentNobodyPassed)
{
    const GradeStatisticsContent window = MakeGradeStatisticsContent(GradeTable{}, "T", "B");
    EXPECT_EQ(window.passing, "???");
    EXPECT_EQ(window.averageGrade, "???");
    EXPECT_EQ(window.grid.cell(32, 1), std::string(29, ' ') + "0");
    EXPECT_EQ(window.grid.cell(32, 2), std::string(11, ' ') + "0,00");
}

TEST(StatisticsContentTest, CourseStatisticsContentRowsPerSubjectWithTheirFormats)
{
    const ComputeDefaults defaults;
    // Deutsch over A and B: semesters (10+11)/2 = 10,50, then 11,00, 12,00 (only B) and 13,00. The
    // semester mean is 81/7 = 11,57, the written exam is 9,00, and the overall mean is (81+9)/8 =
    // 11,25.
    const std::vector<StudentRecord> records = {
        Named(BlockBuilder()
                  .row(1, "Deutsch", "10 11 -- 13")
                  .written("09")
                  .row(2, "Chemie", "-- -- -- --")
                  .build(),
              "A"),
        Named(BlockBuilder().row(1, "Deutsch", "11 11 12 13").build(), "B"),
    };
    const CourseTable table = ComputeCourseTable(records, defaults.catalogue);
    const CohortStatisticsContent window = MakeCourseStatisticsContent(table, defaults.catalogue, "T", "B");
    EXPECT_EQ(window.students, "2");
    EXPECT_EQ(window.matching, "0");
    EXPECT_EQ(window.minimumWidth, 420);

    const StatisticsGrid& grid = window.grid;
    // There are 61 rows (the header plus a pair of rows for each catalogue entry) and 9 columns:
    // the subject, four semesters, the semester mean, both exams and the overall mean.
    ASSERT_EQ(grid.rowCount(), 61);
    ASSERT_EQ(grid.columnCount(), 9);
    EXPECT_EQ(grid.cells[0],
              (std::vector<std::string>{"Fach", "Sem. 1", "Sem. 2", "Sem. 3", "Sem. 4", "Sem.-Schnitt",
                                        "schr.Prf.", "mdl.Prf.", "Gesamt-Schnitt"}));
    EXPECT_EQ(grid.columnWidths[0], 200);
    EXPECT_EQ(grid.columnWidths[5], 80);
    EXPECT_EQ(grid.columnWidths[8], 80);

    const int deutsch = 2 * defaults.subject("Deutsch") - 1;
    EXPECT_EQ(grid.cells[deutsch],
              (std::vector<std::string>{"Deutsch", "    10,50", "    11,00", "    12,00", "    13,00",
                                        std::string(15, ' ') + "11,57", "     9,00", "",
                                        std::string(15, ' ') + "11,25"}));
    EXPECT_EQ(grid.rowHeights[deutsch], 18);
    // In the course grid the second row of each pair stays empty and gets height 0.
    EXPECT_EQ(grid.rowHeights[deutsch + 1], 0);
    EXPECT_EQ(grid.cells[deutsch + 1], std::vector<std::string>(9));

    // A subject with only "--" entries: its name, no values, 6 pixels.
    const int chemie = 2 * defaults.subject("Chemie") - 1;
    EXPECT_EQ(grid.cells[chemie], (std::vector<std::string>{"Chemie", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(grid.rowHeights[chemie], 6);
    // The catalogue's unnamed entries keep their rows.
    EXPECT_EQ(grid.cell(59, 0), "   - - -");

    // The hidden second rows still appear in the copied text as eight tabs, and the text ends with
    // such a row.
    const std::string copied = GridCopyText(grid);
    EXPECT_NE(copied.find("\rChemie\t\t\t\t\t\t\t\t\r\t\t\t\t\t\t\t\t\r"), std::string::npos);
    EXPECT_EQ(copied.substr(copied.size() - 9), "\r\t\t\t\t\t\t\t\t");
}

TEST(StatisticsContentTest, SubjectStatisticsContentLevelsForExamsAndOneRowForSemesters)
{
    const ComputeDefaults defaults;
    // Deutsch is doubled with a written "ab"; Mathematik is not doubled and has a written 12.
    const std::vector<StudentRecord> records = {
        Named(BlockBuilder()
                  .row(1, "Deutsch", "10 11 12 13")
                  .written("ab")
                  .doubled()
                  .row(2, "Mathematik", "09 09 08 07")
                  .written("12")
                  .build(),
              "A"),
    };
    const int deutsch = 2 * defaults.subject("Deutsch") - 1;
    const int mathematik = 2 * defaults.subject("Mathematik") - 1;

    const CohortStatisticsContent written = MakeSubjectStatisticsContent(
        ComputePointsHistogram(records, defaults.catalogue, HistogramKind::Written), defaults.catalogue, "T",
        "B");
    const StatisticsGrid& grid = written.grid;
    ASSERT_EQ(grid.rowCount(), 61);
    // The columns are the subject, then points 15 down to 00, then "--"; points p sit in column 16
    // − p, so Mathematik's 12 lands in column 4.
    ASSERT_EQ(grid.columnCount(), 18);
    EXPECT_EQ(written.minimumWidth, 685);
    EXPECT_EQ(grid.cell(0, 0), "Fach (Kursniveau)       \\      Bewertung");
    EXPECT_EQ(grid.cell(0, 1), "15");
    EXPECT_EQ(grid.cell(0, 10), "06");
    EXPECT_EQ(grid.cell(0, 16), "00");
    EXPECT_EQ(grid.cell(0, 17), "--");
    // For an examination kind the first row of a pair is the basic level and the second the
    // advanced level. The doubled Deutsch counts under the second, leaving the basic row without
    // values at 6 pixels.
    EXPECT_EQ(grid.cell(deutsch, 0), "Deutsch (GK)");
    EXPECT_EQ(grid.rowHeights[deutsch], 6);
    EXPECT_EQ(grid.cell(deutsch + 1, 0), "Deutsch (LK)");
    EXPECT_EQ(grid.cell(deutsch + 1, 17), "1");  // "ab" counts as "--"
    EXPECT_EQ(grid.rowHeights[deutsch + 1], 18);
    EXPECT_EQ(grid.cell(mathematik, 4), "1");
    // A zero count is shown as an empty cell, not as 0.
    EXPECT_EQ(grid.cell(mathematik, 3), "");

    // For a semester kind one row per subject is named without a level and takes Deutsch's
    // semester 4 of 13 in column 3. The second row is blank and hidden.
    const CohortStatisticsContent semester = MakeSubjectStatisticsContent(
        ComputePointsHistogram(records, defaults.catalogue, HistogramKind::Semester4), defaults.catalogue,
        "T", "B");
    EXPECT_EQ(semester.grid.cell(deutsch, 0), "Deutsch");
    EXPECT_EQ(semester.grid.cell(deutsch, 3), "1");
    EXPECT_EQ(semester.grid.cell(deutsch + 1, 0), "");
    EXPECT_EQ(semester.grid.rowHeights[deutsch + 1], 0);
}

TEST(StatisticsContentTest, TitlesAndConditions)
{
    EXPECT_EQ(GradeStatisticsTitle(), "Gesamt-Abitur-Ergebnis-Statistik");
    EXPECT_EQ(CourseStatisticsTitle(), "Kurs-Bewertungs-Statistik");
    const struct {
        HistogramKind kind;
        std::string title;
    } cases[] = {
        {HistogramKind::Written, "Fächer-Bewertungs-Statistik (schriftliche Prüfung)"},
        {HistogramKind::Semester4Written,
         "Fächer-Bewertungs-Statistik (4. Semester; Teilnehmer an schriftlicher Prüfung)"},
        {HistogramKind::Semester1, "Fächer-Bewertungs-Statistik (1. Semester)"},
        {HistogramKind::Semester4, "Fächer-Bewertungs-Statistik (4. Semester)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252::toUtf8(SubjectStatisticsTitle(c.kind)), c.title);
    EXPECT_EQ(cp1252::toUtf8(StatisticsConditions(StatisticsScope::AllActive)),
              "für alle aktiven Schüler der Datenbank");
    EXPECT_EQ(cp1252::toUtf8(StatisticsConditions(StatisticsScope::Group)),
              "für Schüler der Gruppe (ab aktuellen bis letzten oder leeren Datensatz)");
}
