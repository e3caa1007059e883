#pragma once

// What the printer information page shows: the figures of the current printer (or of the
// PDF writer) as the platform reports them. Lengths in tenths of a millimetre, millimetres or
// device pixels, as each line of the page says.

#include <QString>
#include <optional>

namespace velmora::print {

struct PrinterFigures {
    int listIndex = -1;  // index in the platform's printer list; -1 when not listed
    QString name;        // the printer's name

    int pageLength = 0;         // paper height, 1/10 mm, as the printer reports it
    int pageWidth = 0;          // paper width, 1/10 mm
    int settingPageLength = 0;  // paper height of the page setting, 1/10 mm
    int settingPageWidth = 0;   // paper width of the page setting, 1/10 mm
    int marginTop = 0;          // unprintable margin, 1/10 mm
    int marginLeft = 0;

    int paperHeightPixels = 0;
    int paperWidthPixels = 0;
    int printableWidthMm = 0;
    int printableHeightMm = 0;
    int printableWidthPixels = 0;
    int printableHeightPixels = 0;
    int physicalWidthPixels = 0;
    int physicalHeightPixels = 0;
    int dpiX = 0;
    int dpiY = 0;
    int offsetTopPixels = 0;  // the printable area's offset on the paper
    int offsetLeftPixels = 0;

    int colours = 0;
    // Device capabilities the platform does not report: printed as "--".
    std::optional<int> brushes;
    std::optional<int> pens;
    std::optional<int> markers;
};

}  // namespace velmora::print
