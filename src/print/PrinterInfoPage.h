#pragma once

// "Info-Seite zu Druck(er)": one A4 page for checking a printer: its place in the printer
// list and its name in large type, the figures the platform reports, three square test marks
// and millimetre rulers along the top and left edges of the printable area.

#include <QStringList>

#include "print/Page.h"
#include "print/PrintJob.h"
#include "print/PrinterFigures.h"

namespace velmora::print {

inline const QString kPrinterInfoTitle = QStringLiteral("Info-Seite zu Druck(er)");

// The lines of figures in 10-point serif type, in order.
QStringList PrinterFigureLines(const PrinterFigures& figures);

// The page of `figures`; its PDF names `school` as the author.
Document BuildPrinterInfoPage(const PrinterFigures& figures, const SchoolValues& school);

}  // namespace velmora::print
