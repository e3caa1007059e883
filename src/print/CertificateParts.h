#pragma once

// Pieces the certificates share: their text column, the name block at the top of the inner
// pages, the coat of arms, the page frame, the field rows of the subject table and the grade
// scale.

#include <QString>
#include <span>

#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print::certificate {

// The text column of a certificate page (A4 portrait; the A3 sheets hold two such pages).
inline constexpr double kLeft = 22.0;
inline constexpr double kRight = 188.0;
inline constexpr double kWidth = kRight - kLeft;
inline constexpr double kCentre = 105.0;

inline constexpr Font kLabel{FontRole::Sans, 9.0, false, false};
inline constexpr Font kValue{FontRole::Sans, 10.0, true, false};
inline constexpr Font kBody{FontRole::Sans, 10.0, false, false};
inline constexpr Font kBodyBold{FontRole::Sans, 10.0, true, false};
inline constexpr Font kSmall{FontRole::Sans, 8.0, false, false};
inline constexpr Font kCaption{FontRole::Sans, 8.0, false, false};
inline constexpr Font kSection{FontRole::Sans, 11.0, true, false};
inline constexpr Font kCell{FontRole::Sans, 9.5, false, false};
inline constexpr Font kCellHeading{FontRole::Sans, 8.0, true, false};
inline constexpr Font kFieldHeading{FontRole::Sans, 8.0, false, true};

inline constexpr double kWappenWidth = 29.6;
inline constexpr double kWappenHeight = 32.8;

// "   - - -": what an empty entry prints.
inline const QString kNothing = QStringLiteral("   - - -");

// The legal bases of the Abitur certificate ("Dem Zeugnis liegen zugrunde:"), UTF-8.
std::span<const char* const> AbiturLegalBases();

// The block sums of the Abitur certificate's calculation: what each counts and its range.
struct BlockSum {
    const char* explanation;  // UTF-8
    int minimum;
    int maximum;
};
std::span<const BlockSum> AbiturBlockSums();

// Vorname + " " + Name, cut at 61 characters.
QString NameLine(const StudentRecord& record);

// "Vorname Name:", "Geburtstag:" and "Geburtsort:" with their values; returns the y below.
double AddNameBlock(Page& page, const PrintJob& job, double top);

// The student on a title page: the name line with "(Vorname Name)" below, "geb. am" ... "in"
// ... and "wohnhaft in" ...; returns the y below.
double AddStudentParticulars(Page& page, const PrintJob& job, double top);

// The certificate remarks as printed: `Bemerkungen` with its line breaks, or "   - - -" when
// they hold at most one character.
QString CertificateRemarks(const StudentRecord& record);

// A section heading ("I.  Leistungen ..."); returns the y below it.
double AddSection(Page& page, double top, const QString& heading);

// The coat of arms centred at `top`: the school's picture when "Wappen drucken" is on and the job
// has one; otherwise nothing.
void AddWappen(Page& page, const PrintJob& job, double top);

// The page frame of the title pages (`BlattRahmen`).
void AddPageFrame(Page& page);

// "Für die Umsetzung der Noten in Punkte gilt:" with the rows "Noten" and "Punkte"; returns
// the y below.
double AddGradeScale(Page& page, double top);

// The subject table of the qualification phase: 25 certificate rows with the field headings
// above their first rows. `semesterCell(row, semester)` gives the text of a placed row's
// semester cell; `emptyCell` stands in every cell of an empty row. Returns the y below.
struct SubjectRowsSpec {
    QString (*semesterCell)(const SubjectSlot& slot, int semester);
    QString emptyCell;
    double rowHeight = 5.5;  // millimetres per row (and per field heading)
};
double AddCertificateSubjectTable(Page& page, double top, const PrintJob& job,
                                  const SubjectRowsSpec& partSpec);

// The notes under the subject table: the parentheses note (when asked) and the "*" note.
double AddSubjectTableNotes(Page& page, double top, bool parenthesesNote);

// A signature line with its caption lines centred below.
void AddCertificateSignature(Page& page, double x, double y, double width, const QStringList& caption);

}  // namespace velmora::print::certificate
