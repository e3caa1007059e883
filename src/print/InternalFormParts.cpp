/*
 * Builds the shared parts of the internal forms onto a Page. kColumnDesigns, indexed by
 * SubjectColumn value, gives each column its group, heading and width, and from it AddSubjectTable
 * lays out a Grid whose leftover width goes to the subject column. The SubjectTableLayout it
 * returns carries the grid and its column order, so AddBlockSums can find each block column's left
 * edge and put its sum box under it. A form calls StartInternalPage first, which fixes the table
 * top at kTableTop, then the table, sums, BLL section, notes and signature block; each takes a
 * top, and most return the y below them.
 */
#include "print/InternalFormParts.h"

#include <algorithm>

#include "compute/ResultTexts.h"
#include "print/FormPieces.h"
#include "print/FormStyle.h"
#include "print/SubjectTable.h"

namespace velmora::print {

namespace {

// Rows 1 to kPrintedRows of the student record are printed; the loop in AddSubjectTable asks the
// record for each one by its 1-based number.
constexpr int kPrintedRows = kEditorSubjectRows;  // rows 16 and 17 only count in the sums
// With boldMarkedRow9 set, only this row's semester cells can take the marked style, and only
// those whose semesterMarked flag is set.
constexpr int kMarkedRow = 9;                     // the sport row, marked by Zusatzinfo
// Each sum box is 5.5 mm high and the next one starts 0.5 mm lower, a 6 mm step.
constexpr double kSumRowHeight = 5.5;
// Replaces the Mark column's 11.2 mm whenever markHeading is not empty, both in the fixed-width
// sum and in the column itself, so the subject column loses 1.8 mm.
constexpr double kCaptionedMarkWidth = 13.0;  // the "2x" column with a heading of its own

struct ColumnDesign {
    SubjectColumn column;
    const char* group;  // UTF-8
    const char* heading;
    double width;  // 0: the rest of the text column
};

// The entries stand in the order of SubjectColumn because designOf indexes this array by the
// enum's value, so a column added or moved must change both together.
const ColumnDesign kColumnDesigns[] = {
    {SubjectColumn::Fach, "", "Fach", 0},
    {SubjectColumn::Mark, "", "", 11.2},  // "BesLL" at 9 pt
    {SubjectColumn::Main, "", "", 7},
    {SubjectColumn::S1, "Semester-Bewertungen", "1", 10.5},
    {SubjectColumn::S2, "Semester-Bewertungen", "2", 10.5},
    {SubjectColumn::S3, "Semester-Bewertungen", "3", 10.5},
    {SubjectColumn::S4, "Semester-Bewertungen", "4", 10.5},
    {SubjectColumn::Written, "Prüfungen (1x)", "schr.", 11},
    {SubjectColumn::Oral, "Prüfungen (1x)", "mdl.", 11},
    {SubjectColumn::Block1, "Fach-Block-Summen", "I", 13.5},
    {SubjectColumn::Block2, "Fach-Block-Summen", "II", 13.5},
    {SubjectColumn::Block3, "Fach-Block-Summen", "III", 13.5},
};

// The block columns together are never narrower than their heading "Fach-Block-Summen" at 8 pt.
constexpr double kBlockSumsWidth = 30.5;

bool isBlockColumn(SubjectColumn column)
{
    return column == SubjectColumn::Block1 || column == SubjectColumn::Block2 ||
           column == SubjectColumn::Block3;
}

// Valid for each SubjectColumn value, since kColumnDesigns has one entry per value in the same
// order.
const ColumnDesign& designOf(SubjectColumn column)
{
    return kColumnDesigns[static_cast<int>(column)];
}

// The width of `column` on a form with `columns`: the design's, the block columns widened to
// hold their heading between them, the subject column the rest (0).
double widthOf(SubjectColumn column, const std::vector<SubjectColumn>& columns)
{
    const double width = designOf(column).width;
    if (!isBlockColumn(column))
        return width;
    const auto blocks = std::count_if(columns.begin(), columns.end(), isBlockColumn);
    // Three block columns give 30.5 / 3 ≈ 10.17 mm, so each keeps its 13.5 mm; two give 15.25 mm
    // each and one gives 30.5 mm. The count is at least 1 here because callers pass a column taken
    // from columns.
    return std::max(width, kBlockSumsWidth / static_cast<double>(blocks));
}

// Picks the row's prepared text for column; bold only matters for the semester cells.
GridCell cellOf(const SubjectRowCells& cells, SubjectColumn column, bool bold)
{
    switch (column) {
    case SubjectColumn::Fach:
        return {cells.fach};
    case SubjectColumn::Mark:
        return {cells.mark};
    case SubjectColumn::Main:
        return {cells.main};
    case SubjectColumn::S1:
    case SubjectColumn::S2:
    case SubjectColumn::S3:
    case SubjectColumn::S4: {
        // S1 to S4 follow one another in the enum, so s runs 0 to 3 and indexes the semester
        // arrays.
        const int s = static_cast<int>(column) - static_cast<int>(SubjectColumn::S1);
        const bool marked = bold && cells.semesterMarked[s];
        // The marked flag fills both following members of the cell, which the spec describes as
        // bold italic.
        return {cells.semesters[s], marked, marked};
    }
    case SubjectColumn::Written:
        return {cells.written};
    case SubjectColumn::Oral:
        return {cells.oral};
    case SubjectColumn::Block1:
        return {cells.block1};
    case SubjectColumn::Block2:
        return {cells.block2};
    case SubjectColumn::Block3:
        return {cells.block3};
    }
    // Reached only for a value outside the enum, and gives an empty cell.
    return {};
}

// Position of wanted in columns, or -1 when the form does not show it; AddBlockSums skips a block
// whose column is missing.
int columnIndex(const std::vector<SubjectColumn>& columns, SubjectColumn wanted)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i] == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

// A framed value box.
void valueBox(Page& page, const Rect& box, const QString& value, bool bold = false)
{
    // The text is inset 0.8 mm on each side inside the frame and centred both ways. Its field is
    // "Ergebnis", so a value too long for the box is refused under that name.
    page.frame(box, style::kInnerRule);
    page.text({box.x + 0.8, box.y, box.width - 1.6, box.height}, value,
              style::withStyle(style::kTable, bold, false), HAlign::Centre, VAlign::Middle)
        .field = QStringLiteral("Ergebnis");
}

}  // namespace

