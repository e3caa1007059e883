#pragma once

// The Ui of callers without a person (velmora-tool, the benchmarks, the fuzz harnesses): shows
// nothing, answers every question the same way, chooses no file or folder, lets every run go
// on to the end, takes every print job and does background work at once. There is no editor
// to store and no view to refresh.

#include "commands/port/Ui.h"

namespace velmora {

class HeadlessUi : public Ui {
public:
    explicit HeadlessUi(bool answerYes = false) : answerYes_(answerYes) {}

    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
    bool askDestructive(MessageKind kind, const QString& text) override;
    // The default button.
    int choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton) override;
    RunAnswer askInRun(MessageKind kind, const QString& text) override;

    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override;

    std::unique_ptr<RunProgress> startProgress(const QString& label, int total) override;
    std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) override;

    void previewDocument(const print::Document& document) override;
    bool printDocument(const print::Document& document) override;
    std::optional<QString> printerProblem() override;
    void showPrintoutWindow(const QString& caption, const print::Document& document) override;
    void showPrintoutActions(const PrintoutActionsContent& window) override;
    void setUpPrinter() override;
    print::PrinterFigures printerFigures() override;

    void storeEditor() override;
    void refreshViews() override;
    void showStatus(const QString& text) override;
    void show(const WindowContent& window) override;
    // At once; its message is told as an error.
    void runInBackground(const QString& label, std::function<QString()> work) override;
    void waitForBackground() override;

protected:
    bool answerYes() const { return answerYes_; }

private:
    bool answerYes_;
};

}  // namespace velmora
