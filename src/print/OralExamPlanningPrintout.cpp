/*
 * Lays out the oral-exam planning as A4 pages of up to kPlanningLinesPerPage rows each.
 * BuildOralExamPlanning names the document and splits the rows into page-sized slices. For each
 * page it calls addPageHeading, turns every PlanningRow into grid cells through cellsOf and
 * subjectsCell, and draws them in a fresh planningGrid at kGridTop. The heading carries the date,
 * the page number and count, and the fixed explanation of the columns.
 */
#include "print/OralExamPlanningPrintout.h"

#include <algorithm>

#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/TableGrid.h"

namespace velmora::print {

namespace {

// Heights in mm of the date line, the explanation (which fills down to 0.5 mm above the grid) and
// the grid.
constexpr double kDateTop = 30.0;
constexpr double kNoteTop = 35.5;
constexpr double kGridTop = 46.5;

const QString kExplanation = QStringLiteral(
    "Punkte nötig: so viele Punkte muss jede offene mündliche Prüfung bringen, damit der Test des "
    "Abitur-Ergebnisses keinen Fehler findet (\"--\": auch 15 Punkte reichen nicht). Nach dem "
    "Fach: was die Prüfung allein braucht, wenn jede andere offene Prüfung 15 Punkte bringt.");

Grid planningGrid()
{
    Grid grid;
    grid.x = style::kLeft;
    grid.y = kGridTop;
    grid.font = style::kTable;
    grid.headingFont = style::kTableHeading;
    // The widths add up to exactly style::kWidth: 7 + 22 + 18 + 11.5 + 50.5 + 3 × 11 + 32 = 174
    // mm.
    grid.columns = {
        {{}, QStringLiteral("Nr."), 7.0, HAlign::Right},
        {{}, QStringLiteral("Name"), 22.0, HAlign::Left, false, QStringLiteral("Name")},
        {{}, QStringLiteral("Vorname"), 18.0, HAlign::Left, false, QStringLiteral("Vorname")},
        {{}, QStringLiteral("Klasse"), 11.5, HAlign::Centre, false, QStringLiteral("Klasse")},
        // "keine offenen mündlichen Prüfungen" at 8 pt at least
        {{}, QStringLiteral("offene mdl. Prüfungen: einzeln nötig"), 50.5, HAlign::Left, true, kFieldFach},
        {{}, QStringLiteral("Punkte nötig"), 11.0, HAlign::Centre, true},
        {{}, QStringLiteral("Note dabei"), 11.0, HAlign::Centre, true},
        {{}, QStringLiteral("Note bei 15"), 11.0, HAlign::Centre, true},
        {{}, QStringLiteral("Einschätzung"), 32.0, HAlign::Left},
    };
    return grid;
}

// What the subjects column holds at 9 pt without shrinking (the width of "keine offenen
// mündlichen Prüfungen"); a longer list of failed tests is cut after a whole number.
constexpr qsizetype kSubjectsCellCharacters = 34;

QString cutList(const QString& text)
{
    if (text.size() <= kSubjectsCellCharacters)
        return text;
    // Searches backwards from index 31, so the kept part plus ", …" stays within 34 characters. If
    // the last ", " at or before 31 is at 26, a 40-character list becomes 26 characters plus ",
    // …", 29 in all. Without such a separator after position 0, the text is returned whole.
    const qsizetype cut = text.lastIndexOf(QStringLiteral(", "), kSubjectsCellCharacters - 3);
    return cut > 0 ? text.left(cut) + QStringLiteral(", …") : text;
}

QString subjectsCell(const PlanningRow& row)
{
    // singles, when present, replace the plain list of open subjects.
    QString text = Printed(row.singles.empty() ? row.openSubjects : row.singles);
    if (!row.alsoOpen.empty())
        text += QStringLiteral("; außerdem offen: ") + Printed(row.alsoOpen);
    // Only rows whose openSubjects begins with kPlanningNotAdmitted are shortened.
    return row.openSubjects.starts_with(kPlanningNotAdmitted) ? cutList(text) : text;
}

std::vector<GridCell> cellsOf(const PlanningRow& row)
{
    // Cells in the order of planningGrid's columns; only Punkte nötig sets the second member of
    // its cell.
    return {{QString::number(row.number)}, {Printed(row.name)},           {Printed(row.vorname)},
            {Printed(row.klasse)},         {subjectsCell(row)},           {Printed(row.needed), true},
            {Printed(row.gradeAtNeeded)},  {Printed(row.gradeAtFifteen)}, {Printed(row.assessment)}};
}

void addPageHeading(Page& page, const PrintJob& job, int number, int count)
{
    AddInternalHeading(page, job, style::kTop);
    page.text({style::kLeft, kDateTop, 80.0, 5.0},
              QStringLiteral("Stand: ") + job.today.toString(QStringLiteral("dd.MM.yyyy")), style::kBody);
    page.text({style::kRight - 60.0, kDateTop, 60.0, 5.0},
              QStringLiteral("Seite %1 von %2").arg(number).arg(count), style::kBody, HAlign::Right);
    page.wrappedText({style::kLeft, kNoteTop, style::kWidth, kGridTop - kNoteTop - 0.5}, kExplanation,
                     style::kCaption);
}

}  // namespace

Document BuildOralExamPlanning(const PrintJob& job, const std::vector<PlanningRow>& rows)
{
    Document document;
    document.title = Printed(job.texts.titel);
    document.jobName = document.title;
    // The file's properties name the student, or the group with its size.
    document.info = DocumentInfoOf(job, document.title);
    // One row names that student. Any other count, zero included, turns the kind into a group with
    // its size and clears student and class.
    if (rows.size() == 1) {
        document.info.student =
            Printed(rows.front().vorname).trimmed() + QLatin1Char(' ') + Printed(rows.front().name).trimmed();
        document.info.klasse = Printed(rows.front().klasse).trimmed();
    } else {
        document.info.kind += QStringLiteral(" – Gruppe, %1 Schüler").arg(rows.size());
        document.info.student.clear();
        document.info.klasse.clear();
    }
    // The page count is the ceiling of rows / 40, at least one. No rows still give one page with
    // heading and empty grid, and 81 rows give 3 pages, the last with one line.
    const int count =
        std::max(1, static_cast<int>((rows.size() + kPlanningLinesPerPage - 1) / kPlanningLinesPerPage));
    for (int number = 1; number <= count; ++number) {
        Page& page = document.pages.emplace_back();
        addPageHeading(page, job, number, count);
        const std::size_t first = static_cast<std::size_t>(number - 1) * kPlanningLinesPerPage;
        const std::size_t last = std::min(rows.size(), first + kPlanningLinesPerPage);
        std::vector<std::vector<GridCell>> cells;
        cells.reserve(last - first);
        for (std::size_t row = first; row < last; ++row)
            cells.push_back(cellsOf(rows[row]));
        // A new grid is built for each page, so each page's table starts at kGridTop with its
        // column heads.
        AddGrid(page, planningGrid(), cells);
        AddFooter(page, job.school);
    }
    return document;
}

}  // namespace velmora::print
