/*
 * Builds a one-page Document for checking a printer on paper: its reported figures as text,
 * millimetre rulers and black test squares. kFigureLines pairs each label with a pointer to an int
 * member of PrinterFigures, so PrinterFigureLines walks that table and then appends the three
 * optional capabilities. BuildPrinterInfoPage sets the title, info and job name, writes two large
 * heading lines and stacks the figure lines below them. It then draws the rulers from the
 * printable area's top-left corner and adds three squares.
 */
#include "print/PrinterInfoPage.h"

#include "print/FormPieces.h"

namespace velmora::print {

namespace {

// One row of the figures list. The pointer-to-member lets a single loop read every int field of
// PrinterFigures without naming each one.
struct FigureLine {
    const char* label;  // UTF-8
    int PrinterFigures::*value;
    const char* source;  // which of two lines of the same label this is; empty for single lines
};

// The order here is the printed order. Length and width each appear twice, once from the printer
// and once from the page setting, told apart only by their source suffix.
const FigureLine kFigureLines[] = {
    {"QR-Drucker Seite lang [1/10mm]: ", &PrinterFigures::pageLength, "Drucker"},
    {"QR-Drucker Seite lang [1/10mm]: ", &PrinterFigures::settingPageLength, "Seiteneinstellung"},
    {"QR-Drucker Seite breit [1/10mm]: ", &PrinterFigures::pageWidth, "Drucker"},
    {"QR-Drucker Seite breit [1/10mm]: ", &PrinterFigures::settingPageWidth, "Seiteneinstellung"},
    {"QR-Drucker Seitenrand oben [1/10mm]: ", &PrinterFigures::marginTop, ""},
    {"QR-Drucker Seitenrand links [1/10mm]: ", &PrinterFigures::marginLeft, ""},
    {"Drucker PapierSeite lang [Pixel]: ", &PrinterFigures::paperHeightPixels, ""},
    {"Drucker PapierSeite breit [Pixel]: ", &PrinterFigures::paperWidthPixels, ""},
    {"Drucker Druckbreite [mm]: ", &PrinterFigures::printableWidthMm, ""},
    {"Drucker Druckhöhe [mm]: ", &PrinterFigures::printableHeightMm, ""},
    {"Drucker Druckbreite [Pixel]: ", &PrinterFigures::printableWidthPixels, ""},
    {"Drucker Druckhöhe [Pixel]: ", &PrinterFigures::printableHeightPixels, ""},
    {"Drucker Seitenbreite [Pixel]: ", &PrinterFigures::physicalWidthPixels, ""},
    {"Drucker Seitenhöhe [Pixel]: ", &PrinterFigures::physicalHeightPixels, ""},
    {"Drucker Druckdichte horizontal [dpi]: ", &PrinterFigures::dpiX, ""},
    {"Drucker Druckdichte vertikal [dpi]: ", &PrinterFigures::dpiY, ""},
    {"Drucker Druckbereich Seitenrand oben [Pixel]: ", &PrinterFigures::offsetTopPixels, ""},
    {"Drucker Druckbereich Seitenrand links [Pixel]: ", &PrinterFigures::offsetLeftPixels, ""},
    {"Drucker Farben: ", &PrinterFigures::colours, ""},
};

// A present capability prints as its number, for example 4 gives "4"; an absent one prints "--"
// instead of a number.
QString optionalFigure(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QStringLiteral("--");
}

// A tick every millimetre: 1 mm long, 2 mm every 5 mm, 3 mm every 10 mm, 5 mm every 100 mm.
double tickLength(int millimetre)
{
    // The checks run from the largest divisor down, so a multiple of 100 (also a multiple of 10
    // and 5) gets the longest tick: 100 gives 5, 50 gives 3, 25 gives 2 and 7 gives 1.
    if (millimetre % 100 == 0)
        return 5.0;
    if (millimetre % 10 == 0)
        return 3.0;
    if (millimetre % 5 == 0)
        return 2.0;
    return 1.0;
}

void addRulers(Page& page, const PrinterFigures& f)
{
    // Margins are stored in tenths of a millimetre; dividing by 10 gives page millimetres, so a
    // marginLeft of 42 puts the rulers' origin 4.2 mm from the left edge.
    const double left = f.marginLeft / 10.0;
    const double top = f.marginTop / 10.0;
    // When the platform reports no printable size (0 or less), the rulers run the page's own size
    // instead, truncated to whole millimetres.
    const int width = f.printableWidthMm > 0 ? f.printableWidthMm : static_cast<int>(page.width());
    const int height = f.printableHeightMm > 0 ? f.printableHeightMm : static_cast<int>(page.height());
    // Both loops include their end value, so a width of 190 draws 191 ticks, from 0 to 190 mm.
    for (int mm = 0; mm <= width; ++mm)
        page.line(left + mm, top, left + mm, top + tickLength(mm), 0.1);
    for (int mm = 0; mm <= height; ++mm)
        page.line(left, top + mm, left + tickLength(mm), top + mm, 0.1);
}

// A 5 mm square outlined with a 0.2 line and filled black.
void addTestMark(Page& page, double x, double y)
{
    RectItem& mark = page.frame({x, y, 5.0, 5.0}, 0.2);
    mark.filled = true;
    mark.fill = kBlack;
}

}  // namespace

QStringList PrinterFigureLines(const PrinterFigures& figures)
{
    QStringList lines;
    for (const FigureLine& line : kFigureLines) {
        QString text = QString::fromUtf8(line.label) + QString::number(figures.*line.value);
        // Only lines with a non-empty source get it appended after two blanks, e.g. "QR-Drucker
        // Seite lang [1/10mm]: 2970  (Drucker)".
        if (*line.source)
            text += QStringLiteral("  (%1)").arg(QString::fromUtf8(line.source));
        lines << text;
    }
    // These three come last and bypass the table because they are optionals, not int members.
    lines << QStringLiteral("Drucker Pinsel: ") + optionalFigure(figures.brushes);
    lines << QStringLiteral("Drucker Stifte: ") + optionalFigure(figures.pens);
    lines << QStringLiteral("Drucker Markierer: ") + optionalFigure(figures.markers);
    return lines;
}

Document BuildPrinterInfoPage(const PrinterFigures& figures, const SchoolValues& school)
{
    Document document;
    document.title = kPrinterInfoTitle;
    document.info = DocumentInfoOf(school, kPrinterInfoTitle);
    document.jobName = kPrinterInfoTitle;
    Page& page = document.pages.emplace_back();

    const Font large{FontRole::Sans, 30.0};
    const Font medium{FontRole::Sans, 20.0};
    const Font lines{FontRole::Serif, 10.0};
    const QString sans = FontFamily(FontRole::Sans);
    page.wrappedText(
        {20, 16, 175, 26},
        QStringLiteral("Seite 1   Drucker-Listennr.: %1 (%2 %3)").arg(figures.listIndex).arg(sans).arg(30),
        large);
    page.wrappedText({20, 44, 175, 20},
                     QStringLiteral("Drucker-Bezeichnung: %1 (%2 %3)").arg(figures.name, sans).arg(20),
                     medium);
    // Figure lines start 68 mm down and step 4.8 mm, a little more than their 4.6 mm boxes; the 22
    // lines place the last one at 68 + 21 × 4.8 = 168.8 mm.
    double y = 68;
    for (const QString& line : PrinterFigureLines(figures)) {
        page.text({20, y, 170, 4.6}, line, lines);
        y += 4.8;
    }

    addRulers(page, figures);
    // The first mark sits 8 mm inside the printable corner where the rulers start; the other two
    // are at fixed page positions, the last ending at 200 by 290 mm.
    addTestMark(page, figures.marginLeft / 10.0 + 8.0, figures.marginTop / 10.0 + 8.0);
    addTestMark(page, 150.0, 150.0);
    addTestMark(page, 195.0, 285.0);
    return document;
}

}  // namespace velmora::print