// Columns in the order of kColumnDesigns, which is the enum's order.
std::vector<SubjectColumn> AllSubjectColumns()
{
    std::vector<SubjectColumn> columns;
    for (const ColumnDesign& design : kColumnDesigns)
        columns.push_back(design.column);
    return columns;
}

QString InternalJobName(const PrintJob& job)
{
    const StudentRecord& r = job.Druckdatensatz;
    // Gives "titel (Vorname Name)", each part passed through Printed.
    return QStringLiteral("%1 (%2 %3)").arg(Printed(job.texts.titel), Printed(r.Vorname), Printed(r.Name));
}

Document NewInternalDocument(const QString& caption, const PrintJob& job)
{
    Document document;
    document.jobName = InternalJobName(job);
    // The four forms of the admission form differ in their heading (`titel`): it names the
    // preview and the file.
    QString kind = Printed(job.texts.titel).trimmed();
    // A blank titel falls back to the form's caption. Only a non-empty kind gets its first letter
    // upper-cased, so kind[0] is never taken on an empty string.
    if (kind.isEmpty())
        kind = caption;
    if (!kind.isEmpty())
        kind[0] = kind[0].toUpper();
    document.info = DocumentInfoOf(job, kind);
    document.title = kind + QStringLiteral(": ") + document.info.student;
    return document;
}

