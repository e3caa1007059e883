#pragma once

// The figures of the printer information page, read from a paged paint device (a QPrinter
// or a QPdfWriter) and its page layout.

#include "print/PrinterFigures.h"

class QPagedPaintDevice;

namespace velmora::print {

// Everything but the list index and the name, which only a printer has.
PrinterFigures DeviceFigures(const QPagedPaintDevice& device);

}  // namespace velmora::print
