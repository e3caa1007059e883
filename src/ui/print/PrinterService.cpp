/*
 * Keeps one QPrinter for the run, made on first use, and sends the preview's pages and each print
 * job through PaintDocument. setUp lets the platform dialog change that same printer. print sets
 * duplex for one document and then restores the earlier setting. missingPrinter and figures read
 * the same printer, so they also create it when it does not exist yet.
 */
#include "ui/print/PrinterService.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/render/DeviceFigures.h"
#include "print/render/PageLayouts.h"
#include "print/render/PageRenderer.h"

namespace velmora {

PrinterService::PrinterService() = default;
PrinterService::~PrinterService() = default;

// Made on first call with high resolution. Full-page mode puts the painting origin at the paper's
// edge, and the default paper is A4 portrait.
QPrinter& PrinterService::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFullPage(true);
        printer_->setPageLayout(print::PaperLayout(print::PageFormat::A4Portrait));
    }
    return *printer_;
}

bool PrinterService::setUp(QWidget* parent)
{
    // Empty options leave out the dialog's optional parts, such as the page range.
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    const bool chosen = dialog.exec() == QDialog::Accepted;
    // Full-page mode is set again whether the dialog was accepted or not, so pages keep painting
    // from the paper's edge.
    printer().setFullPage(true);
    return chosen;
}

// An empty document returns true without starting a job. The first page's paper layout is set
// before painting begins. Each later page changes the layout only when its format differs from the
// one before, then starts a new page. The result is that of painter.end().
bool PaintDocument(QPrinter& printer, const print::Document& document)
{
    if (document.pages.empty())
        return true;
    printer.setFullPage(true);
    print::PageFormat format = document.pages.front().format;
    printer.setPageLayout(print::PaperLayout(format));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    for (const print::Page& page : document.pages) {
        if (!first) {
            // A page of another paper size: printers that take the change between pages get it.
            if (page.format != format) {
                format = page.format;
                printer.setPageLayout(print::PaperLayout(format));
            }
            printer.newPage();
        }
        first = false;
        print::RenderPage(painter, page);
    }
    return painter.end();
}

// The duplex choice is saved before the job and restored after it, whether or not the job
// succeeded. When the job fails, the reason is the missing-printer text if no printer exists, and
// otherwise the named printer's refusal.
bool PrinterService::print(const print::Document& document, QString* errorString)
{
    QPrinter& target = printer();
    target.setDocName(document.jobName);
    const QPrinter::DuplexMode chosen = target.duplex();
    // A duplex job turns the sheet on its long edge; the printer's own choice returns afterwards.
    if (document.duplex)
        target.setDuplex(QPrinter::DuplexLongSide);
    const bool printed = PaintDocument(target, document);
    target.setDuplex(chosen);
    if (printed)
        return true;
    if (errorString) {
        *errorString = missingPrinter().value_or(
            QStringLiteral("Der Drucker \"%1\" hat den Auftrag nicht angenommen.").arg(target.printerName()));
    }
    return false;
}

std::optional<QString> PrinterService::missingPrinter()
{
    // A file set as the output target counts as a printer even when the system lists none.
    if (printer().outputFileName().isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        return QStringLiteral("Es ist kein Drucker eingerichtet.");
    return std::nullopt;
}

// The printer name falls back to "(kein Drucker)" when it is empty. listIndex is the name's
// position in the system list, or -1 when it is not there.
print::PrinterFigures PrinterService::figures()
{
    QPrinter& device = printer();
    print::PrinterFigures figures = print::DeviceFigures(device);
    figures.name = device.printerName().isEmpty() ? QStringLiteral("(kein Drucker)") : device.printerName();
    figures.listIndex = static_cast<int>(QPrinterInfo::availablePrinterNames().indexOf(device.printerName()));
    return figures;
}

}  // namespace velmora
