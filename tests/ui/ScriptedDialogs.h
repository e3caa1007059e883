#pragma once

// The main window's Qt Ui with the person's part scripted: messages, questions, file and folder
// choice, progress and printing are answered by a ScriptedUi and recorded there, while the
// result windows, the dialog runner and the editor views stay the real ones of QtUi.

#include "support/ScriptedUi.h"
#include "ui/QtUi.h"

namespace velmora::testing {

class ScriptedDialogs final : public QtUi {
public:
    explicit ScriptedDialogs(ScriptedUi& script) : script_(script) {}

    void message(MessageKind kind, const QString& text) override { script_.message(kind, text); }
    bool ask(MessageKind kind, const QString& text) override { return script_.ask(kind, text); }
    bool askDestructive(MessageKind kind, const QString& text) override
    {
        return script_.askDestructive(kind, text);
    }
    int choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton) override
    {
        return script_.choose(kind, text, buttons, defaultButton);
    }
    RunAnswer askInRun(MessageKind kind, const QString& text) override
    {
        return script_.askInRun(kind, text);
    }

    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override
    {
        // A file named at the start is taken without a dialog, as QtUi does.
        if (std::optional<QString> preset = takePresetOpenPath())
            return preset;
        return script_.chooseFileToOpen(request);
    }
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override
    {
        return script_.chooseFileToSave(request);
    }
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override
    {
        return script_.chooseFolder(request);
    }

    std::unique_ptr<RunProgress> startProgress(const QString& label, int total) override
    {
        return script_.startProgress(label, total);
    }
    std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) override
    {
        return script_.startFileProgress(label, total);
    }

    void previewDocument(const print::Document& document) override { script_.previewDocument(document); }
    bool printDocument(const print::Document& document) override { return script_.printDocument(document); }
    std::optional<QString> printerProblem() override { return script_.printerProblem(); }
    void showPrintoutWindow(const QString& caption, const print::Document& document) override
    {
        script_.showPrintoutWindow(caption, document);
    }
    void showPrintoutActions(const PrintoutActionsContent& window) override
    {
        script_.showPrintoutActions(window);
    }
    void setUpPrinter() override { script_.setUpPrinter(); }
    print::PrinterFigures printerFigures() override { return script_.printerFigures(); }

private:
    ScriptedUi& script_;
};

}  // namespace velmora::testing
