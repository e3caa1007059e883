#include "commands/print/PrinterCommands.h"

#include "commands/print/PrintJobs.h"
#include "print/PrinterInfoPage.h"

namespace velmora {

void SetUpPrinter(Ui& ui)
{
    // Without any printer the platform's dialog would offer nothing to choose.
    if (const std::optional<QString> problem = ui.printerProblem())
        ui.message(MessageKind::Error, *problem);
    else
        ui.setUpPrinter();
}

void PreviewPrinterInfoPage(const Session& session, Ui& ui)
{
    ui.previewDocument(print::BuildPrinterInfoPage(ui.printerFigures(), SchoolValuesOf(session)));
}

}  // namespace velmora
