/*
 * Builds the caption, counts and grid of three statistics windows: Abitur grades, course averages
 * per subject and points per subject. Each Make function copies the caption, the group label and
 * the student counts, then fills a StatisticsGrid with headings in row 0. Each data row's height
 * is set from whether it holds any text beyond its label, so empty rows shrink. The subject grids
 * give each catalogue entry from 1 on two rows, and the second row is used only for the LK line of
 * an exam histogram.
 */
#include "evaluation/StatisticsContent.h"

#include <array>

#include "data/Conversions.h"
#include "data/Cp1252.h"

namespace velmora {

namespace {

// Headings of the grade grid, in column order.
constexpr std::array<std::string_view, kGradeColumns> kGradeHeadings = {
    "Abinote", "Anzahl Abiturienten", "Anteil [%]", "Anzahl männl.", "Anzahl weibl.",
};
// Display widths of the grade columns, one per heading.
const std::vector<int> kGradeWidths = {60, 100, 60, 80, 80};
// Shown in place of a grade value in the not-passed row.
constexpr std::string_view kNotPassedLabel = "n.best.";

// The course grid's columns after "Fach" and the value each shows, with its width and format.
struct CourseColumn {
    std::string_view heading;
    // The CourseTable value index the column shows.
    int value;
    int width;
    // Width passed to FormatFixed, separate from the column's display width.
    int formatWidth;
};
// The four semester columns take consecutive value indices from kCourseSemester1.
constexpr std::array<CourseColumn, kCourseValues> kCourseColumns = {{
    {"Sem. 1", kCourseSemester1, 60, 9},
    {"Sem. 2", kCourseSemester1 + 1, 60, 9},
    {"Sem. 3", kCourseSemester1 + 2, 60, 9},
    {"Sem. 4", kCourseSemester1 + 3, 60, 9},
    {"Sem.-Schnitt", kCourseAllSemesters, 80, 20},
    {"schr.Prf.", kCourseWritten, 60, 9},
    {"mdl.Prf.", kCourseOral, 60, 9},
    {"Gesamt-Schnitt", kCourseEverything, 80, 20},
}};

constexpr std::string_view kSubjectHeading = "Fach";
constexpr std::string_view kHistogramHeading = "Fach (Kursniveau)       \\      Bewertung";
constexpr int kSubjectColumnWidth = 200;
constexpr int kHistogramColumnWidth = 28;
// Row 0 for the headings plus two rows for each catalogue entry after entry 0: with 5 entries, 2 ×
// 4 + 1 = 9 rows.
constexpr int kSubjectGridRows = 2 * (kCatalogueEntries - 1) + 1;

std::string text(std::string_view utf8)
{
    return cp1252::fromUtf8(utf8);
}

std::string countText(int count)
{
    // A zero count stays blank.
    return count == 0 ? std::string() : std::to_string(count);
}

// Empty when 0, else the printf format.
std::string figure(double value, int width, int precision)
{
    // Only an exact zero is blanked.
    return value == 0 ? std::string() : FormatFixed(value, width, precision);
}

bool rowHasText(const StatisticsGrid& grid, int row, int firstColumn)
{
    // Columns before firstColumn hold labels and are ignored, so a row with only its label still
    // counts as empty.
    for (int column = firstColumn; column < grid.columnCount(); ++column) {
        if (!grid.cell(row, column).empty())
            return true;
    }
    return false;
}

void setHeightByContent(StatisticsGrid& grid, int row, int firstColumn)
{
    grid.rowHeights[row] = rowHasText(grid, row, firstColumn) ? kShownRowHeight : kEmptyRowHeight;
}

std::string subjectName(const SubjectCatalogue& catalogue, int subject)
{
    return catalogue[subject].Fachname.get();
}

// Works for both window types, since it uses only their students, male and female texts.
template <typename Window> void setCounts(Window& window, const StudentCounts& counts)
{
    window.students = std::to_string(counts.students);
    window.male = std::to_string(counts.male);
    window.female = std::to_string(counts.female);
}

}  // namespace

std::string GradeStatisticsTitle()
{
    return "Gesamt-Abitur-Ergebnis-Statistik";
}

std::string CourseStatisticsTitle()
{
    return "Kurs-Bewertungs-Statistik";
}

std::string SubjectStatisticsTitle(HistogramKind kind)
{
    switch (kind) {
    case HistogramKind::Written:
        return text("Fächer-Bewertungs-Statistik (schriftliche Prüfung)");
    case HistogramKind::Semester4Written:
        return text("Fächer-Bewertungs-Statistik (4. Semester; Teilnehmer an schriftlicher Prüfung)");
    default:
        // Other kinds name their semester: 2 gives "(2. Semester)".
        return text("Fächer-Bewertungs-Statistik (" + std::to_string(HistogramSemester(kind)) +
                    ". Semester)");
    }
}

std::string StatisticsConditions(StatisticsScope scope)
{
    // Any scope other than AllActive gets the group text.
    return scope == StatisticsScope::AllActive
               ? text("für alle aktiven Schüler der Datenbank")
               : text("für Schüler der Gruppe (ab aktuellen bis letzten oder leeren Datensatz)");
}

GradeStatisticsContent MakeGradeStatisticsContent(const GradeTable& table, const std::string& titel,
                                                  const std::string& bedingungen)
{
    GradeStatisticsContent window;
    window.caption = titel;
    window.groupLabel = bedingungen;
    setCounts(window, table.totals());

    StatisticsGrid grid(kGradeRows, kGradeWidths);
    for (int column = 0; column < kGradeColumns; ++column)
        grid.cell(0, column) = text(kGradeHeadings[column]);
    // Only the not-passed row shows zero figures; the other rows leave zeros blank.
    for (int row = kFirstGradeRow; row <= kNotPassedRow; ++row) {
        const auto& line = table.rows[row];
        const bool always = row == kNotPassedRow;
        const auto shown = [always](double value, int width, int precision) {
            return always ? FormatFixed(value, width, precision) : figure(value, width, precision);
        };
        // The not-passed row shows its label in the value column. Other rows show the grade with
        // one decimal, as in "2.3" at width 4.
        grid.cell(row, kGradeValue) =
            always ? std::string(kNotPassedLabel) : FormatFixed(line[kGradeValue], 4, 1);
        grid.cell(row, kGradeCount) = shown(line[kGradeCount], 30, 0);
        grid.cell(row, kGradePercentage) = shown(line[kGradePercentage], 15, 2);
        grid.cell(row, kGradeMale) = shown(line[kGradeMale], 23, 0);
        grid.cell(row, kGradeFemale) = shown(line[kGradeFemale], 23, 0);
        // Height is judged from the count column on, so a grade row holding only its grade value
        // is shrunk.
        setHeightByContent(grid, row, kGradeCount);
    }
    window.grid = std::move(grid);
    // A zero passing count or average grade shows kNoFigure.
    window.passing = table.passing == 0 ? std::string(kNoFigure) : FormatFixed(table.passing, 10, 0);
    window.averageGrade =
        table.averageGrade == 0 ? std::string(kNoFigure) : FormatFixed(table.averageGrade, 8, 2);
    return window;
}

CohortStatisticsContent MakeCourseStatisticsContent(const CourseTable& table,
                                                    const SubjectCatalogue& catalogue,
                                                    const std::string& titel, const std::string& bedingungen)
{
    CohortStatisticsContent window;
    window.caption = titel;
    window.groupLabel = bedingungen;
    setCounts(window, table.students);
    window.matching = std::to_string(table.students.matching());

    std::vector<int> widths = {kSubjectColumnWidth};
    for (const CourseColumn& column : kCourseColumns)
        widths.push_back(column.width);
    StatisticsGrid grid(kSubjectGridRows, widths);
    grid.cell(0, 0) = text(kSubjectHeading);
    for (std::size_t c = 0; c < kCourseColumns.size(); ++c)
        grid.cell(0, static_cast<int>(c) + 1) = text(kCourseColumns[c].heading);

    // Subject k goes to row 2k − 1 (subject 1 to row 1, subject 2 to row 3), and the row after it
    // is hidden.
    for (int subject = 1; subject < kCatalogueEntries; ++subject) {
        const int row = 2 * subject - 1;
        grid.cell(row, 0) = subjectName(catalogue, subject);
        for (std::size_t c = 0; c < kCourseColumns.size(); ++c) {
            const CourseColumn& column = kCourseColumns[c];
            // A cell without an average stays blank, which sets it apart from an average of 0.
            if (table.hasAverage(subject, column.value))
                grid.cell(row, static_cast<int>(c) + 1) =
                    FormatFixed(table.average(subject, column.value), column.formatWidth, 2);
        }
        setHeightByContent(grid, row, 1);
        grid.rowHeights[row + 1] = kHiddenRowHeight;
    }
    window.grid = std::move(grid);
    return window;
}

CohortStatisticsContent MakeSubjectStatisticsContent(const PointsHistogram& histogram,
                                                     const SubjectCatalogue& catalogue,
                                                     const std::string& titel, const std::string& bedingungen)
{
    CohortStatisticsContent window;
    window.caption = titel;
    window.groupLabel = bedingungen;
    window.minimumWidth = kSubjectStatisticsMinimumWidth;
    setCounts(window, histogram.students);
    window.matching = std::to_string(histogram.students.matching());

    // One column per histogram value after the subject column, all of the same width.
    std::vector<int> widths(kHistogramValues + 1, kHistogramColumnWidth);
    widths[0] = kSubjectColumnWidth;
    StatisticsGrid grid(kSubjectGridRows, widths);
    grid.cell(0, 0) = text(kHistogramHeading);
    for (int column = 0; column < kHistogramValues; ++column)
        grid.cell(0, column + 1) = PointsText(15 - column);  // "15" .. "00", then "--"

    // Exam histograms split by course level: basic counts go in the GK row and advanced counts in
    // the LK row below it. Other kinds show only basic counts and hide the second row.
    const bool levels = IsExamHistogram(histogram.kind);
    // Puts the name in column 0 and the counts after it, with zeros blank, then sizes the row from
    // the count columns.
    const auto fill = [&](int row, const std::array<int, kHistogramValues>& counts, std::string name) {
        grid.cell(row, 0) = std::move(name);
        for (int column = 0; column < kHistogramValues; ++column)
            grid.cell(row, column + 1) = countText(counts[column]);
        setHeightByContent(grid, row, 1);
    };
    for (int subject = 1; subject < kCatalogueEntries; ++subject) {
        const int row = 2 * subject - 1;
        const std::string name = subjectName(catalogue, subject);
        if (levels) {
            fill(row, histogram.basic[subject], name + " (GK)");
            fill(row + 1, histogram.advanced[subject], name + " (LK)");
        } else {
            fill(row, histogram.basic[subject], name);
            grid.rowHeights[row + 1] = kHiddenRowHeight;
        }
    }
    window.grid = std::move(grid);
    return window;
}

}  // namespace velmora
