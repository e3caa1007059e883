/*
 * Stands in for the user interface in tests: everything shown (messages, windows, print requests,
 * progress bars, file dialogs) is appended to public vectors, and every question takes its answer
 * from a queue the test fills beforehand. Each question consumes the front of its queue; an empty
 * queue or an unknown button adds a GoogleTest failure and returns a fallback answer, so the
 * command under test runs on. A test scripts the answers before running a command and inspects the
 * recorded vectors afterwards.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include "evaluation/WhatIfModel.h"
#include "storage/QtText.h"

namespace velmora::testing {

void ScriptedUi::message(MessageKind kind, const QString& text)
{
    shown.push_back({kind, text, false});
}

bool ScriptedUi::ask(MessageKind kind, const QString& text)
{
    shown.push_back({kind, text, true});
    // The question is recorded before the answer queue is checked, so unexpected questions also
    // appear in `shown`; they are answered No.
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
}

int ScriptedUi::choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton)
{
    shown.push_back({kind, text, true, false, buttons, defaultButton});
    if (pressed_.empty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        // Without a scripted press the last button is taken.
        return static_cast<int>(buttons.size()) - 1;
    }
    const QString caption = pressed_.front();
    pressed_.pop_front();
    // The scripted caption must equal a button text exactly; with buttons {"Ja", "Nein",
    // "Abbrechen"} a scripted "Abbrechen" returns 2.
    const auto index = buttons.indexOf(caption);
    if (index < 0) {
        ADD_FAILURE() << "no button " << caption.toStdString() << " in: " << text.toStdString();
        return static_cast<int>(buttons.size()) - 1;
    }
    return static_cast<int>(index);
}

// Out of line: inlined into a test with a literal std::nullopt, GCC 12 with the sanitizers
// warns that the disengaged optional's string may be read uninitialized.
ScriptedUi::ScriptedFile ScriptedUi::scripted(const std::optional<QString>& path)
{
    // No value scripts a cancelled dialog; the flag tells it apart from an empty path.
    if (!path.has_value())
        return {true, QString()};
    return {false, *path};
}

void ScriptedUi::chooseNextFileToOpen(const std::optional<QString>& path)
{
    filesToOpen_.push_back(scripted(path));
}

void ScriptedUi::chooseNextFileToSave(const std::optional<QString>& path)
{
    filesToSave_.push_back(scripted(path));
}

void ScriptedUi::chooseNextFolder(const std::optional<QString>& path)
{
    folders_.push_back(scripted(path));
}

bool ScriptedUi::askDestructive(MessageKind kind, const QString& text)
{
    const bool answer = ask(kind, text);
    // ask() always appends exactly one entry before answering, so back() is the entry for this
    // question.
    shown.back().noIsDefault = true;
    return answer;
}

RunAnswer ScriptedUi::askInRun(MessageKind kind, const QString& text)
{
    // Without scripted run answers the yes/no queue answers; only Yes and No can come from it.
    if (runAnswers_.empty())
        return ask(kind, text) ? RunAnswer::Yes : RunAnswer::No;
    shown.push_back({kind, text, true});
    const RunAnswer answer = runAnswers_.front();
    runAnswers_.pop_front();
    return answer;
}

bool ScriptedUi::printDocument(const print::Document& document)
{
    printed.push_back({PrintWay::Print, document, {}});
    ++printJobs_;
    // Jobs are counted from 1 and every job is recorded, even a failed one. With failPrintsFrom 2
    // the first print succeeds and the second and later fail, each with an error message in
    // `shown`.
    if (!failPrintsFrom || printJobs_ < *failPrintsFrom)
        return true;
    message(MessageKind::Error,
            QStringLiteral("Der Ausdruck \"%1\" wurde NICHT gedruckt.").arg(document.jobName));
    return false;
}

std::optional<QString> ScriptedUi::nextFile(const FileDialogRequest& request, ScriptedFiles& files,
                                            const char* kind)
{
    // The request is recorded first, so even an unexpected dialog appears in fileRequests.
    fileRequests.push_back(request);
    if (files.empty()) {
        ADD_FAILURE() << "unexpected " << kind << " dialog";
        return std::nullopt;
    }
    const ScriptedFile file = files.front();
    files.pop_front();
    // A scripted cancel returns no path like an unexpected dialog does, but adds no failure.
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

std::optional<QString> ScriptedUi::chooseFolder(const FileDialogRequest& request)
{
    return nextFile(request, folders_, "folder");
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
            // Each step is recorded; with cancelAt_ 3, steps 1 and 2 go on and step 3 reports the
            // cancel.
            return !cancelAt_ || done < *cancelAt_;
        }

    private:
        ShownProgress& shown_;
        std::optional<int> cancelAt_;
    };
    progress.push_back({label, total, {}});
    auto scripted = std::make_unique<Scripted>(progress.back(), cancelAt_);
    // The scripted cancel applies to this progress only; the next one runs to the end unless a new
    // cancel is scripted.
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

std::vector<QString> ScriptedUi::jobNames() const
{
    std::vector<QString> result;
    for (const PrintRequest& request : printed)
        result.push_back(request.document.jobName);
    return result;
}

void ScriptedUi::recordWindow(WindowKind kind, const QString& caption)
{
    // The number of messages and refreshes so far are stored, so a test can tell which messages
    // came before the window; the content slots stay empty until the handler for its kind fills
    // one.
    windows.push_back({kind, caption, shown.size(), refreshCount, std::nullopt, std::nullopt, std::nullopt});
}

void ScriptedUi::show(const WindowContent& window)
{
    struct Recorder {
        ScriptedUi& ui;
        void operator()(const TestResultContent& content) const
        {
            ui.recordWindow(WindowKind::TestResults, toQString(content.caption));
            ui.windows.back().testResults = content;
        }
        void operator()(const AbiturResultContent& content) const
        {
            ui.recordWindow(WindowKind::AbiturResult, toQString(content.caption));
            ui.windows.back().abiturResult = content;
        }
        void operator()(const GroupRunContent& content) const
        {
            ui.recordWindow(WindowKind::GroupRunContent, toQString(content.caption));
            ui.windows.back().groupDisplay = content;
        }
        void operator()(const FhrResultContent& content) const
        {
            ui.recordWindow(WindowKind::FhrResult, content.caption);
            ui.fhrResults.push_back(content);
        }
        void operator()(const GradeStatisticsContent& content) const
        {
            ui.recordWindow(WindowKind::GradeStatistics, toQString(content.caption));
            ui.gradeStatistics.push_back(content);
        }
        void operator()(const CourseStatisticsWindow& content) const
        {
            ui.recordWindow(WindowKind::CourseStatistics, toQString(content.statistics.caption));
            // Course and subject statistics share one list, in the order their windows were shown.
            ui.cohortStatistics.push_back(content.statistics);
        }
        void operator()(const SubjectStatisticsWindow& content) const
        {
            ui.recordWindow(WindowKind::SubjectStatistics, toQString(content.statistics.caption));
            ui.cohortStatistics.push_back(content.statistics);
        }
        void operator()(const WhatIfWindow& content) const
        {
            ui.recordWindow(WindowKind::WhatIf, toQString(content.model.caption()));
            // The hook lets a test act inside the what-if dialog, as a user would before closing
            // it.
            if (ui.onWhatIfDialog)
                ui.onWhatIfDialog(content.model, content.showErrors);
        }
        void operator()(const PlanningWindow& content) const
        {
            ui.recordWindow(WindowKind::OralExamPlanning, QString::fromUtf8(kPlanningWindowName));
            ui.plannings.push_back(content.planning);
            if (ui.onOralExamPlanning)
                ui.onOralExamPlanning(content.planning, content.openWhatIf);
        }
    };
    // std::visit calls the Recorder overload for the content held in window.shown; each records
    // the window, then keeps its content or calls the test's hook.
    std::visit(Recorder{*this}, window.shown);
}

}  // namespace velmora::testing
