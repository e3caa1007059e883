#pragma once

// "Seitenvorschau": the pages of one document on the platform's print preview, with the
// program's buttons: close, print, save as PDF, three zoom levels, page by page, printer
// setup, the page shown and a status line.

#include <QDialog>

#include "commands/port/Ui.h"
#include "print/Page.h"
#include "storage/FileIo.h"

class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace velmora {

class PrinterService;

inline const QString kPreviewTitle = QStringLiteral("Seitenvorschau");

// Where "Als PDF speichern ..." proposes to save (the data folder; the home folder when empty)
// and how the file is written (with the access of the database the pages were made from).
struct PdfTarget {
    QString folder;
    WriteRules rules;
};

class PagePreviewDialog : public QDialog {
    Q_OBJECT

public:
    // `ui` shows the messages and the file dialog of "Als PDF speichern ...", which proposes the
    // target's folder and a name made of the printout's and the student's name.
    PagePreviewDialog(const print::Document& document, PrinterService& printers, Ui& ui,
                      QWidget* parent = nullptr, PdfTarget pdfTarget = {});

    QPrintPreviewWidget* preview() const { return preview_; }

signals:
    // A PDF was saved; `note` ("gespeichert: ...") names the file for the main window's status bar.
    void pdfSaved(const QString& note);

private:
    void paintRequested(QPrinter* printer);
    void refreshPageControls();
    void printAndClose();
    void saveAsPdf();
    void setUpPrinter();

    print::Document document_;
    PrinterService& printers_;
    Ui& ui_;
    QPrintPreviewWidget* preview_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLineEdit* pageNumber_ = nullptr;
    QLineEdit* status_ = nullptr;
    PdfTarget pdfTarget_;
    QString savedNote_;  // "gespeichert: ..." once a PDF was saved
};

// A file name for `jobName`: characters a file system refuses replaced, ".pdf" added.
QString PdfFileNameFor(const QString& jobName);

}  // namespace velmora
