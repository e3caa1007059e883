/*
 * Hands the printer set-up to the Ui and previews a page built from the printer figures the Ui
 * reports.
 */
#include "commands/PrinterCommands.h"

#include "print/PrinterInfoPage.h"

namespace velmora {

void SetUpPrinter(Ui& ui)
{
    ui.setUpPrinter();
}

void PreviewPrinterInfoPage(Ui& ui)
{
    ui.previewDocument(print::BuildPrinterInfoPage(ui.printerFigures()));
}

}  // namespace velmora
