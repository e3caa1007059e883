#pragma once

// The Abitur certificate ("Abitur-Zeugnis"): four A4 portrait pages, or two A3 landscape sheets
// that hold them side by side for folding (sheet 1: page 4 left, page 1 right; sheet 2: page 2
// left, page 3 right). Both come from the same four page functions. The job carries the
// subject and examination tables the command built and the coat of arms.

#include <QString>

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

inline constexpr int kAbiturzeugnisPages = 4;
inline constexpr int kAbiturzeugnisSheets = 2;

// Page 1..4 as an A4 page without margin shift.
Page AbiturzeugnisSeite(const PrintJob& job, int page);
Page AbiturzeugnisTitelseite(const PrintJob& job);     // page 1
Page AbiturzeugnisQualifikation(const PrintJob& job);  // page 2
Page AbiturzeugnisPruefung(const PrintJob& job);       // page 3
Page AbiturzeugnisBescheinigung(const PrintJob& job);  // page 4

// One A4 page with its margin shift (RandA4SeiteN), as its own print job
// (name line + " (SeiteN)").
Document BuildAbiturzeugnisA4Seite(const PrintJob& job, int page);
// "Abschlusszeugnis A4": pages 1 to 4, each with its shift.
Document BuildAbiturzeugnisA4(const PrintJob& job);
// One A3 sheet (1: pages 4 and 1, 2: pages 2 and 3) with its shift (RandA3SeiteN).
Document BuildAbiturzeugnisA3Blatt(const PrintJob& job, int sheet);
// "Abschlusszeugnis A3": sheets 1 and 2.
Document BuildAbiturzeugnisA3(const PrintJob& job);

// Whether the remarks of page 4 hold in their box at 7 pt, counted by characters: each line of
// the text takes one printed line per 120 characters begun, and the box holds 20 lines of 7 pt.
// The count errs on the side of too long; a text it passes is printed at 7 pt or more.
bool AbiturzeugnisRemarksFit(const StudentRecord& record);

// What the certificate attests beside the Abitur: "das " and the Abschlussart of the language
// rows that hold one, joined with ", " and, before the last, " und das " ("Großes Latinum"
// reads "Große Latinum" here); "   - - -" for none.
QString NachweisText(const StudentRecord& record);

}  // namespace velmora::print
