#pragma once

// A Ui that answers from a script and records every message, so tests can assert the exact
// German texts and their order.

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "commands/Ui.h"

namespace velmora::testing {

struct ShownMessage {
    MessageKind kind;
    QString text;
    bool question;
    bool noIsDefault = false;  // a question before a destructive action
};

// A print request of a command: which document, and how it was to be delivered.
enum class PrintWay { Preview, Print, Window };
struct PrintRequest {
    PrintWay way;
    print::Document document;
    QString caption;  // the window's caption (Window only)
};

class ScriptedUi : public Ui {
public:
    // Answers given to questions in order; a question without a scripted answer fails the test.
    void answerNext(bool yes) { answers_.push_back(yes); }
    // Paths returned by the next file dialogs in order; std::nullopt means "cancelled".
    void chooseNextFile(std::optional<QString> path)
    {
        files_.push_back({!path.has_value(), path.value_or(QString())});
    }

    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
    bool askDestructive(MessageKind kind, const QString& text) override;
    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override;
    void storeEditor() override { ++storeCount; }
    void refreshViews() override { ++refreshCount; }

    void previewDocument(const print::Document& document) override
    {
        printed.push_back({PrintWay::Preview, document, {}});
    }
    void printDocument(const print::Document& document) override
    {
        printed.push_back({PrintWay::Print, document, {}});
    }
    void showPrintoutWindow(const QString& caption, const print::Document& document) override
    {
        printed.push_back({PrintWay::Window, document, caption});
    }
    void setUpPrinter() override { ++printerSetups; }
    print::PrinterFigures printerFigures() override { return figures; }

    std::vector<ShownMessage> shown;
    std::vector<FileDialogRequest> fileRequests;
    int storeCount = 0;
    int refreshCount = 0;
    std::vector<PrintRequest> printed;  // every preview, print and printout window, in order
    int printerSetups = 0;
    print::PrinterFigures figures;  // what printerFigures() answers

    // The job names of the printed requests, in order.
    std::vector<QString> jobNames() const;

    // The texts shown, in order, with '\r' kept as stored.
    std::vector<QString> texts() const;
    bool allAnswersUsed() const { return answers_.empty() && files_.empty(); }

private:
    std::optional<QString> nextFile(const FileDialogRequest& request);

    std::deque<bool> answers_;
    struct ScriptedFile {
        bool cancelled;
        QString path;
    };
    std::deque<ScriptedFile> files_;
};

}  // namespace velmora::testing
