#pragma once

// Pieces every form shares: the footer, the heading of the internal printouts, the student
// line, the place-and-date line and signature lines.

#include <QDate>
#include <QString>

#include "data/StudentRecord.h"
#include "data/Text.h"
#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

// The names under which a stored value too long for its box is refused (TextItem::field).
inline const QString kFieldFullName = QStringLiteral("Vorname und Name");
inline const QString kFieldGeburtsort = QStringLiteral("Geburtsort");
inline const QString kFieldAnschrift = QStringLiteral("Anschrift");
inline const QString kFieldThema = QStringLiteral("Fach und Thema der Besonderen Lernleistung");
inline const QString kFieldBemerkungen = QStringLiteral("Zeugnisbemerkungen");
inline const QString kFieldFach = QStringLiteral("Fachname");
inline const QString kFieldZeugnisname = QStringLiteral("Zeugnisname der Schule");
inline const QString kFieldSchulname = QStringLiteral("Name der Schule (Reserve)");
inline const QString kFieldNamenszusatz = QStringLiteral("Namenszusatz der Schule");
inline const QString kFieldPlaceAndDate = QStringLiteral("Schulort und Zeugnisdatum");
inline const QString kFieldKurzname = QStringLiteral("Kurzname der Schule");

// A record text as printed.
QString Printed(std::string_view windows1252);
template <std::size_t N> QString Printed(const Text<N>& text)
{
    return Printed(text.view());
}

// "Velmora" and its version with the maker credit, " / " and the school's short name; at most 78
// characters. Without a short name the credit stands alone.
QString FooterText(const QString& schulkurzname);
inline constexpr int kFooterLength = 78;
// The footer at the bottom right of an A4 portrait page, italic, small fixed-pitch type.
void AddFooter(Page& page, const SchoolValues& school);

// Schulort, ", " and the date: today's date (dd.MM.yyyy) when "aktuelles Tagesdatum" is on,
// else the stored Zeugnisdatum. The place is cut at 42 characters, the line at 62. The
// Abitur certificate always prints the stored date (`DateChoice::StoredDate`).
enum class DateChoice { AsOptionsSay, StoredDate };
QString PlaceAndDateLine(const PrintJob& job, DateChoice choice = DateChoice::AsOptionsSay);
// The same line on a certificate, its date with a four-digit year (`CertificateDate`).
QString CertificatePlaceAndDateLine(const PrintJob& job, DateChoice choice = DateChoice::AsOptionsSay);
inline constexpr int kPlaceLength = 42;
inline constexpr int kPlaceAndDateLength = 62;

// A certificate is read for decades: every date "d.m.yy" in `stored` gets a four-digit year,
// 20yy when yy is not above the two digits of `today`'s year, else 19yy. Dates stored with
// four digits and other texts print as they are.
QString CertificateDate(const QString& stored, const QDate& today);
template <std::size_t N> QString CertificateDate(const Text<N>& stored, const QDate& today)
{
    return CertificateDate(Printed(stored), today);
}

// The DocumentInfo of a printout named `kind` about no student, by `school`: the school's
// certificate name as the author, or the name of its internal printouts when it has none.
DocumentInfo DocumentInfoOf(const SchoolValues& school, const QString& kind);
// The DocumentInfo of a printout named `kind` for the student and school of `job`.
DocumentInfo DocumentInfoOf(const PrintJob& job, const QString& kind);

// `Name`, `Vorname`, `Geburtsdatum` (with a four-digit year, see CertificateDate), `Geburtsort`
// and `Klasse` joined with ", ".
QString StudentLine(const StudentRecord& record, const QDate& today);
inline const QString kStudentLineCaption = QStringLiteral("Name, Vorname, Geburtstag, Geburtsort, Klasse");

// Schulname and titel, centred and bold; returns the y below them.
double AddInternalHeading(Page& page, const PrintJob& job, double top);

// The caption above and the student line below it, in a box two lines high; returns the y
// below.
double AddStudentBlock(Page& page, const StudentRecord& record, const QDate& today, double top);

// A grade as printed: "–" where there is none ("0,0" or nothing: the student is not admitted).
QString GradeOrDash(const QString& grade);

// A line to sign on, with its caption centred below.
void AddSignatureLine(Page& page, double x, double y, double width, const QString& caption);

// A text box under a caption: the caption on its own line (left, bold), the text wrapped in
// the box below it. Returns the y below the box.
double AddCaptionedText(Page& page, double top, const QString& caption, const QString& text,
                        double textHeight, const Font& captionFont, const Font& textFont);

}  // namespace velmora::print
