#pragma once

// Printing through the Ui port. A document is one print job (print/Page.h).

#include <QString>
#include <optional>

namespace velmora {

struct PrintoutActionsContent;

namespace print {
struct Document;
struct PrinterFigures;
}  // namespace print

class Printing {
public:
    virtual ~Printing() = default;

    // The preview "Seitenvorschau" of one document; it can print it or save it as PDF.
    virtual void previewDocument(const print::Document& document) = 0;
    // The document as one job on the current printer, without preview; false when it was not
    // printed (the reason has been shown).
    virtual bool printDocument(const print::Document& document) = 0;
    // Why nothing can be printed (no printer set up), or nothing when printing can start.
    virtual std::optional<QString> printerProblem() = 0;
    // A small window of one printout with "Vorschau", "Drucken" and "Beenden".
    virtual void showPrintoutWindow(const QString& caption, const print::Document& document) = 0;
    // A printout window with a button for each way of printing (a certificate's pages and the
    // combined job), and "Beenden".
    virtual void showPrintoutActions(const PrintoutActionsContent& window) = 0;
    // "Drucker einrichten": the platform's printer dialog; the printer chosen is kept for the run.
    virtual void setUpPrinter() = 0;
    // The figures of the current printer for the printer information page.
    virtual print::PrinterFigures printerFigures() = 0;
};

}  // namespace velmora
