#include "print/FormPieces.h"

#include "print/FormStyle.h"
#include "storage/QtText.h"

namespace velmora::print {

namespace {

const QString kProgramAndCredit = QStringLiteral("Orvak V.4.x. (Velmora-Projekt)");

}  // namespace

QString Printed(std::string_view windows1252)
{
    return toQString(windows1252);
}

QString FooterText(const QString& schulkurzname)
{
    return (kProgramAndCredit + QStringLiteral(" / ") + schulkurzname).left(kFooterLength);
}

void AddFooter(Page& page, const SchoolValues& school)
{
    const double right = page.width() - style::kLeft;
    page.text({right - 150.0, style::kFooterTop, 150.0, 4.0}, FooterText(school.Schulkurzname),
              style::kFooter, HAlign::Right);
}

QString PlaceAndDateLine(const PrintJob& job, DateChoice choice)
{
    const QString date = choice == DateChoice::AsOptionsSay && job.options.aktuellesTagesdatum == 1
                             ? job.today.toString(QStringLiteral("dd.MM.yyyy"))
                             : Printed(job.options.Zeugnisdatum);
    return (job.school.Schulort.left(kPlaceLength) + QStringLiteral(", ") + date).left(kPlaceAndDateLength);
}

QString StudentLine(const StudentRecord& r)
{
    return QStringList{Printed(r.Name), Printed(r.Vorname), Printed(r.Geburtsdatum), Printed(r.Geburtsort),
                       Printed(r.Klasse)}
        .join(QStringLiteral(", "));
}

double AddInternalHeading(Page& page, const PrintJob& job, double top)
{
    page.text({style::kLeft, top, style::kWidth, 7.0}, job.school.Schulname, style::kSchoolHeading,
              HAlign::Centre);
    page.text({style::kLeft, top + 7.5, style::kWidth, 7.0}, Printed(job.texts.titel), style::kTitle,
              HAlign::Centre);
    return top + 16.0;
}

double AddStudentBlock(Page& page, const StudentRecord& record, double top)
{
    page.text({style::kLeft, top, style::kWidth, 3.5}, kStudentLineCaption, style::kCaption);
    // Geburtsort alone may take 80 characters: the line wraps to a second line when needed.
    page.wrappedText({style::kLeft, top + 3.8, style::kWidth, 9.0}, StudentLine(record), style::kBodyBold);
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
    return top + 4.8 + textHeight;
}

}  // namespace velmora::print
