// The page sets of the Abitur certificate: the A4 pages one by one or together, and the A3
// sheets that put two of the same pages side by side.

#include "print/Abiturzeugnis.h"

#include "print/CertificateParts.h"
#include "print/FormPieces.h"

namespace velmora::print {

namespace {

PageShift shiftOf(MarginShift shift)
{
    return {shift.links / 10.0, shift.oben / 10.0};  // tenths of a millimetre in the options
}

// Copies the items of an A4 page onto an A3 sheet, `dx` millimetres to the right.
void placeOnSheet(Page& sheet, const Page& page, double dx)
{
    for (Item item : page.items) {
        std::visit(
            [dx](auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, LineItem>) {
                    value.x1 += dx;
                    value.x2 += dx;
                } else {
                    value.box.x += dx;
                }
            },
            item);
        sheet.items.push_back(std::move(item));
    }
}

// The pages of each A3 sheet, left and right.
constexpr int kSheetPages[kAbiturzeugnisSheets][2] = {{4, 1}, {2, 3}};

Page sheet(const PrintJob& job, int number)
{
    Page sheet;
    sheet.format = PageFormat::A3Landscape;
    sheet.shift = shiftOf(A3MarginShift(job.options, number));
    const double half = PageWidth(PageFormat::A4Portrait);
    placeOnSheet(sheet, AbiturzeugnisSeite(job, kSheetPages[number - 1][0]), 0.0);
    placeOnSheet(sheet, AbiturzeugnisSeite(job, kSheetPages[number - 1][1]), half);
    return sheet;
}

Page a4Page(const PrintJob& job, int number)
{
    Page page = AbiturzeugnisSeite(job, number);
    page.shift = shiftOf(A4MarginShift(job.options, number));
    return page;
}

QString jobName(const PrintJob& job, int page)
{
    return certificate::NameLine(job.Druckdatensatz) + QStringLiteral(" (Seite%1)").arg(page);
}

const QString kCaption = QStringLiteral("Abitur-Zeugnis");

}  // namespace

Page AbiturzeugnisSeite(const PrintJob& job, int page)
{
    switch (page) {
    case 1:
        return AbiturzeugnisTitelseite(job);
    case 2:
        return AbiturzeugnisQualifikation(job);
    case 3:
        return AbiturzeugnisPruefung(job);
    default:
        return AbiturzeugnisBescheinigung(job);
    }
}

Document BuildAbiturzeugnisA4Seite(const PrintJob& job, int page)
{
    return {kCaption + QStringLiteral(" S.%1").arg(page),
            jobName(job, page),
            {a4Page(job, page)},
            false,
            DocumentInfoOf(job, kCaption)};
}

Document BuildAbiturzeugnisA4(const PrintJob& job)
{
    Document document{
        QStringLiteral("Abschlusszeugnis A4"), jobName(job, 1), {}, false, DocumentInfoOf(job, kCaption)};
    for (int page = 1; page <= kAbiturzeugnisPages; ++page)
        document.pages.push_back(a4Page(job, page));
    return document;
}

Document BuildAbiturzeugnisA3Blatt(const PrintJob& job, int number)
{
    return {kCaption + QStringLiteral(" (A3) S.%1").arg(number),
            jobName(job, number),
            {sheet(job, number)},
            false,
            DocumentInfoOf(job, kCaption)};
}

Document BuildAbiturzeugnisA3(const PrintJob& job)
{
    return {QStringLiteral("Abschlusszeugnis A3"),
            jobName(job, 1),
            {sheet(job, 1), sheet(job, 2)},
            false,
            DocumentInfoOf(job, kCaption)};
}

}  // namespace velmora::print
