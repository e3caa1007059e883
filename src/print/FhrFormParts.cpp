/*
 * Builds the ruled pieces that the Fachhochschulreife printouts put on a Page: row cells from the
 * FhrRows lists, a grid ending in a semester pair, the side-by-side result tables, framed number
 * boxes with their captions, the totals line and the grade key. Each Add function draws at a y the
 * caller gives, and those that return a value return the y below what they drew, so a caller
 * chains them down the page. The cell builders pad with absent entries through FhrEntryAt, so a
 * table prints the same number of rows whatever the record holds.
 */
#include "print/FhrFormParts.h"

#include "data/Conversions.h"
#include "print/FormPieces.h"
#include "print/FormStyle.h"

namespace velmora::print {

namespace {

// The grade words and kGradePoints must keep the same length and column order: the column width
// and the vertical rules come from kGradeWords.size(), while the points row loops over
// kGradePoints.size().
const QStringList kGradeWords = {QStringLiteral("sehr gut"),     QStringLiteral("gut"),
                                 QStringLiteral("befriedigend"), QStringLiteral("ausreichend"),
                                 QStringLiteral("mangelhaft"),   QStringLiteral("ungenügend")};
const QStringList kGradePoints = {QStringLiteral("15    14    13"), QStringLiteral("12    11    10"),
                                  QStringLiteral("09    08    07"), QStringLiteral("06    05    04"),
                                  QStringLiteral("03    02    01"), QStringLiteral("00")};

// Width of the left label column that holds "Noten" and "Punkte"; the six grade columns share what
// remains of style::kWidth.
constexpr double kKeyLabelWidth = 20.0;
constexpr Font kKeyFont{FontRole::Sans, 8.0, false, false};
constexpr Font kKeyFigures{FontRole::Mono, 8.0, false, false};

// Returns the digit's value, or -1 when the index lies past the end or the character is not 0-9.
// For "2,3" index 0 gives 2 and index 2 gives 3; for an empty view both give -1.
int digitOf(std::string_view text, std::size_t index)
{
    if (index >= text.size() || text[index] < '0' || text[index] > '9')
        return -1;
    return text[index] - '0';
}

}  // namespace

// Always yields exactly `count` rows: entries past the end of `list` come back from FhrEntryAt as
// placeholders, and entries beyond `count` are not printed. Each row has four cells, matching the
// subject, count and two semester columns that AddFhrResultTables builds.
std::vector<std::vector<GridCell>> FhrCountedCells(const std::vector<FhrRowEntry>& list, std::size_t count,
                                                   const QString& zeroText)
{
    std::vector<std::vector<GridCell>> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const FhrRowEntry entry = FhrEntryAt(list, i);
        rows.push_back({{entry.name}, {FhrCountText(entry, zeroText)}, {entry.first}, {entry.second}});
    }
    return rows;
}

// Works like FhrCountedCells without the count column and starts at `from`, so one list can be
// split over several grids: the rows from..from+count-1, with placeholders past the end.
std::vector<std::vector<GridCell>> FhrPointsCells(const std::vector<FhrRowEntry>& list, std::size_t from,
                                                  std::size_t count)
{
    std::vector<std::vector<GridCell>> rows;
    for (std::size_t i = from; i < from + count; ++i) {
        const FhrRowEntry entry = FhrEntryAt(list, i);
        rows.push_back({{entry.name}, {entry.first}, {entry.second}});
    }
    return rows;
}

QString FhrSemesterHeading(int semester)
{
    return QStringLiteral("%1. Sem.").arg(semester);
}

// The caller's columns come first, then one column each for semesters n and n + 1. Both carry
// look.ratingHeading in the first slot, which the leading columns leave empty, so the pair sits
// under that heading in the group-heading row.
Grid FhrGrid(const FhrTableLook& look, double x, double y, std::vector<GridColumn> leading, int n,
             double semesterWidth)
{
    Grid grid;
    grid.x = x;
    grid.y = y;
    grid.columns = std::move(leading);
    for (const int semester : {n, n + 1})
        grid.columns.push_back(
            {look.ratingHeading, FhrSemesterHeading(semester), semesterWidth, HAlign::Centre});
    grid.groupHeadingHeight = look.groupHeadingHeight;
    grid.headingHeight = look.headingHeight;
    grid.rowHeight = look.rowHeight;
    grid.font = style::kTable;
    grid.headingFont = style::kTableHeading;
    return grid;
}

