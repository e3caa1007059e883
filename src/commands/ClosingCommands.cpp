/*
 * Decides whether the program may end. CloseRequested asks once, then stores the editor and writes
 * the template when it changed. It then offers to save dirty data and writes the safety copy last.
 * saveChangedData runs the save commands from ClosingSteps through SaveDialogWatch. That wrapper
 * forwards every Ui call and records only whether chooseFileToSave returned no path, so a
 * cancelled dialog can be told from a write that failed. A failed save can be retried under a new
 * name until it works, the dialog is cancelled, or the person answers No.
 */
#include "commands/ClosingCommands.h"

#include "print/PrinterFigures.h"

namespace velmora {

namespace {

const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm \"Orvak\" jetzt beenden?");
const QString kSaveQuestion =
    QStringLiteral("Die Daten wurden geändert!\r\rSollen die Änderungen gespeichert werden?");
const QString kSaveFailedQuestion =
    QStringLiteral("Die Daten konnten NICHT gespeichert werden!\r\r"
                   "Sollen die Daten unter einem anderen Namen gespeichert werden?\r"
                   "(Bei \"Nein\" wird das Programm ohne Speichern beendet.)");

// Passes everything through and notes whether a save dialog was cancelled, which tells a
// declined save from a failed one.
class SaveDialogWatch : public Ui {
public:
    explicit SaveDialogWatch(Ui& inner) : inner_(inner) {}

    bool cancelled() const { return cancelled_; }

    void message(MessageKind kind, const QString& text) override { inner_.message(kind, text); }
    bool ask(MessageKind kind, const QString& text) override { return inner_.ask(kind, text); }
    bool askDestructive(MessageKind kind, const QString& text) override
    {
        return inner_.askDestructive(kind, text);
    }
    int choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton) override
    {
        return inner_.choose(kind, text, buttons, defaultButton);
    }
    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override
    {
        return inner_.chooseFileToOpen(request);
    }
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override
    {
        // Only an empty result of the save dialog counts as cancelled; every other call leaves the
        // flag untouched.
        std::optional<QString> path = inner_.chooseFileToSave(request);
        if (!path)
            cancelled_ = true;
        return path;
    }
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override
    {
        return inner_.chooseFolder(request);
    }
    RunAnswer askInRun(MessageKind kind, const QString& text) override { return inner_.askInRun(kind, text); }
    std::unique_ptr<RunProgress> startProgress(const QString& label, int total) override
    {
        return inner_.startProgress(label, total);
    }
    std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) override
    {
        return inner_.startFileProgress(label, total);
    }
    void previewDocument(const print::Document& document) override { inner_.previewDocument(document); }
    bool printDocument(const print::Document& document) override { return inner_.printDocument(document); }
    std::optional<QString> printerProblem() override { return inner_.printerProblem(); }
    void showPrintoutWindow(const QString& caption, const print::Document& document) override
    {
        inner_.showPrintoutWindow(caption, document);
    }
    void showPrintoutActions(const PrintoutActionsContent& window) override
    {
        inner_.showPrintoutActions(window);
    }
    void setUpPrinter() override { inner_.setUpPrinter(); }
    print::PrinterFigures printerFigures() override { return inner_.printerFigures(); }
    void storeEditor() override { inner_.storeEditor(); }
    void refreshViews() override { inner_.refreshViews(); }
    void showStatus(const QString& text) override { inner_.showStatus(text); }
    void show(const WindowContent& window) override { inner_.show(window); }

private:
    Ui& inner_;
    bool cancelled_ = false;
};

// False when the person cancelled a save dialog: the program then stays open, since unnamed
// data would otherwise survive only in the safety copy that the next end overwrites.
bool saveChangedData(Session& session, Ui& ui, const ClosingSteps& steps)
{
    // Data still under the unnamed file name go straight to the save-under command.
    bool underNewName = session.database.fileName == kUnnamedFileName;
    for (;;) {
        // A fresh watch in each pass keeps a cancel from one attempt from being read in the next.
        SaveDialogWatch watch(ui);
        const SaveCommand& save = underNewName ? steps.saveDatabaseAs : steps.saveDatabase;
        if (save(session, watch))
            return true;
        if (watch.cancelled())
            return false;
        // No ends without saving (true); Yes switches to saveDatabaseAs. Example: a named file
        // fails to write, Yes opens the dialog, and a cancel there returns false, so the program
        // stays open.
        if (!ui.ask(MessageKind::Warning, kSaveFailedQuestion))
            return true;
        underNewName = true;
    }
}

}  // namespace

bool CloseRequested(Session& session, Ui& ui, const ClosingSteps& steps)
{
    // No returns false before anything is stored or written.
    if (!ui.ask(MessageKind::Confirmation, kEndQuestion))
        return false;
    // What was typed into the editor since the last command belongs to the data as well.
    ui.storeEditor();
    // The template is written before and independently of the save question.
    if (session.templateChanged)
        steps.writeTemplate(session, ui);
    // The save question is asked only for dirty data; answering No skips straight to the safety
    // copy.
    if (session.database.dirty() && ui.ask(MessageKind::Warning, kSaveQuestion) &&
        !saveChangedData(session, ui, steps))
        return false;
    // Every path that returns true passes here after any save; the copy's result is not checked,
    // so a failed safety copy still lets the program end.
    steps.writeSafetyCopy(session, ui);
    return true;
}

}  // namespace velmora
