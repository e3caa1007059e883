/*
 * Paints the page model with a QPainter whose coordinates are scaled to hundredths of a
 * millimetre, so every device draws the same geometry. Text items go through FitText, which
 * measures with the font metrics of the painter's device and shrinks the size in 6 % steps down to
 * kSmallestTextSize. FitTextOnPaper runs the same fit against a fixed 600 dpi image, so listings
 * and the pre-print check in CharactersThatFit agree with the PDF output. RenderPage draws the
 * items in page order, so later items paint over earlier ones.
 */
#include "print/render/PageRenderer.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "print/render/PictureDecoder.h"

namespace velmora::print {

namespace {

// The painter works in hundredths of a millimetre: fine enough that fonts are measured at
// sizes where hinting plays no part, so a text fits the same way on every device.
constexpr double kUnitsPerMm = 100.0;
// kSlack is 5 units, that is 0.05 mm.
constexpr double kMmPerInch = 25.4;
// Rounding slack when a measured text is compared with its box.
constexpr double kSlack = 5.0;  // units

QRectF units(const Rect& box)
{
    return {box.x * kUnitsPerMm, box.y * kUnitsPerMm, box.width * kUnitsPerMm, box.height * kUnitsPerMm};
}

QColor colour(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Builds the QFont for a text at a given size, measured against `device`.
QFont fontFor(const Font& font, double size, const QPaintDevice* device)
{
    QFont result(FontFamily(font.role));
    // A point is 2540/72 units; QFont converts points with the device's resolution.
    result.setPointSizeF(size * kMmPerInch * kUnitsPerMm / device->logicalDpiY());
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // Without hinting, glyph advances do not snap to the device's pixel grid, so the measured
    // widths scale the same on every resolution.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleHint(font.role == FontRole::Mono    ? QFont::TypeWriter
                        : font.role == FontRole::Serif ? QFont::Serif
                                                       : QFont::SansSerif);
    return result;
}

// Measurement and drawing use the same flags, so a wrapped text breaks at the same words in both.
int alignmentFlags(const TextItem& item)
{
    int flags = 0;
    switch (item.halign) {
    case HAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case HAlign::Centre:
        flags |= Qt::AlignHCenter;
        break;
    case HAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    switch (item.valign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Middle:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    if (item.wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// Tells whether a text set in `font` fits its box, allowing kSlack of rounding in each direction.
bool fitsBox(const TextItem& item, const QFont& font, const QPaintDevice* device)
{
    const QRectF box = units(item.box);
    const QFontMetricsF metrics(font, device);
    // A single line without wrapping is compared by its advance width and the font's height alone.
    if (!item.wrap && !item.text.contains(QLatin1Char('\n')))
        return metrics.horizontalAdvance(item.text) <= box.width() + kSlack &&
               metrics.height() <= box.height() + kSlack;
    // A height of 1e7 units (100 m) leaves the measurement in effect unbounded in height, so the
    // returned rect shows the full height the wrapped lines need.
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, box.width(), 1e7), alignmentFlags(item), item.text);
    return needed.width() <= box.width() + kSlack && needed.height() <= box.height() + kSlack;
}

QPen penFor(double widthMm, LineStyle style)
{
    QPen pen(Qt::black, widthMm * kUnitsPerMm, style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine,
             Qt::FlatCap, Qt::MiterJoin);
    return pen;
}

// The dotted lines of a ruled text: below each line it takes, just under the descenders.
void paintRules(QPainter& painter, const TextItem& item, const QFont& font)
{
    constexpr double kRuleWidth = 0.15;  // mm
    constexpr double kRuleGap = 0.3;     // mm below the descenders
    const QRectF box = units(item.box);
    const QFontMetricsF metrics(font, painter.device());
    // An empty text still gets one rule, so a blank ruled field shows a line to write on.
    int lines = 1;
    if (!item.text.isEmpty()) {
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, box.width(), 1e7), alignmentFlags(item), item.text);
        // The line count is the measured height divided by the line spacing, rounded: 3.02
        // spacings gives 3 rules.
        lines = std::max(1, static_cast<int>(std::lround(needed.height() / metrics.lineSpacing())));
    }
    painter.setPen(penFor(kRuleWidth, LineStyle::Dotted));
    for (int line = 0; line < lines; ++line) {
        // Each rule lies one font height below its line's top plus 0.3 mm, that is 30 units.
        const double y = box.top() + line * metrics.lineSpacing() + metrics.height() + kRuleGap * kUnitsPerMm;
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

void paintText(QPainter& painter, const TextItem& item)
{
    // An empty text that is not ruled draws nothing; an empty ruled text goes on so that its rules
    // are drawn.
    if (item.text.isEmpty() && !item.ruled)
        return;
    // The text is drawn with the fitted font even when fit.fits is false, so an overflowing text
    // is set at the smallest size.
    const TextFit fit = FitText(item, painter.device());
    painter.setFont(fit.font);
    painter.setPen(colour(item.colour));
    painter.drawText(units(item.box), alignmentFlags(item), item.text);
    if (item.ruled)
        paintRules(painter, item, fit.font);
}

void paintLine(QPainter& painter, const LineItem& line)
{
    painter.setPen(penFor(line.width, line.style));
    painter.drawLine(QPointF(line.x1 * kUnitsPerMm, line.y1 * kUnitsPerMm),
                     QPointF(line.x2 * kUnitsPerMm, line.y2 * kUnitsPerMm));
}

void paintRect(QPainter& painter, const RectItem& rect)
{
    // A width of 0 gives no outline, so a filled rect with width 0 paints only its fill.
    painter.setPen(rect.width > 0 ? penFor(rect.width, rect.style) : QPen(Qt::NoPen));
    painter.setBrush(rect.filled ? QBrush(colour(rect.fill)) : QBrush(Qt::NoBrush));
    painter.drawRect(units(rect.box));
    // The brush is cleared afterwards, so the painter is not left holding this rect's fill.
    painter.setBrush(Qt::NoBrush);
}

void paintPicture(QPainter& painter, const PictureItem& picture)
{
    const QImage image = DecodePicture(picture.image).image;
    // A picture whose data does not decode into an image is skipped without drawing anything.
    if (!image.isNull())
        painter.drawImage(units(picture.box), image);
}

}  // namespace

// Starts at the layout's size and multiplies it by 0.94 until the text fits or the size reaches
// kSmallestTextSize. From 10 the steps are 9.4, 8.836, 8.306 and then 8 (7.807 is raised to the
// minimum), after which the loop stops even if the text still does not fit.
TextFit FitText(const TextItem& item, const QPaintDevice* device)
{
    TextFit fit;
    fit.size = item.font.size;
    fit.font = fontFor(item.font, fit.size, device);
    // An empty text counts as fitting without being measured.
    fit.fits = item.text.isEmpty() || fitsBox(item, fit.font, device);
    while (!fit.fits && fit.size > kSmallestTextSize) {
        fit.size = std::max(kSmallestTextSize, fit.size * 0.94);
        fit.font = fontFor(item.font, fit.size, device);
        fit.fits = fitsBox(item, fit.font, device);
    }
    return fit;
}

TextFit FitTextOnPaper(const TextItem& item)
{
    // The resolution of the PDF files (print/render/PdfExport.cpp); only the ratio to the
    // painter's units matters, so printers and previews set a text the same way.
    static const QImage paper = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 600 / 25.4 × 1000 = 23622.05, stored as 23622 dots per metre. This is the image's
        // resolution, which the font metrics read.
        const int dotsPerMetre = static_cast<int>(std::lround(600.0 / kMmPerInch * 1000.0));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return FitText(item, &paper);
}

// Finds the longest prefix that fits by bisection. This relies on every shorter prefix of a
// fitting text also fitting.
int CharactersThatFit(const TextItem& item)
{
    const auto fitsWith = [&item](qsizetype length) {
        TextItem shorter = item;
        shorter.text = item.text.left(length);
        return FitTextOnPaper(shorter).fits;
    };
    // A text that fits whole, the empty text included, returns its full length without searching.
    if (fitsWith(item.text.size()))
        return static_cast<int>(item.text.size());
    qsizetype fitting = 0;  // fits
    qsizetype failing = item.text.size();
    // Invariant: a prefix of length `fitting` fits and one of length `failing` does not. For 10
    // characters where 6 fit, the probes are 5 (fits), 7 (fails) and 6 (fits), giving 6.
    while (failing - fitting > 1) {
        const qsizetype middle = (fitting + failing) / 2;
        (fitsWith(middle) ? fitting : failing) = middle;
    }
    return static_cast<int>(fitting);
}

// Fits against the given device, not against the fixed paper resolution.
std::vector<const TextItem*> OverflowingTexts(const Page& page, const QPaintDevice* device)
{
    std::vector<const TextItem*> result;
    for (const TextItem* item : page.texts()) {
        if (!FitText(*item, device).fits)
            result.push_back(item);
    }
    return result;
}

void RenderPage(QPainter& painter, const Page& page)
{
    const QPaintDevice* device = painter.device();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // One unit becomes dpi / 2540 device pixels: 0.236 at 600 dpi.
    painter.scale(device->logicalDpiX() / kMmPerInch / kUnitsPerMm,
                  device->logicalDpiY() / kMmPerInch / kUnitsPerMm);
    // The shift is applied after scaling, so it is converted to units like every other coordinate.
    painter.translate(page.shift.left * kUnitsPerMm, page.shift.top * kUnitsPerMm);
    for (const Item& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item))
            paintText(painter, *text);
        else if (const auto* line = std::get_if<LineItem>(&item))
            paintLine(painter, *line);
        else if (const auto* rect = std::get_if<RectItem>(&item))
            paintRect(painter, *rect);
        else if (const auto* picture = std::get_if<PictureItem>(&item))
            paintPicture(painter, *picture);
    }
    painter.restore();
}

QImage RenderPageImage(const Page& page, double dotsPerInch)
{
    const double pixelsPerMm = dotsPerInch / kMmPerInch;
    // An A4 page at 150 dpi comes out 1240 × 1754 pixels (210 × 5.906 and 297 × 5.906, rounded).
    QImage image(static_cast<int>(std::lround(page.width() * pixelsPerMm)),
                 static_cast<int>(std::lround(page.height() * pixelsPerMm)), QImage::Format_RGB32);
    // The image's resolution is set to `dotsPerInch`, so that RenderPage's scale and the font
    // measurements, both read from the device, match the pixel size chosen above.
    const int dotsPerMetre = static_cast<int>(std::lround(pixelsPerMm * 1000.0));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The image's pixels start uninitialised, so it is filled white before any item is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderPage(painter, page);
    return image;
}

}  // namespace velmora::print
