#pragma once

// The small window of one printout (the test error sheet, later the internal FHR printout):
// "Vorschau", "Drucken" and "Beenden". It shows the job of the command that opened it.

#include <QDialog>

#include "commands/port/Ui.h"
#include "print/Page.h"
#include "ui/print/PagePreviewDialog.h"

namespace velmora {

class PrinterService;

class PrintoutDialog : public QDialog {
    Q_OBJECT

public:
    // The preview saves a PDF to `pdfTarget`.
    PrintoutDialog(const QString& caption, const print::Document& document, PrinterService& printers, Ui& ui,
                   QWidget* parent = nullptr, PdfTarget pdfTarget = {});

private:
    void previewDocument();
    void printDocument();

    print::Document document_;
    PrinterService& printers_;
    Ui& ui_;
    PdfTarget pdfTarget_;
};

}  // namespace velmora
