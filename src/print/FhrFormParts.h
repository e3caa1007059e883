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

// A number in a framed box, centred.
void AddNumberBox(Page& page, const Rect& box, const QString& number, const Font& font);

// The grade key: the caption, then a ruled table with the rows "Noten" (the six grade words
// and under them `symbols`) and "Punkte" (the points of each grade). Returns the y below.
double AddFhrGradeKey(Page& page, double top, const QString& caption, const QStringList& symbols);
// "+     1     -" .. "+     5     -", "6" (the internal printout) and the certificate's wider
// "+       1       -" ..
QStringList FhrGradeSymbols(int blanks);

// The grade as words: the first and third character of `grade` ("2,3" or "2.3") as digit
// words joined by "," ("zwei,drei"). A character that is no digit prints " -- ".
QString FhrGradeInWords(std::string_view grade);

}  // namespace velmora::print
