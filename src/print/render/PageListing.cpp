/*
 * Writes the page model as text: a heading per page, then one line per item in the order the page
 * holds them. std::visit picks the itemLine overload for each item's variant type. Text lines ask
 * the renderer's FitTextOnPaper for the size the text is drawn at on paper. Every coordinate goes
 * through mm, so changes smaller than half a tenth of a millimetre leave the listing unchanged.
 */
#include "print/render/PageListing.h"

#include <QStringList>
#include <cmath>

#include "print/render/PageRenderer.h"

namespace velmora::print {

namespace {

// The value is rounded to a tenth before formatting, so 12.345 is written "12.3" and -0.04 first
// becomes -0.0, which compares equal to 0.0.
QString mm(double value)
{
    // A tenth of a millimetre; "-0.0" is written "0.0".
    const double tenths = std::round(value * 10.0) / 10.0;
    return QString::number(tenths == 0.0 ? 0.0 : tenths, 'f', 1);
}

QString box(const Rect& r)
{
    return QStringList{mm(r.x), mm(r.y), mm(r.width), mm(r.height)}.join(QLatin1Char(' '));
}

QString fontText(const Font& font, double drawnSize)
{
    // The table is indexed by the enum's value, so its order has to follow FontRole's declaration;
    // the same holds for the alignment tables in itemLine.
    static const char* const kRoles[] = {"Sans", "Serif", "Mono"};
    QString text = QString::fromLatin1(kRoles[static_cast<int>(font.role)]) + QLatin1Char(' ') +
                   QString::number(drawnSize, 'g', 3);
    if (drawnSize < font.size)
        text += QStringLiteral(" (%1)").arg(QString::number(font.size, 'g', 4));
    if (font.bold)
        text += QStringLiteral(" bold");
    if (font.italic)
        text += QStringLiteral(" italic");
    return text;
}

QString styleText(LineStyle style)
{
    return style == LineStyle::Dotted ? QStringLiteral("dotted") : QStringLiteral("solid");
}

QString colourText(std::uint32_t rgb)
{
    // The colour is padded with zeros to six hexadecimal digits, so 0xff is written "#0000ff".
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

QString itemLine(const TextItem& item)
{
    static const char* const kHAligns[] = {"left", "centre", "right"};
    static const char* const kVAligns[] = {"top", "middle", "bottom"};
    QString layout = QString::fromLatin1(kHAligns[static_cast<int>(item.halign)]) + QLatin1Char(' ') +
                     QString::fromLatin1(kVAligns[static_cast<int>(item.valign)]);
    if (item.wrap)
        layout += QStringLiteral(" wrap");
    if (item.ruled)
        layout += QStringLiteral(" ruled");
    // Black text leaves out its colour, so most lines carry no colour field.
    if (item.colour != kBlack)
        layout += QLatin1Char(' ') + colourText(item.colour);
    QString text = item.text;
    // Line breaks are escaped so that each item stays on exactly one line of the listing.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("text %1 | %2 | %3 | %4")
        .arg(box(item.box), fontText(item.font, FitTextOnPaper(item).size), layout, text);
}

QString itemLine(const LineItem& item)
{
    return QStringLiteral("line %1 %2 %3 %4 | %5 %6")
        .arg(mm(item.x1), mm(item.y1), mm(item.x2), mm(item.y2), QString::number(item.width, 'f', 2),
             styleText(item.style));
}

QString itemLine(const RectItem& item)
{
    QString text = QStringLiteral("rect %1 | %2 %3")
                       .arg(box(item.box), QString::number(item.width, 'f', 2), styleText(item.style));
    if (item.filled)
        text += QStringLiteral(" fill ") + colourText(item.fill);
    return text;
}

QString itemLine(const PictureItem& item)
{
    // Only the byte count of the picture data is listed, not its content.
    return QStringLiteral("picture %1 | %2 bytes").arg(box(item.box)).arg(item.image.size());
}

QString pageHeading(const Page& page, int number)
{
    return QStringLiteral("== page %1: %2, shift %3 %4")
        .arg(number)
        .arg(page.format == PageFormat::A4Portrait ? QStringLiteral("A4 portrait")
                                                   : QStringLiteral("A3 landscape"))
        .arg(mm(page.shift.left), mm(page.shift.top));
}

}  // namespace

QString PageListing(const Document& document, int& pageNumber)
{
    QString listing;
    for (const Page& page : document.pages) {
        // pageNumber is incremented before it is used, so a counter starting at 0 numbers the
        // first page 1. It keeps counting across calls.
        listing += pageHeading(page, ++pageNumber) + QLatin1Char('\n');
        for (const Item& item : page.items)
            listing +=
                std::visit([](const auto& value) { return itemLine(value); }, item) + QLatin1Char('\n');
    }
    return listing;
}

QString PageListing(const std::vector<Document>& documents)
{
    QString listing;
    // One counter is shared by every document's listing, so pages are numbered continuously
    // through all the documents.
    int pageNumber = 0;
    for (const Document& document : documents)
        listing += PageListing(document, pageNumber);
    return listing;
}

}  // namespace velmora::print
