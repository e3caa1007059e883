/*
 * Reads a paged paint device's page layout in millimetres and turns it into the integer figures of
 * the printer information page. Lengths are given in tenths of a millimetre, printable sizes in
 * whole millimetres, and pixel counts at the device's logical resolution. The paper comes from the
 * layout's full rect. The printable area is the paper less the device's minimum margins.
 */
#include "print/render/DeviceFigures.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cmath>

namespace velmora::print {

namespace {

// std::lround rounds halves away from zero, so 2969.5 becomes 2970 and -0.5 becomes -1.
int rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

PrinterFigures DeviceFigures(const QPagedPaintDevice& device)
{
    PrinterFigures f;
    QPageLayout layout = device.pageLayout();
    // The units are switched before any rect or margin is read, so fullRect and minimumMargins
    // below come out in millimetres whatever units the device's layout used.
    layout.setUnits(QPageLayout::Millimeter);
    const QRectF paper = layout.fullRect();
    const QSizeF setting = layout.pageSize().size(QPageSize::Millimeter);
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    // What the device cannot print on: its own minimum margins.
    const QMarginsF unprintable = layout.minimumMargins();
    const QRectF printable = paper.marginsRemoved(unprintable);

    // Tenths of a millimetre: an A4 portrait sheet 297 mm tall gives 2970.
    f.pageLength = rounded(paper.height() * 10);
    f.pageWidth = rounded(paper.width() * 10);
    // QPageSize gives its size in portrait, so the sides are swapped for landscape. An A3
    // landscape setting of 297 × 420 gives a length of 2970 and a width of 4200, matching the
    // paper.
    f.settingPageLength = rounded((landscape ? setting.width() : setting.height()) * 10);
    f.settingPageWidth = rounded((landscape ? setting.height() : setting.width()) * 10);
    f.marginTop = rounded(unprintable.top() * 10);
    f.marginLeft = rounded(unprintable.left() * 10);

    // At 600 dpi this is 23.62 pixels per millimetre, so a 210 mm wide sheet is 4961 pixels.
    const double pixelsPerMmX = device.logicalDpiX() / 25.4;
    const double pixelsPerMmY = device.logicalDpiY() / 25.4;
    f.paperHeightPixels = rounded(paper.height() * pixelsPerMmY);
    f.paperWidthPixels = rounded(paper.width() * pixelsPerMmX);
    f.printableWidthMm = rounded(printable.width());
    f.printableHeightMm = rounded(printable.height());
    f.printableWidthPixels = rounded(printable.width() * pixelsPerMmX);
    f.printableHeightPixels = rounded(printable.height() * pixelsPerMmY);
    f.physicalWidthPixels = f.paperWidthPixels;
    f.physicalHeightPixels = f.paperHeightPixels;
    // The resolution listed is the device's physical one, while the pixel counts above use the
    // logical resolution.
    f.dpiX = device.physicalDpiX();
    f.dpiY = device.physicalDpiY();
    f.offsetTopPixels = rounded(unprintable.top() * pixelsPerMmY);
    f.offsetLeftPixels = rounded(unprintable.left() * pixelsPerMmX);
    f.colours = device.colorCount();
    return f;
}

}  // namespace velmora::print
