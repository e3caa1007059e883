#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace velmora::testing {

void ScriptedUi::message(MessageKind kind, const QString& text)
{
    shown.push_back({kind, text, false});
}

bool ScriptedUi::ask(MessageKind kind, const QString& text)
{
    shown.push_back({kind, text, true});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> ScriptedUi::nextFile(const FileDialogRequest& request, ScriptedFiles& files,
                                            const char* kind)
{
    fileRequests.push_back(request);
    if (files.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog";
        return std::nullopt;
    }
    const ScriptedFile file = files.front();
    files.pop_front();
    if (file.cancelled)
        return std::nullopt;
    return file.path;
}

std::optional<QString> ScriptedUi::chooseFileToOpen(const FileDialogRequest& request)
{
    return nextFile(request, filesToOpen_, "open");
}

std::optional<QString> ScriptedUi::chooseFileToSave(const FileDialogRequest& request)
{
    return nextFile(request, filesToSave_, "save");
}

std::vector<QString> ScriptedUi::texts() const
{
    std::vector<QString> result;
    for (const ShownMessage& message : shown)
        result.push_back(message.text);
    return result;
}

}  // namespace velmora::testing
