#pragma once

// The printer of the run: chosen in "Drucker einrichten" and kept until the program ends, used
// by direct printing and by the preview. Each document is one print job.

#include <QString>
#include <memory>
#include <optional>

#include "print/Page.h"
#include "print/PrinterFigures.h"

class QPrinter;
class QWidget;

namespace velmora {

class PrinterService {
public:
    PrinterService();
    ~PrinterService();

    QPrinter& printer();

    // The platform's printer dialog; true when a printer was chosen.
    bool setUp(QWidget* parent);

    // Prints the pages of `document` as one job named `document.jobName`; false with the
    // reason when the job could not be started.
    bool print(const print::Document& document, QString* errorString = nullptr);

    // "Es ist kein Drucker eingerichtet." when the system knows no printer and none was chosen
    // (a file as the target counts as chosen); nothing when printing can start.
    std::optional<QString> missingPrinter();

    // The printer's figures for the information page.
    print::PrinterFigures figures();

private:
    std::unique_ptr<QPrinter> printer_;
};

// Paints the pages of `document` on `printer`, which is not yet active; used for printing and
// for the preview. False when the printer could not be started.
bool PaintDocument(QPrinter& printer, const print::Document& document);

}  // namespace velmora
