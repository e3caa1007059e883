#pragma once

// The Ui port with Qt's standard dialogs: message boxes with German buttons, file dialogs, the
// print preview and the printer of the run, the result windows over the main window, and the
// main window's editor and views.

#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QMessageBox;

#include "commands/port/Ui.h"
#include "rules/Findings.h"
#include "rules/TestResultContent.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrinterService.h"

namespace velmora {

class QtUi : public Ui {
public:
    explicit QtUi(QWidget* parent = nullptr);
    // Waits for work still running in the background (its message is not shown any more).
    ~QtUi() override;
    QtUi(const QtUi&) = delete;
    QtUi& operator=(const QtUi&) = delete;
    void setParent(QWidget* parent) { parent_ = parent; }
    // Where "Als PDF speichern ..." proposes to save and how it writes: the folder of the open
    // database, and its access.
    void setPdfTarget(std::function<PdfTarget()> target) { pdfTarget_ = std::move(target); }
    // The editor and views that storeEditor() and refreshViews() reach: the main window's.
    // Without one there is no editor, and both do nothing.
    void setEditorViews(EditorViews* views) { views_ = views; }
    // How the result windows and the main window's dialogs are run: modally with exec(), or by
    // a test that drives the dialog's widgets and returns its result.
    // The test result window instead stays open beside the editor (shown without exec(), or by
    // the test's runner), so that its reasons can lead to their places.
    void setDialogRunner(std::function<int(QDialog&)> runner)
    {
        dialogRunner_ = std::move(runner);
        openBeside_ = [this](QDialog& dialog) { dialogRunner_(dialog); };
    }
    int runDialog(QDialog& dialog) { return dialogRunner_(dialog); }
    // What following a reason in the test result window does: the editor shows its place.
    void setPlaceHandler(std::function<void(const FindingPlace&)> handler)
    {
        placeHandler_ = std::move(handler);
    }
    // The next open dialog answers `path` without being shown (a file named at the start).
    void answerNextOpenWith(const QString& path) { presetOpenPath_ = path; }

    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
    bool askDestructive(MessageKind kind, const QString& text) override;
    int choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton) override;
    RunAnswer askInRun(MessageKind kind, const QString& text) override;
    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override;

    void storeEditor() override;
    void refreshViews() override;
    void showStatus(const QString& text) override;
    // The window of the content, modal over the main window, run by the dialog runner; the test
    // result window beside the editor when there is a place handler and no other modal dialog.
    void show(const WindowContent& window) override;
    // On a thread of its own; its message is shown when it has ended, from the event loop.
    void runInBackground(const QString& label, std::function<QString()> work) override;
    // With a busy cursor while it lasts.
    void waitForBackground() override;

    void previewDocument(const print::Document& document) override;
    bool printDocument(const print::Document& document) override;
    std::optional<QString> printerProblem() override;
    void showPrintoutWindow(const QString& caption, const print::Document& document) override;
    void showPrintoutActions(const PrintoutActionsContent& window) override;
    void setUpPrinter() override;
    print::PrinterFigures printerFigures() override;
    // The progress dialog "Gruppen-Lauf". While it is open, every message, question and dialog
    // of the run is its child: shown above it and answered there.
    std::unique_ptr<RunProgress> startProgress(const QString& label, int total) override;
    // The same dialog for reading or writing a file, titled "Datei" and without "Abbrechen".
    std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) override;

    // The window the next dialog belongs to: the innermost running progress dialog (shown at
    // once, so the question stands over it where the person expects it), else the main window.
    QWidget* dialogParent();

    // "\r" in a message is a line break.
    static QString displayText(const QString& text);

    // The question box as ask() and askDestructive() show it, for tests of its buttons.
    static void buildQuestion(QMessageBox& box, bool noIsDefault);
    // The question inside a group run: "Ja", "Nein" and "Abbrechen" (Escape), which ends the run.
    static void buildRunQuestion(QMessageBox& box);

protected:
    // The path of answerNextOpenWith(), once.
    std::optional<QString> takePresetOpenPath();

private:
    class ShownProgress;

    bool runQuestion(MessageKind kind, const QString& text, bool noIsDefault);
    // The background work has ended: its thread goes, its message is shown.
    void endBackground();
    void showBesideEditor(const TestResultContent& content);

    QPointer<QWidget> parent_;
    std::vector<QPointer<QWidget>> runDialogs_;  // the progress dialogs open, innermost last
    std::function<PdfTarget()> pdfTarget_;
    EditorViews* views_ = nullptr;
    std::function<int(QDialog&)> dialogRunner_;
    std::function<void(QDialog&)> openBeside_;
    std::function<void(const FindingPlace&)> placeHandler_;
    QPointer<QDialog> testResultWindow_;  // the one shown last, replaced by the next
    std::optional<QString> presetOpenPath_;
    PrinterService printers_;  // the printer chosen is kept for the run
    // The background work running, or ended and not yet told, and the message it returns.
    std::unique_ptr<QThread> background_;
    std::shared_ptr<QString> backgroundMessage_;
    quint64 backgroundRuns_ = 0;  // the number of the work run last
    // Receives the end of the background work in the window's thread; declared last, so that
    // it goes first and no end arrives at a Ui half gone.
    QObject backgroundReceiver_;
};

}  // namespace velmora
