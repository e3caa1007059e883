#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include "storage/QtText.h"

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

void ScriptedUi::showTestResults(const TestResultView& view)
{
    windows.push_back({WindowKind::TestResults, toQString(view.caption), shown.size(), view, {}, {}});
}

void ScriptedUi::showAbiturResult(const AbiturResultView& view)
{
    windows.push_back({WindowKind::AbiturResult, toQString(view.caption), shown.size(), {}, view, {}});
}

void ScriptedUi::showGroupDisplay(const GroupDisplay& display)
{
    windows.push_back({WindowKind::GroupDisplay, toQString(display.caption), shown.size(), {}, {}, display});
}

std::unique_ptr<RunProgress> ScriptedUi::startProgress(const QString& label, int total)
{
    // Records every step in `progress`; reports the cancel once the scripted step is reached.
    class Scripted final : public RunProgress {
    public:
        Scripted(ShownProgress& shown, std::optional<int> cancelAt) : shown_(shown), cancelAt_(cancelAt) {}
        bool step(int done) override
        {
            shown_.steps.push_back(done);
            return !cancelAt_ || done < *cancelAt_;
        }

    private:
        ShownProgress& shown_;
        std::optional<int> cancelAt_;
    };
    progress.push_back({label, total, {}});
    auto scripted = std::make_unique<Scripted>(progress.back(), cancelAt_);
    cancelAt_.reset();
    return scripted;
}

std::vector<WindowKind> ScriptedUi::windowKinds() const
{
    std::vector<WindowKind> kinds;
    for (const ShownWindow& window : windows)
        kinds.push_back(window.kind);
    return kinds;
}

std::vector<QString> ScriptedUi::texts() const
{
    std::vector<QString> result;
    for (const ShownMessage& message : shown)
        result.push_back(message.text);
    return result;
}

}  // namespace velmora::testing