Page& StartInternalPage(Document& document, const PrintJob& job, double& y)
{
    // The page is appended to document.pages and returned by reference; AddInternalHeading and
    // AddStudentBlock each return the y below them.
    Page& page = document.pages.emplace_back();
    y = AddInternalHeading(page, job, style::kTop);
    y = AddStudentBlock(page, job.Druckdatensatz, job.today, y);
    // The caption sits in a 5 mm box that ends 0.5 mm above kTableTop, bottom-aligned so it rests
    // on the table.
    page.text({style::kLeft, kTableTop - 5.5, style::kWidth, 5.0}, QStringLiteral("erreichte LEISTUNGEN"),
              style::kSection, HAlign::Left, VAlign::Bottom);
    // y is reset to kTableTop whatever height the student block used, so every internal form
    // starts its table at the same height.
    y = kTableTop;
    return page;
}

SubjectTableLayout AddSubjectTable(Page& page, double top, const PrintJob& job,
                                   const SubjectTableSpec& partSpec)
{
    SubjectTableLayout layout;
    layout.columns = partSpec.columns;
    Grid& grid = layout.grid;
    grid.x = style::kLeft;
    grid.y = top;
    grid.font = style::kTable;
    grid.headingFont = style::kTableHeading;
    // First pass sums every fixed width, and Fach adds nothing because its design width is 0. With
    // all twelve columns and no markHeading this gives 11.2 + 7 + 4×10.5 + 2×11 + 3×13.5 = 122.7
    // mm, leaving 174 − 122.7 = 51.3 mm for Fach. With a markHeading, Mark is 13 mm and Fach gets
    // 49.5 mm.
    double fixed = 0;
    for (SubjectColumn column : partSpec.columns)
        fixed += column == SubjectColumn::Mark && !partSpec.markHeading.isEmpty()
                     ? kCaptionedMarkWidth
                     : widthOf(column, partSpec.columns);
    // Second pass builds the grid columns in the spec's order, which is also the order of the
    // cells in each row below.
    for (SubjectColumn column : partSpec.columns) {
        const ColumnDesign& design = designOf(column);
        GridColumn gridColumn;
        gridColumn.group = QString::fromUtf8(design.group);
        gridColumn.heading =
            column == SubjectColumn::Mark ? partSpec.markHeading : QString::fromUtf8(design.heading);
        // Only Fach has design width 0, so only Fach gets the rest of kWidth.
        gridColumn.width = design.width > 0 ? widthOf(column, partSpec.columns) : style::kWidth - fixed;
        if (column == SubjectColumn::Mark && !partSpec.markHeading.isEmpty())
            gridColumn.width = kCaptionedMarkWidth;
        gridColumn.align = column == SubjectColumn::Fach ? HAlign::Left : HAlign::Centre;
        // Tags the subject column with kFieldFach, so an overlong subject name is refused under
        // that name.
        if (column == SubjectColumn::Fach)
            gridColumn.field = kFieldFach;
        grid.columns.push_back(gridColumn);
    }

    std::vector<std::vector<GridCell>> rows;
    for (int n = 1; n <= kPrintedRows; ++n) {
        const SubjectRowCells cells =
            SubjectRowCellsOf(job.Druckdatensatz.row(n), job.alleBewertungenNormal, job.definitions);
        const bool bold = partSpec.boldMarkedRow9 && n == kMarkedRow;
        std::vector<GridCell>& row = rows.emplace_back();
        for (SubjectColumn column : partSpec.columns) {
            const bool byHand = column == SubjectColumn::Written || column == SubjectColumn::Oral;
            // With examsByHand, Written and Oral get empty cells so the examination results can be
            // written in by hand; every other column still fills from the record.
            row.push_back(partSpec.examsByHand && byHand ? GridCell{} : cellOf(cells, column, bold));
        }
    }
    // AddGrid's return becomes bottom, which forms pass as the top of AddBlockSums.
    layout.bottom = AddGrid(page, grid, rows);
    return layout;
}

