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
};

class ScriptedUi : public Ui {
public:
    // Answers given to questions in order; a question without a scripted answer fails the test.
    void answerNext(bool yes) { answers_.push_back(yes); }
    // Paths chosen in the next open dialogs, and in the next save dialogs, in order;
    // std::nullopt means "cancelled". A dialog of a kind without a scripted path fails the test.
    void chooseNextFileToOpen(const std::optional<QString>& path) { filesToOpen_.push_back(scripted(path)); }
    void chooseNextFileToSave(const std::optional<QString>& path) { filesToSave_.push_back(scripted(path)); }

    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override;
    void storeEditor() override { ++storeCount; }
    void refreshViews() override { ++refreshCount; }

    std::vector<ShownMessage> shown;
    std::vector<FileDialogRequest> fileRequests;  // open and save dialogs, in order
    int storeCount = 0;
    int refreshCount = 0;

    // The texts shown, in order, with '\r' kept as stored.
    std::vector<QString> texts() const;
    bool allAnswersUsed() const { return answers_.empty() && filesToOpen_.empty() && filesToSave_.empty(); }

private:
    struct ScriptedFile {
        bool cancelled;
        QString path;
    };
    using ScriptedFiles = std::deque<ScriptedFile>;
    static ScriptedFile scripted(const std::optional<QString>& path)
    {
        return {!path.has_value(), path.value_or(QString())};
    }
    std::optional<QString> nextFile(const FileDialogRequest& request, ScriptedFiles& files, const char* kind);

    std::deque<bool> answers_;
    ScriptedFiles filesToOpen_;
    ScriptedFiles filesToSave_;
};

}  // namespace velmora::testing
