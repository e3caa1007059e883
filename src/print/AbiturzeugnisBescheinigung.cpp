// Page 4 of the Abitur certificate: the foreign languages, what the certificate attests beside
// the Abitur, the remarks, the award and the signatures.

#include <algorithm>

#include "print/Abiturzeugnis.h"
#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

using namespace certificate;

namespace {

constexpr int kPrintedLanguages = 4;

double addLanguages(Page& page, double top, const StudentRecord& record)
{
    double y = AddSection(page, top, QStringLiteral("IV.  Fremdsprachen"));
    constexpr double kCaptionWidth = 32.0;
    constexpr double kYearLeft = kRight - 50.0;
    page.text({kYearLeft, y, 50.0, 4.0}, QStringLiteral("Jahrgangsstufe"), kCellHeading, HAlign::Centre);
    y += 4.5;
    for (int row = 1; row <= kPrintedLanguages; ++row) {
        const ForeignLanguageRow& language = record.Fremdsprachen[row - 1];
        // Rows 1 to 3 get the captions "1. Fremdsprache" to "3. Fremdsprache". Row 4 has an empty
        // caption but still prints its language and years.
        const QString caption =
            row < kPrintedLanguages ? QStringLiteral("%1. Fremdsprache").arg(row) : QString();
        page.text({kLeft, y, kCaptionWidth, 6.0}, caption, kBody, HAlign::Left, VAlign::Bottom);
        // The language name spans from the end of the caption to 2 mm short of the year columns,
        // the same span as the dotted rule below it.
        page.text({kLeft + kCaptionWidth, y, kYearLeft - kLeft - kCaptionWidth - 2.0, 6.0},
                  Printed(language.Fremdsprache), kValue, HAlign::Left, VAlign::Bottom)
            .field = QStringLiteral("Fremdsprache");
        page.line(kLeft + kCaptionWidth, y + 6.3, kYearLeft - 2.0, y + 6.3, 0.15, LineStyle::Dotted);
        page.text({kYearLeft, y, 8.0, 6.0}, QStringLiteral("von"), kLabel, HAlign::Left, VAlign::Bottom);
        page.text({kYearLeft + 8.0, y, 15.0, 6.0}, Printed(language.vonJahrgang), kValue, HAlign::Centre,
                  VAlign::Bottom);
        page.text({kYearLeft + 26.0, y, 8.0, 6.0}, QStringLiteral("bis"), kLabel, HAlign::Left,
                  VAlign::Bottom);
        page.text({kYearLeft + 34.0, y, 15.0, 6.0}, Printed(language.bisJahrgang), kValue, HAlign::Centre,
                  VAlign::Bottom);
        y += 7.5;
    }
    return y;
}

double addAttestation(Page& page, double top, const StudentRecord& record)
{
    page.text({kLeft, top, kWidth, 5.5}, QStringLiteral("Dieses Zeugnis schließt den Nachweis über"), kBody);
    // The box is 12 mm narrower than the line, so the wrapped text keeps clear of the "ein.*" set
    // at the right edge of its first line.
    page.wrappedText({kLeft, top + 6.0, kWidth - 12.0, 11.0}, NachweisText(record), kValue, HAlign::Centre);
    page.text({kRight - 12.0, top + 6.0, 12.0, 5.5}, QStringLiteral("ein.*"), kBody, HAlign::Right);
    page.wrappedText({kLeft, top + 18.0, kWidth, 7.0},
                     QStringLiteral("* Lateinkenntnisse / Griechischkenntnisse (Latinum, Großes Latinum, "
                                    "Graecum) nach den Vereinbarungen der Kultusministerkonferenz"),
                     kCaption);
    // The block height is fixed at 26 mm whatever the wrapped texts take, so the blocks below
    // never move.
    return top + 26.0;
}

constexpr double kRemarksHeight = 58.0;  // up to 1000 characters at 8 pt

double addRemarks(Page& page, double top, const StudentRecord& record)
{
    double y = AddSection(page, top, QStringLiteral("V.  Bemerkungen"));
    // The box height is kRemarksHeight, which AbiturzeugnisRemarksFit also uses; changing it
    // changes both the printed box and the fit test.
    constexpr double kBoxHeight = kRemarksHeight;
    page.wrappedText({kLeft, y, kWidth, kBoxHeight}, CertificateRemarks(record), kSmall).field =
        kFieldBemerkungen;
    return y + kBoxHeight + 2.0;
}

double addAward(Page& page, double top, const StudentRecord& record)
{
    page.text({kLeft, top, 40.0, 7.0}, QStringLiteral("VI.  Frau / Herr"), kSection, HAlign::Left,
              VAlign::Bottom);
    page.text({kLeft + 40.0, top, kWidth - 40.0, 7.0}, NameLine(record), kValue, HAlign::Left, VAlign::Bottom)
        .field = kFieldFullName;
    page.line(kLeft + 40.0, top + 7.3, kRight, top + 7.3, 0.15, LineStyle::Dotted);
    page.wrappedText(
        {kLeft, top + 10.0, kWidth, 10.0},
        QStringLiteral("hat die Abiturprüfung bestanden und damit die Berechtigung zum Studium an "
                       "einer Hochschule in der Bundesrepublik Deutschland erworben."),
        kBody);
    return top + 21.0;
}

// From the place-and-date line to the signature lines: room for the seal.
constexpr double kSealRoom = 41.0;

void addSignatures(Page& page, double top, const PrintJob& job)
{
    page.text({kLeft, top, 90.0, 5.5}, CertificatePlaceAndDateLine(job, DateChoice::StoredDate), kValue,
              HAlign::Left, VAlign::Bottom)
        .field = kFieldPlaceAndDate;
    AddCertificateSignature(page, kLeft, top + 6.0, 80.0, {QStringLiteral("Ort, Datum")});
    // The signature lines lie kSealRoom below the "Ort, Datum" line, and the gap between them is
    // left for the seal.
    const double signTop = top + 6.0 + kSealRoom;
    AddCertificateSignature(
        page, kLeft, signTop, 62.0,
        {QStringLiteral("Vorsitzende / Vorsitzender "), QStringLiteral("der Prüfungskommission")});
    // The 5 mm caption box is centred at signTop - kSealRoom / 2, halfway between the "Ort, Datum"
    // line and the signature lines.
    page.text({kCentre - 17.0, signTop - kSealRoom / 2.0 - 2.5, 34.0, 5.0}, QStringLiteral("Landessiegel"),
              kCaption, HAlign::Centre, VAlign::Middle);
    AddCertificateSignature(page, kRight - 62.0, signTop, 62.0,
                            {QStringLiteral("Schulleiterin / Schulleiter")});
}

}  // namespace