double AddBlockSums(Page& page, double top, const SubjectTableLayout& table, const PrintJob& job,
                    const SumsSpec& partSpec)
{
    // The sums are computed from the record here, not read back from the table's block cells.
    const SubjectTableSums sums = SumsOf(job.Druckdatensatz, job.definitions);
    // The spec may leave out Block I, while Blocks II and III are always wanted; any block is
    // still skipped when the table lacks its column.
    const struct {
        SubjectColumn column;
        bool wanted;
        const char* caption;
        int value;
    } blocks[] = {
        {SubjectColumn::Block1, partSpec.block1, "Summe Block I", sums.block1},
        {SubjectColumn::Block2, true, "Summe Block II", sums.block2},
        {SubjectColumn::Block3, true, "Summe Block III", sums.block3},
    };
    double y = top + 1.5;
    for (const auto& block : blocks) {
        const int index = columnIndex(table.columns, block.column);
        if (!block.wanted || index < 0)
            continue;
        const double left = table.grid.columnLeft(static_cast<std::size_t>(index));
        // The caption is right-aligned in a 38.5 mm box running from left − 40 to left − 1.5, just
        // before the column.
        page.text({left - 40.0, y, 38.5, kSumRowHeight}, QString::fromUtf8(block.caption), style::kTable,
                  HAlign::Right, VAlign::Middle);
        // The box takes the grid column's width, so the sum sits exactly under its column.
        valueBox(page, {left, y, table.grid.columns[static_cast<std::size_t>(index)].width, kSumRowHeight},
                 QString::number(block.value));
        y += kSumRowHeight + 0.5;
    }

    // Gesamt-Punkte goes at top + 1.5 and Gesamtnote at top + 7. Each is a 30 mm bold caption with
    // a 16 mm bold value box 31 mm from the left margin.
    if (partSpec.totals) {
        const QString total =
            partSpec.parenthesised ? QStringLiteral("(Gesamt-Punkte)") : QStringLiteral("Gesamt-Punkte");
        const QString grade =
            partSpec.parenthesised ? QStringLiteral("(Gesamtnote)") : QStringLiteral("Gesamtnote");
        const double x = style::kLeft;
        page.text({x, top + 1.5, 30.0, kSumRowHeight}, total, style::kBodyBold, HAlign::Left, VAlign::Middle);
        valueBox(page, {x + 31.0, top + 1.5, 16.0, kSumRowHeight}, Printed(job.texts.number(4).view()), true);
        page.text({x, top + 2.0 + kSumRowHeight, 30.0, kSumRowHeight}, grade, style::kBodyBold, HAlign::Left,
                  VAlign::Middle);
        valueBox(page, {x + 31.0, top + 2.0 + kSumRowHeight, 16.0, kSumRowHeight},
                 GradeOrDash(Printed(job.texts.number(5).view())), true);
    }
    // The height is fixed at three sum rows whatever was printed: top + 1.5 + 3 × 6 = top + 19.5,
    // so the parts below keep their place on every form.
    return top + 1.5 + 3 * (kSumRowHeight + 0.5);
}

