#pragma once

// Paints the page model onto any QPainter: a QPrinter, a QPdfWriter, the print preview or a
// QImage. The one place where the layouts' fonts are measured: text that would not fit its
// box at the size the layout asked for is set smaller until it fits (see print/Page.h).

#include <QFont>
#include <QImage>
#include <vector>

#include "print/Page.h"

class QPainter;
class QPaintDevice;

namespace velmora::print {

// Paints `page` with the top left corner of the paper at the painter's origin, at the
// resolution of the painter's device, shifted by the page's margin shift. The painter's
// state is restored afterwards.
void RenderPage(QPainter& painter, const Page& page);

// How a text item is set on `device`: the font after shrinking, and whether the text fits
// its box with that font (false only when even the smallest size is too large).
struct TextFit {
    QFont font;
    double size = 0;  // points
    bool fits = false;
};
TextFit FitText(const TextItem& item, const QPaintDevice* device);

// The smallest size a text is shrunk to: nothing on a printout is drawn smaller. Layouts ask
// for at least this size; values that would need less are refused before printing
// (CharactersThatFit).
inline constexpr double kSmallestTextSize = 8.0;

// How `item` is set on paper: the fit on a device of the PDF files' resolution.
TextFit FitTextOnPaper(const TextItem& item);

// The text items of `page` that do not fit their boxes even at the smallest size.
std::vector<const TextItem*> OverflowingTexts(const Page& page, const QPaintDevice* device);

// How many characters of the item's text (from its start) fit its box at the smallest size,
// on paper; the whole length when it fits.
int CharactersThatFit(const TextItem& item);

// The page painted on a white image of `dotsPerInch`.
QImage RenderPageImage(const Page& page, double dotsPerInch);

}  // namespace velmora::print