FhrResultBottoms AddFhrResultTables(Page& page, const FhrTableLook& look, const FhrResultHeadings& headings,
                                    const FhrRowLists& lists, int n, double top)
{
    // The counted table runs from the left margin to kFhrTableGap short of the right table. Its
    // subject column takes what the count column and the two 11 mm semester columns leave: with a
    // count width of 20 that is leftWidth - 42.
    const double leftWidth = kFhrRightTableLeft - kFhrTableGap - style::kLeft;
    // wrapHeading lets the long count heading break inside its narrow column.
    GridColumn count{{}, headings.count, headings.countWidth, HAlign::Centre};
    count.wrapHeading = true;
    const Grid counted = FhrGrid(look, style::kLeft, top,
                                 {{{},
                                   headings.subject,
                                   leftWidth - headings.countWidth - 2 * kFhrSemesterWidth,
                                   HAlign::Left,
                                   false,
                                   kFieldFach},
                                  count},
                                 n, kFhrSemesterWidth);
    FhrResultBottoms bottoms;
    // Exactly kFhrCountedEntries rows; a zero count and an absent entry print headings.noCount.
    bottoms.counted =
        AddGrid(page, counted, FhrCountedCells(lists.counted, kFhrCountedEntries, headings.noCount));

    // The main table runs from kFhrRightTableLeft to the right margin, and its subject column
    // takes all but the two semester columns.
    const double rightWidth = style::kRight - kFhrRightTableLeft;
    const Grid main =
        FhrGrid(look, kFhrRightTableLeft, top,
                {{{}, headings.main, rightWidth - 2 * kFhrSemesterWidth, HAlign::Left, false, kFieldFach}}, n,
                kFhrSemesterWidth);
    bottoms.main = AddGrid(page, main, FhrPointsCells(lists.main, 0, kFhrMainEntries));
    // Both bottoms are returned because the tables differ in rows (7 against 2), and the caller
    // sets a points line under each.
    return bottoms;
}

void AddNumberBox(Page& page, const Rect& box, const QString& number, const Font& font)
{
    page.frame(box, style::kOuterRule);
    page.text(box, number, font, HAlign::Centre, VAlign::Middle);
}

void AddFhrPointsLine(Page& page, double x, double y, double captionWidth, double height,
                      const QString& caption, const QString& block, const QString& points)
{
    // The caption wraps within captionWidth. The roman number takes the next 8 mm and the boxed
    // points the 16 mm after that, so a caller that passes its table width minus 24 ends the box
    // at the table's right edge.
    page.wrappedText({x, y, captionWidth, height}, caption, style::kTable);
    page.text({x + captionWidth, y, 8.0, height}, block, style::kBodyBold, HAlign::Centre, VAlign::Middle);
    AddNumberBox(page, {x + captionWidth + 8.0, y, 16.0, height}, points, style::kBodyBold);
}

double AddFhrTotals(Page& page, const FhrTotalsLook& look, double top, const QString& total,
                    const QString& grade)
{
    // The heading takes 5 mm, and the result line starts 1 mm below it.
    page.text({style::kLeft, top, style::kWidth, 5.0}, look.heading, style::kSection);
    const double y = top + 6.0;
    const double height = look.rowHeight;
    // From left to right: the caption over totalCaptionWidth, "I + II" in 14 mm, then the total's
    // 20 mm box. The grade caption starts at gradeLeft from the margin, however long the total
    // part is. With the internal printout's values of 36 and 84, the total box spans 50..70 mm
    // from the margin and the grade box 118..138.
    const double sumLeft = style::kLeft + look.totalCaptionWidth;
    page.text({style::kLeft, y, look.totalCaptionWidth, height}, QStringLiteral("Gesamtpunktzahl"),
              style::kBody, HAlign::Left, VAlign::Middle);
    page.text({sumLeft, y, 14.0, height}, QStringLiteral("I + II"), style::kBodyBold, HAlign::Centre,
              VAlign::Middle);
    AddNumberBox(page, {sumLeft + 14.0, y, 20.0, height}, total, style::kBodyBold);
    const double gradeLeft = style::kLeft + look.gradeLeft;
    page.text({gradeLeft, y, 34.0, height}, QStringLiteral("Durchschnittsnote"), style::kBody, HAlign::Left,
              VAlign::Middle);
    AddNumberBox(page, {gradeLeft + 34.0, y, 20.0, height}, grade, style::kBodyBold);
    // Leaves 4 mm under the line: with a row height of 8, the result is top + 18.
    return y + height + 4.0;
}