double AddBllSection(Page& page, double top, const PrintJob& job, bool withCrediting)
{
    // The section always takes 13 mm, drawn or not, so later parts do not move.
    const double bottom = top + 13.0;
    const StudentRecord& r = job.Druckdatensatz;
    if (r.einbringen != 1)
        return bottom;
    page.line(style::kLeft, top + 1.0, style::kRight, top + 1.0, style::kInnerRule);
    page.text({style::kLeft, top + 2.0, style::kWidth, 5.0}, QStringLiteral("Besondere Lernleistung:"),
              style::kSection, HAlign::Left, VAlign::Middle);
    struct Field {
        QString caption;
        QString value;
        double captionWidth;
    };
    std::vector<Field> fields = {
        {QStringLiteral("Bewertung (1x) schriftlich:"), Printed(r.Bewertung_Doku), 40.0},
        {QStringLiteral("mündlich:"), Printed(r.Bewertung_Kollo), 15.0},
        {QStringLiteral("Gesamt:"), Printed(r.Gesamtbewertung), 13.0},
    };
    // Only with withCrediting does a fourth pair show BLLBlockIII.
    if (withCrediting)
        fields.push_back(
            {QStringLiteral("Anrechnung im Block III:"), QString::fromStdString(job.BLLBlockIII), 37.0});
    // Pairs run left to right as caption, 1 mm, a 10 mm box, then 6 mm to the next caption. From
    // kLeft 18 the first box spans 59 to 69 and the next caption starts at 75; with all four pairs
    // the last box spans 175 to 185, inside kRight 192.
    double x = style::kLeft;
    const double y = top + 7.0;
    for (const Field& field : fields) {
        page.text({x, y, field.captionWidth, 5.0}, field.caption, style::kTable, HAlign::Right,
                  VAlign::Middle);
        x += field.captionWidth + 1.0;
        valueBox(page, {x, y, 10.0, 5.0}, field.value);
        x += 16.0;
    }
    return bottom;
}

double AddShortNotes(Page& page, double top, const PrintJob& job, double boxHeight)
{
    const Font italic = style::withStyle(style::kTable, false, true);
    page.text({style::kLeft, top, style::kWidth, 4.5}, QStringLiteral("Kurzhinweise:"),
              style::withStyle(style::kSection, true, true));
    // The boxes start 5 mm below the heading and step boxHeight + 0.5, so with the default 8.5 mm
    // the return is top + 32.
    double y = top + 5.0;
    for (const std::string* text :
         {&job.texts.testergebnis, &job.texts.bedingungen, &job.texts.ergebnisLabel}) {
        page.wrappedText({style::kLeft + 4.0, y, style::kWidth - 4.0, boxHeight}, Printed(*text), italic);
        y += boxHeight + 0.5;
    }
    return y;
}

void AddSignatureBlock(Page& page, double top, const PrintJob& job, const SignatureSpec& partSpec)
{
    // The acknowledgement line needs both flags.
    if (partSpec.acknowledgement && partSpec.visible)
        page.text({style::kLeft, top, style::kWidth, 4.5},
                  QStringLiteral("Ausdruck sachlich richtig / zur Kenntnis genommen"),
                  style::withStyle(style::kBody, false, true));
    // The date caption, the place-and-date text and its dotted 100 mm line are printed even with
    // visible off.
    page.text({style::kLeft, top + 8.0, 20.0, 5.0}, partSpec.dateCaption, style::kBody, HAlign::Left,
              VAlign::Bottom);
    page.text({style::kLeft + 21.0, top + 8.0, 120.0, 5.0}, PlaceAndDateLine(job), style::kBody, HAlign::Left,
              VAlign::Bottom)
        .field = kFieldPlaceAndDate;
    page.line(style::kLeft + 21.0, top + 13.3, style::kLeft + 121.0, top + 13.3, style::kInnerRule,
              LineStyle::Dotted);

    const int count = static_cast<int>(partSpec.signers.size());
    // No signers or visible off ends the block here; the zero check also keeps the width below
    // from dividing by zero.
    if (count == 0 || !partSpec.visible)
        return;
    const double gap = 10.0;
    // Signers share kWidth with 10 mm gaps. Three signers get (174 − 20) / 3 ≈ 51.3 mm each,
    // starting at 18, about 79.3 and about 140.7 mm, 34 mm below top.
    const double width = (style::kWidth - gap * (count - 1)) / count;
    for (int i = 0; i < count; ++i)
        AddSignatureLine(page, style::kLeft + i * (width + gap), top + 34.0, width, partSpec.signers[i]);
}

}  // namespace velmora::print