bool AbiturzeugnisRemarksFit(const StudentRecord& record)
{
    constexpr qsizetype kCharactersPerLine = 120;             // fewer than the box takes at 7 pt
    constexpr double kLineHeight = 7.0 * 1.15 * 25.4 / 72.0;  // 7 pt with its line spacing, in mm
    // kLineHeight comes to 7 × 1.15 × 25.4 / 72 ≈ 2.84 mm, so 58 / 2.84 ≈ 20.4, which truncates to
    // the 20 lines of the box.
    const int lines = static_cast<int>(kRemarksHeight / kLineHeight);
    int needed = 0;
    // Each text line counts the number of 120-character lines it begins, at least one: an empty
    // line counts 1, and a line of 250 characters counts 3.
    for (const QString& line : CertificateRemarks(record).split(QLatin1Char('\n')))
        needed += static_cast<int>(
            std::max<qsizetype>(1, (line.size() + kCharactersPerLine - 1) / kCharactersPerLine));
    return needed <= lines;
}

QString NachweisText(const StudentRecord& record)
{
    QStringList kinds;
    for (const ForeignLanguageRow& language : record.Fremdsprachen) {
        QString kind = Printed(language.Abschlussart);
        // Rows without an Abschlussart, or holding the placeholder kNothing, are left out of the
        // list.
        if (kind.isEmpty() || kind == kNothing)
            continue;
        if (kind == QStringLiteral("Großes Latinum"))
            kind = QStringLiteral("Große Latinum");
        kinds << kind;
    }
    if (kinds.isEmpty())
        return kNothing;
    QString text = kinds.front();
    for (qsizetype i = 1; i < kinds.size(); ++i)
        text += (i + 1 == kinds.size() ? QStringLiteral(" und das ") : QStringLiteral(", ")) + kinds[i];
    return QStringLiteral("das ") + text;
}

Page AbiturzeugnisBescheinigung(const PrintJob& job)
{
    Page page;
    const StudentRecord& record = job.Druckdatensatz;
    // Each block starts at the previous block's returned bottom plus a small gap, so a longer
    // block above pushes the rest down.
    double y = AddNameBlock(page, job, 16.0);
    y = addLanguages(page, y + 5.0, record);
    y = addAttestation(page, y + 4.0, record);
    y = addRemarks(page, y + 2.0, record);
    y = addAward(page, y + 2.0, record);
    constexpr double kSignatureBlockTop = 213.0;  // the signatures sit low on the page
    // The signatures start at 213 mm, or lower only when the award ends below 207 mm.
    addSignatures(page, std::max(y + 6.0, kSignatureBlockTop), job);
    AddFooter(page, job.school);
    return page;
}

}  // namespace velmora::print
