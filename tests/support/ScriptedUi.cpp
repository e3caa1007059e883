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

bool ScriptedUi::askDestructive(MessageKind kind, const QString& text)
{
    const bool answer = ask(kind, text);
    shown.back().noIsDefault = true;
    return answer;
}

std::optional<QString> ScriptedUi::nextFile(const FileDialogRequest& request)
{
    fileRequests.push_back(request);
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    const ScriptedFile file = files_.front();
    files_.pop_front();
    if (file.cancelled)
        return std::nullopt;
    return file.path;
}

std::optional<QString> ScriptedUi::chooseFileToOpen(const FileDialogRequest& request)
{
    return nextFile(request);
}

std::optional<QString> ScriptedUi::chooseFileToSave(const FileDialogRequest& request)
{
    return nextFile(request);
}

std::vector<QString> ScriptedUi::texts() const
{
    std::vector<QString> result;
    for (const ShownMessage& message : shown)
        result.push_back(message.text);
    return result;
}

std::vector<QString> ScriptedUi::jobNames() const
{
    std::vector<QString> result;
    for (const PrintRequest& request : printed)
        result.push_back(request.document.jobName);
    return result;
}

}  // namespace velmora::testing
