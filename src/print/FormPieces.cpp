/*
 * Provides the text helpers and page pieces that the printouts share. These are record texts
 * converted by toQString, the footer, the place-and-date line, certificate dates with four-digit
 * years, document info, and the student line with its block, the internal heading and signature
 * lines. The Add functions draw at a top the caller gives, and those that return a double give the
 * y below, so forms chain them. The footer and the place-and-date line are cut with left(), so
 * they never exceed kFooterLength or kPlaceAndDateLength characters.
 */
#include "print/FormPieces.h"

#include <QRegularExpression>

#include "print/FormStyle.h"
#include "storage/QtText.h"

namespace velmora::print {

namespace {

const QString kProgramAndCredit = QStringLiteral("Velmora " VELMORA_VERSION " (Velmora-Projekt)");

}  // namespace

QString Printed(std::string_view windows1252)
{
    return toQString(windows1252);
}

QString FooterText(const QString& schulkurzname)
{
    // A blank short name returns the credit alone and uncut; otherwise the joined text is cut to
    // 78 characters, which may shorten the short name.
    if (schulkurzname.trimmed().isEmpty())
        return kProgramAndCredit;
    return (kProgramAndCredit + QStringLiteral(" / ") + schulkurzname).left(kFooterLength);
}

void AddFooter(Page& page, const SchoolValues& school)
{
    // The 150 mm box ends one left-margin width from the page's right edge, and its text is
    // right-aligned.
    const double right = page.width() - style::kLeft;
    page.text({right - 150.0, style::kFooterTop, 150.0, 4.0}, FooterText(school.Schulkurzname),
              style::kFooter, HAlign::Right)
        .field = kFieldKurzname;
}

namespace {

QString dateOfLine(const PrintJob& job, DateChoice choice)
{
    // Today's date is used only when the choice is left to the options and aktuellesTagesdatum is
    // exactly 1; StoredDate always takes Zeugnisdatum as stored.
    return choice == DateChoice::AsOptionsSay && job.options.aktuellesTagesdatum == 1
               ? job.today.toString(QStringLiteral("dd.MM.yyyy"))
               : Printed(job.options.Zeugnisdatum);
}

QString placeAndDate(const PrintJob& job, const QString& date)
{
    // The place is cut to 42 before the date is added, so a long place cannot push out a
    // dd.MM.yyyy date: 42 + 2 + 10 = 54 stays under the cut at 62.
    return (job.school.Schulort.left(kPlaceLength) + QStringLiteral(", ") + date).left(kPlaceAndDateLength);
}

}  // namespace

QString PlaceAndDateLine(const PrintJob& job, DateChoice choice)
{
    return placeAndDate(job, dateOfLine(job, choice));
}

QString CertificatePlaceAndDateLine(const PrintJob& job, DateChoice choice)
{
    // The date is chosen first, and then any two-digit years in it are widened.
    return placeAndDate(job, CertificateDate(dateOfLine(job, choice), job.today));
}

QString CertificateDate(const QString& stored, const QDate& today)
{
    // Day and month of one or two digits, a two-digit year not followed by a further digit.
    static const QRegularExpression kShortYear(
        QStringLiteral("(?<![0-9])([0-9]{1,2}\\.[0-9]{1,2}\\.)([0-9]{2})(?![0-9])"));
    // Only the last two digits of the year are compared, and an invalid `today` falls back to the
    // system date.
    const int currentYear = (today.isValid() ? today : QDate::currentDate()).year() % 100;
    QString text = stored;
    QRegularExpressionMatch match = kShortYear.match(text);
    while (match.hasMatch()) {
        const int year = match.captured(2).toInt();
        // With currentYear at 24, a yy of 24 gets "20" and a yy of 25 gets "19".
        const QString century = year <= currentYear ? QStringLiteral("20") : QStringLiteral("19");
        // Inserting the century shifts the rest of the text by two, so the next search starts past
        // the inserted digits. The look-behind and look-ahead keep the pattern from matching
        // inside a year that already has four digits.
        text.insert(match.capturedStart(2), century);
        match = kShortYear.match(text, match.capturedEnd(2) + century.size());
    }
    return text;
}

DocumentInfo DocumentInfoOf(const SchoolValues& school, const QString& kind)
{
    // A Zeugnisname of blanks counts as none, and the chosen name is trimmed.
    const QString author = school.Zeugnisname.trimmed().isEmpty() ? school.Schulname : school.Zeugnisname;
    return {kind, {}, {}, author.trimmed()};
}

DocumentInfo DocumentInfoOf(const PrintJob& job, const QString& kind)
{
    const StudentRecord& r = job.Druckdatensatz;
    DocumentInfo info = DocumentInfoOf(job.school, kind);
    // Each part is trimmed and then the whole again, so an empty first name leaves no leading
    // blank.
    info.student = (Printed(r.Vorname).trimmed() + QLatin1Char(' ') + Printed(r.Name).trimmed()).trimmed();
    info.klasse = Printed(r.Klasse).trimmed();
    return info;
}

QString StudentLine(const StudentRecord& r, const QDate& today)
{
    return QStringList{Printed(r.Name), Printed(r.Vorname), CertificateDate(r.Geburtsdatum, today),
                       Printed(r.Geburtsort), Printed(r.Klasse)}
        .join(QStringLiteral(", "));
}

QString GradeOrDash(const QString& grade)
{
    const QString trimmed = grade.trimmed();
    // Only the trimmed text is tested, and a real grade is returned with its blanks.
    return trimmed.isEmpty() || trimmed == QStringLiteral("0,0") ? QStringLiteral("–") : grade;
}

double AddInternalHeading(Page& page, const PrintJob& job, double top)
{
    page.text({style::kLeft, top, style::kWidth, 7.0}, job.school.Schulname, style::kSchoolHeading,
              HAlign::Centre)
        .field = kFieldSchulname;
    // The title names the student: a name too long for it is refused as the name.
    page.text({style::kLeft, top + 7.5, style::kWidth, 7.0}, Printed(job.texts.titel), style::kTitle,
              HAlign::Centre)
        .field = kFieldFullName;
    // That is a 7 mm school line, a 7 mm title from top + 7.5, and 1.5 mm below it.
    return top + 16.0;
}

double AddStudentBlock(Page& page, const StudentRecord& record, const QDate& today, double top)
{
    page.text({style::kLeft, top, style::kWidth, 3.5}, kStudentLineCaption, style::kCaption);
    // Geburtsort alone may take 80 characters: the line wraps to a second line when needed.
    page.wrappedText({style::kLeft, top + 3.8, style::kWidth, 9.0}, StudentLine(record, today),
                     style::kBodyBold)
        .field = kStudentLineCaption;
    // That is a 3.5 mm caption, a text box from 3.8 to 12.8, and 0.7 mm of space below.
    return top + 13.5;
}

void AddSignatureLine(Page& page, double x, double y, double width, const QString& caption)
{
    page.line(x, y, x + width, y, style::kSignatureRule);
    page.text({x, y + 0.8, width, 3.5}, caption, style::kCaption, HAlign::Centre);
}

double AddCaptionedText(Page& page, double top, const QString& caption, const QString& text,
                        double textHeight, const Font& captionFont, const Font& textFont)
{
    page.text({style::kLeft, top, style::kWidth, 4.5}, caption, captionFont);
    page.wrappedText({style::kLeft, top + 4.8, style::kWidth, textHeight}, text, textFont);
    // The caption line takes 4.8 mm, so the text box starts there and the result lies textHeight
    // below it.
    return top + 4.8 + textHeight;
}

}  // namespace velmora::print