double AddFhrGradeKey(Page& page, double top, const QString& caption, const QStringList& symbols)
{
    page.text({style::kLeft, top, style::kWidth, 4.5}, caption, style::kBody);
    const double tableTop = top + 5.0;
    // Six equal grade columns follow the label column.
    const double columnWidth = (style::kWidth - kKeyLabelWidth) / static_cast<double>(kGradeWords.size());
    const double rowHeight = 8.0;
    const auto columnLeft = [&](qsizetype column) {
        return style::kLeft + kKeyLabelWidth + columnWidth * static_cast<double>(column);
    };

    page.text({style::kLeft + 1.0, tableTop, kKeyLabelWidth - 2.0, rowHeight}, QStringLiteral("Noten"),
              style::withStyle(kKeyFont, true, false), HAlign::Left, VAlign::Middle);
    for (qsizetype i = 0; i < kGradeWords.size(); ++i) {
        // The grade words fill the upper half of the 8 mm "Noten" row, inset 0.5 mm from the
        // rules.
        const Rect cell{columnLeft(i) + 0.5, tableTop + 0.3, columnWidth - 1.0, rowHeight / 2.0};
        page.text(cell, kGradeWords[i], kKeyFont, HAlign::Centre, VAlign::Middle);
    }
    // Bounded by both lists: with fewer symbols, the last columns' lower halves stay empty, and
    // extra symbols are dropped.
    for (qsizetype i = 0; i < kGradeWords.size() && i < symbols.size(); ++i) {
        const Rect cell{columnLeft(i) + 0.5, tableTop + rowHeight / 2.0, columnWidth - 1.0,
                        rowHeight / 2.0 - 0.3};
        page.text(cell, symbols[i], kKeyFigures, HAlign::Centre, VAlign::Middle);
    }
    // The "Punkte" row is rowHeight / 2 + 1 = 5 mm high, so the table ends 13 mm below tableTop
    // and 18 mm below `top`.
    const double pointsTop = tableTop + rowHeight;
    page.text({style::kLeft + 1.0, pointsTop, kKeyLabelWidth - 2.0, rowHeight / 2.0 + 1.0},
              QStringLiteral("Punkte"), style::withStyle(kKeyFont, true, false), HAlign::Left,
              VAlign::Middle);
    for (qsizetype i = 0; i < kGradePoints.size(); ++i) {
        const Rect cell{columnLeft(i) + 0.5, pointsTop, columnWidth - 1.0, rowHeight / 2.0 + 1.0};
        page.text(cell, kGradePoints[i], kKeyFigures, HAlign::Centre, VAlign::Middle);
    }

    const double bottom = pointsTop + rowHeight / 2.0 + 1.0;
    page.frame({style::kLeft, tableTop, style::kWidth, bottom - tableTop}, style::kOuterRule);
    page.line(style::kLeft, pointsTop, style::kRight, pointsTop, style::kInnerRule);
    // One rule stands at each grade column's left edge; the first one splits off the label column,
    // and the outer frame closes the right side.
    for (qsizetype i = 0; i < kGradeWords.size(); ++i)
        page.line(columnLeft(i), tableTop, columnLeft(i), bottom, style::kInnerRule);
    return bottom;
}

QStringList FhrGradeSymbols()
{
    // Five blanks on each side of the grade spread "+", the grade and "-" across the column in the
    // fixed-pitch key font; grade 6 gets neither plus nor minus.
    const QString gap(5, QLatin1Char(' '));
    QStringList symbols;
    for (int grade = 1; grade <= 5; ++grade)
        symbols << QStringLiteral("+") + gap + QString::number(grade) + gap + QStringLiteral("-");
    symbols << QStringLiteral("6");
    return symbols;
}

QString FhrGradeInWords(std::string_view grade)
{
    // Reads the characters at index 0 and 2 as digits, whatever stands at index 1. A missing or
    // non-digit character reaches DigitWord as -1.
    return Printed(DigitWord(digitOf(grade, 0)) + "," + DigitWord(digitOf(grade, 2)));
}

}  // namespace velmora::print
