/*
 * Lays out the one-page internal Fachhochschulreife printout from top to bottom: title and school
 * name, the student block, the result tables with their points lines, the totals, the results
 * outside the total and a notes heading. The signatures, grade key and footer then go at fixed
 * heights. The row lists come from BuildFhrRowLists for SemesterVon, and the point and grade
 * figures are the job's number texts, printed as they stand. The flowing sections take a top and
 * return the y below, and each next section is placed a small gap under that.
 */
#include "print/FhrInternalPrintout.h"

#include "print/FhrFormParts.h"
#include "print/FormPieces.h"
#include "print/FormStyle.h"

namespace velmora::print {

namespace {

// Two lines of 8 pt for the rating heading and for each semester ("1." over "Sem.").
const FhrTableLook kLook{QStringLiteral("Bewertung (1fach)"), 7.0, 7.0, 6.0};
// The outside list is split into two side-by-side grids of three rows each, so at most six of its
// entries print.
constexpr std::size_t kOutsidePerGroup = 3;

// The caption, the block's roman number and its points in a box, on one line: the number and
// the box take kPointsWidth at the right end.
constexpr double kPointsWidth = 24.0;
// Height of each points line; addResults reserves it within the 14 mm it adds below the counted
// table.
constexpr double kPointsHeight = 8.0;

double addResults(Page& page, const PrintJob& job, double top)
{
    const FhrRowLists lists = BuildFhrRowLists(job.Druckdatensatz, job.SemesterVon);
    const double width = kFhrRightTableLeft - kFhrTableGap - style::kLeft;
    const double rightWidth = style::kRight - kFhrRightTableLeft;
    // The count column is 20 mm wide, and zero counts and absent rows print "0".
    const FhrResultBottoms bottoms = AddFhrResultTables(
        page, kLook,
        {QStringLiteral("Unterrichtsfach"), QStringLiteral("Zahl der Halbjahres- leistungen"), 20.0,
         QStringLiteral("Hauptfach"), QStringLiteral("0")},
        lists, job.SemesterVon, top);
    // Line II goes 4 mm under the main table with its box ending at the right margin, and it shows
    // number text 2.
    AddFhrPointsLine(page, kFhrRightTableLeft, bottoms.main + 4.0, rightWidth - kPointsWidth, kPointsHeight,
                     QStringLiteral("Punktzahl aus vier Halbjahresleistungen (2fach)"), QStringLiteral("II"),
                     Printed(job.texts.number(2)));

    AddFhrPointsLine(page, style::kLeft, bottoms.counted + 3.0, width - kPointsWidth, kPointsHeight,
                     QStringLiteral("Punktzahl aus elf Halbjahresleistungen (1fach)"), QStringLiteral("I"),
                     Printed(job.texts.number(1)));
    // The 14 mm are a 3 mm gap, the 8 mm line and 3 mm below it. With 7 rows against the main
    // table's 2, the counted table is the lower one, so the next section follows it.
    return bottoms.counted + 14.0;
}

double addTotals(Page& page, const PrintJob& job, double top)
{
    // A 36 mm caption and a grade starting 84 mm from the margin; number texts 4 and 5 print as
    // total and grade, and the call returns top + 18.
    const FhrTotalsLook look{QStringLiteral("GESAMTQUALIFIKATION"), 8.0, 36.0, 84.0};
    return AddFhrTotals(page, look, top, Printed(job.texts.number(4)), Printed(job.texts.number(5)));
}

double addOutside(Page& page, const PrintJob& job, double top)
{
    const int n = job.SemesterVon;
    page.text({style::kLeft, top, style::kWidth, 5.0},
              QStringLiteral("Ergebnisse außerhalb der Gesamtpunktzahl"), style::kBody);
    const FhrRowLists lists = BuildFhrRowLists(job.Druckdatensatz, n);
    // The two grids share the page width with a 10 mm gap between them.
    const double groupWidth = (style::kWidth - 10.0) / 2.0;
    double bottom = top;
    // Both grids start at the same y and have three rows each, so the bottom of the second one is
    // the bottom of both.
    for (std::size_t group = 0; group < 2; ++group) {
        const double x = style::kLeft + static_cast<double>(group) * (groupWidth + 10.0);
        const Grid grid = FhrGrid(kLook, x, top + 6.0,
                                  {{{},
                                    QStringLiteral("Fach"),
                                    groupWidth - 2 * kFhrSemesterWidth,
                                    HAlign::Left,
                                    false,
                                    kFieldFach}},
                                  n, kFhrSemesterWidth);
        bottom =
            AddGrid(page, grid, FhrPointsCells(lists.outside, group * kOutsidePerGroup, kOutsidePerGroup));
    }
    return bottom;
}

void addSignatures(Page& page, const PrintJob& job, double top)
{
    // The place-and-date text sits bottom-aligned in the 5 mm above the rule at top + 6, in a 100
    // mm box over a 70 mm rule.
    const double lineY = top + 6.0;
    // The place may take 42 characters: the line of text may reach beyond its rule.
    page.text({style::kLeft, top, 100.0, 5.0}, PlaceAndDateLine(job), style::kBody, HAlign::Left,
              VAlign::Bottom)
        .field = kFieldPlaceAndDate;
    AddSignatureLine(page, style::kLeft, lineY, 70.0, QStringLiteral("Ort, Datum:"));
    // The tutor's line ends at the right margin.
    AddSignatureLine(page, style::kRight - 70.0, lineY, 70.0, QStringLiteral("Tutor(in)"));
}

}  // namespace

Document BuildFhrInternalPrintout(const PrintJob& job)
{
    const StudentRecord& record = job.Druckdatensatz;
    Document document;
    document.title = kFhrInternalTitle;
    document.info = DocumentInfoOf(job, kFhrInternalTitle);
    // The job name adds the student's first name and name, in parentheses, to the title.
    document.jobName = kFhrInternalTitle + QStringLiteral(" (") + Printed(record.Vorname) + QLatin1Char(' ') +
                       Printed(record.Name) + QLatin1Char(')');
    Page& page = document.pages.emplace_back();

    page.text({style::kLeft, style::kTop, style::kWidth, 7.0}, kFhrInternalTitle, style::kSchoolHeading,
              HAlign::Centre);
    page.text({style::kLeft, style::kTop + 7.5, style::kWidth, 6.0}, job.school.Schulname, style::kTitle,
              HAlign::Centre)
        .field = kFieldSchulname;
    // The student block starts under the 7 mm title and the 6 mm school name, which ends at kTop +
    // 13.5.
    double y = AddStudentBlock(page, record, job.today, style::kTop + 17.0);
    page.text({style::kLeft, y, style::kWidth, 5.0}, QStringLiteral("LEISTUNGEN"), style::kSection);
    y = addResults(page, job, y + 6.0);
    y = addTotals(page, job, y + 2.0);
    y = addOutside(page, job, y + 1.0);
    // Room for notes by hand.
    page.text({style::kLeft, y + 4.0, style::kWidth, 5.0}, QStringLiteral("Hinweise:"), style::kSection);
    // The signatures and the grade key stand at fixed heights rather than at y, so the flowing
    // sections above must end above 222 mm to stay clear of them; the key ends 18 mm below 245.
    addSignatures(page, job, 222.0);
    AddFhrGradeKey(
        page, 245.0,
        QStringLiteral("Für die Umrechnung der 6-Noten-Skala in das Punktsystem gilt folgender Schlüssel:"),
        FhrGradeSymbols());
    AddFooter(page, job.school);
    return document;
}

}  // namespace velmora::print
