#pragma once

// The port through which commands talk to the person: messages, questions, file choices and
// requests to show a window. The Qt implementation lives in ui/, tests use a scripted one.
// Message texts are the program's own; a '\r' inside a text is a line break.

#include <QString>
#include <optional>

#include "print/Page.h"
#include "print/PrinterFigures.h"

namespace velmora {

enum class MessageKind { Error, Warning, Information, Confirmation };

struct FileDialogRequest {
    QString title;  // empty: the dialog's usual title
    QString initialFolder;
    QString filter;            // e.g. "Abiturdaten-Datei (*.ORK)"
    QString defaultExtension;  // without dot, e.g. "ORK"
    QString proposedPath;      // save dialogs only
};

class Ui {
public:
    virtual ~Ui() = default;

    // A message with an OK button.
    virtual void message(MessageKind kind, const QString& text) = 0;
    // A question with Yes/No buttons; true for Yes.
    virtual bool ask(MessageKind kind, const QString& text) = 0;
    // The question before a destructive action (deleting, clearing, withdrawing): "Nein" is
    // the default button, so a hurried Enter keeps the data.
    virtual bool askDestructive(MessageKind kind, const QString& text) { return ask(kind, text); }

    // The chosen path, or nothing when the person cancelled.
    virtual std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) = 0;
    // Save dialogs confirm before an existing file is overwritten.
    virtual std::optional<QString> chooseFileToSave(const FileDialogRequest& request) = 0;

    // The editor and the views around it. Commands store the editor into the current record
    // before they work and ask for the views to be refreshed afterwards; headless callers
    // have no editor and keep the defaults.
    virtual void storeEditor() {}
    virtual void refreshViews() {}

    // Printing. A document is one print job (print/Page.h). Headless callers print nothing.
    // The preview "Seitenvorschau" of one document; it can print it or save it as PDF.
    virtual void previewDocument(const print::Document&) {}
    // The document as one job on the current printer, without preview.
    virtual void printDocument(const print::Document&) {}
    // A small window of one printout with "Vorschau", "Drucken" and "Beenden".
    virtual void showPrintoutWindow(const QString& /*caption*/, const print::Document&) {}
    // "Drucker einrichten": the platform's printer dialog; the printer chosen is kept for the run.
    virtual void setUpPrinter() {}
    // The figures of the current printer for the printer information page.
    virtual print::PrinterFigures printerFigures() { return {}; }
};

}  // namespace velmora
