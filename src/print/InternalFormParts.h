#pragma once

// The parts the internal printouts share, top to bottom: heading and student, the subject
// table with the columns a member shows, the block sums, the BLL section, the text boxes and
// the signature block. Each member (one file each) puts its parts on the page at fixed
// heights, so the forms line up with one another.

#include <QStringList>
#include <vector>

#include "print/Page.h"
#include "print/PrintJob.h"
#include "print/TableGrid.h"

namespace velmora::print {

enum class SubjectColumn { Fach, Mark, Main, S1, S2, S3, S4, Written, Oral, Block1, Block2, Block3 };

struct SubjectTableSpec {
    std::vector<SubjectColumn> columns;
    QString markHeading;          // heading of the "2x" column ("doppelt" on the exam choice)
    bool boldMarkedRow9 = false;  // row 9's semesters bold italic where Zusatzinfo is 1
    bool examsByHand = false;     // the examination columns stay empty for marking by hand
};

// Every column, as the overview and the admission form show them.
std::vector<SubjectColumn> AllSubjectColumns();

// A new A4 page with Schulname, titel, the student and "erreichte LEISTUNGEN"; returns the
// page and sets `y` below it.
Page& StartInternalPage(Document& document, const PrintJob& job, double& y);

// Rows 1..15 of the subject table; returns where its columns are (for the sums below it).
struct SubjectTableLayout {
    Grid grid;
    std::vector<SubjectColumn> columns;
    double bottom = 0;
};
SubjectTableLayout AddSubjectTable(Page& page, double top, const PrintJob& job,
                                   const SubjectTableSpec& partSpec);

struct SumsSpec {
    bool block1 = true;
    bool totals = true;          // "Gesamt-Punkte" and "Gesamtnote"
    bool parenthesised = false;  // the totals captioned "(Gesamt-Punkte)" and "(Gesamtnote)"
};
// "Summe Block I/II/III" under their columns of `table` (those the table has), the totals at
// the left. Returns the y below.
double AddBlockSums(Page& page, double top, const SubjectTableLayout& table, const PrintJob& job,
                    const SumsSpec& partSpec);

// "Besondere Lernleistung:" with the ratings, only when the BLL is included (`einbringen` 1);
// the space stays empty otherwise. Returns the y below the space.
double AddBllSection(Page& page, double top, const PrintJob& job, bool withCrediting);

// "Kurzhinweise:" (bold italic) and three italic text boxes: testergebnis, bedingungen,
// ergebnisLabel, each `boxHeight` high. Returns the y below.
double AddShortNotes(Page& page, double top, const PrintJob& job, double boxHeight = 8.5);

// "Ausdruck sachlich richtig / zur Kenntnis genommen", the place-and-date line after
// `dateCaption` and a signature line for each caption, side by side. With `visible` off only
// the place-and-date line is printed.
struct SignatureSpec {
    QString dateCaption = QStringLiteral("Ort, Datum:");
    QStringList signers;
    bool acknowledgement = true;  // the line "Ausdruck sachlich richtig / zur Kenntnis genommen"
    bool visible = true;          // the acknowledgement and the signature lines
};
void AddSignatureBlock(Page& page, double top, const PrintJob& job, const SignatureSpec& partSpec);

// The name of the job: titel and the student ("Zulassung zur Prüfung (Anna Muster)").
QString InternalJobName(const PrintJob& job);
// An empty document of the form `caption` named for the job.
Document NewInternalDocument(const QString& caption, const PrintJob& job);

// Fixed heights of the parts, in mm from the top of the page.
inline constexpr double kTableTop = 50.0;
inline constexpr double kSignatureTop = 226.0;

}  // namespace velmora::print
