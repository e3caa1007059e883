#pragma once

// What the internal Fachhochschulreife printout and the certificate share: the ruled tables
// of the three row lists, the framed number fields, the grade key and the grade in words.

#include <QString>
#include <QStringList>
#include <string_view>

#include "print/FhrRows.h"
#include "print/Page.h"
#include "print/TableGrid.h"

namespace velmora::print {

// Rows of the ruled tables: `count` entries of a list, each as name, (count,) semester n,
// semester n + 1.
std::vector<std::vector<GridCell>> FhrCountedCells(const std::vector<FhrRowEntry>& list, std::size_t count,
                                                   const QString& zeroText);
std::vector<std::vector<GridCell>> FhrPointsCells(const std::vector<FhrRowEntry>& list, std::size_t from,
                                                  std::size_t count);

// "%1. Sem." for the semester columns of the pair starting at `n`.
QString FhrSemesterHeading(int semester);

// Where the two tables of the counted results stand: the counted list at the left, the main
// subjects at the right; the entries each table holds.
inline constexpr double kFhrTableGap = 5.0;
inline constexpr double kFhrRightTableLeft = 117.5;
inline constexpr double kFhrSemesterWidth = 11.0;
inline constexpr std::size_t kFhrCountedEntries = 7;
inline constexpr std::size_t kFhrMainEntries = 2;

// The look of a form's ruled tables: the heading over each semester pair and the heights.
struct FhrTableLook {
    QString ratingHeading;  // "Bewertung (1fach)", "Bewertung (einfach)"
    double groupHeadingHeight = 0.0;
    double headingHeight = 0.0;
    double rowHeight = 0.0;
};

// A ruled table at (x, y): the `leading` columns, then the semesters n and n + 1, each
// `semesterWidth` wide under the rating heading.
Grid FhrGrid(const FhrTableLook& look, double x, double y, std::vector<GridColumn> leading, int n,
             double semesterWidth);

// The headings of the two tables of the counted results and what an empty count prints.
struct FhrResultHeadings {
    QString subject;  // the counted list's first column
    QString count;    // its column of the number of results (wrapped)
    double countWidth = 0.0;
    QString main;  // the main subjects' first column
    QString noCount;
};

// The tables of the counted results side by side from `top`: the counted list at the left,
// the main subjects at the right, both for the semesters n and n + 1.
struct FhrResultBottoms {
    double counted = 0.0;
    double main = 0.0;
};
FhrResultBottoms AddFhrResultTables(Page& page, const FhrTableLook& look, const FhrResultHeadings& headings,
                                    const FhrRowLists& lists, int n, double top);

// A number in a framed box, centred.
void AddNumberBox(Page& page, const Rect& box, const QString& number, const Font& font);

// One line of a block's points at (x, y), `height` high: the caption wrapped in `captionWidth`,
// then the block's roman number and the points in a box, 24 mm together.
void AddFhrPointsLine(Page& page, double x, double y, double captionWidth, double height,
                      const QString& caption, const QString& block, const QString& points);

// How a form sets the overall result: its section heading, the height of the line, the width
// of the caption "Gesamtpunktzahl" and where the average grade starts (from the left margin).
struct FhrTotalsLook {
    QString heading;
    double rowHeight = 0.0;
    double totalCaptionWidth = 0.0;
    double gradeLeft = 0.0;
};

// The heading at `top`, then the total points "I + II" and the average grade in boxes on one
// line. Returns the y below.
double AddFhrTotals(Page& page, const FhrTotalsLook& look, double top, const QString& total,
                    const QString& grade);

// The grade key: the caption, then a ruled table with the rows "Noten" (the six grade words
// and under them `symbols`) and "Punkte" (the points of each grade). Returns the y below.
double AddFhrGradeKey(Page& page, double top, const QString& caption, const QStringList& symbols);
// "+     1     -" .. "+     5     -", "6": at 8 pt they fill a column of the key.
QStringList FhrGradeSymbols();

// The grade as words: the first and third character of `grade` ("2,3" or "2.3") as digit
// words joined by "," ("zwei,drei"). A character that is no digit prints " -- ".
QString FhrGradeInWords(std::string_view grade);

}  // namespace velmora::print
