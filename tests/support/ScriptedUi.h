#pragma once

// A Ui that answers from a script and records every message, so tests can assert the exact
// German texts and their order.

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "commands/port/Ui.h"
#include "commands/port/WindowContent.h"
#include "commands/print/PrintoutActions.h"
#include "commands/runs/FhrResultContent.h"
#include "commands/runs/OralExamPlanningCommands.h"
#include "evaluation/StatisticsContent.h"
#include "print/Page.h"
#include "print/PrinterFigures.h"

namespace velmora::testing {

struct ShownMessage {
    MessageKind kind;
    QString text;
    bool question;
    bool noIsDefault = false;  // a question before a destructive action
    QStringList buttons{};     // a question with buttons of its own (choose)
    int defaultButton = -1;
};

// A print request of a command: which document, and how it was to be delivered.
enum class PrintWay { Preview, Print, Window };
struct PrintRequest {
    PrintWay way;
    print::Document document;
    QString caption;  // the window's caption (Window only)
};

// A window a command asked to show, with what it showed: its caption, how many messages and
// questions had been shown and how often the views had been refreshed before it, so tests can
// assert the order.
enum class WindowKind {
    TestResults,
    AbiturResult,
    FhrResult,
    WhatIf,
    GradeStatistics,
    CourseStatistics,
    SubjectStatistics,
    GroupRunContent,
    OralExamPlanning,
};
struct ShownWindow {
    WindowKind kind;
    QString caption;
    std::size_t messagesBefore = 0;  // the number of messages shown before it
    int refreshesBefore = 0;
    std::optional<TestResultContent> testResults;
    std::optional<AbiturResultContent> abiturResult;
    std::optional<GroupRunContent> groupDisplay;
};

// The progress display of a long run: its label, its number of records and the steps reported.
struct ShownProgress {
    QString label;
    int total;
    std::vector<int> steps;
};

class ScriptedUi : public Ui {
public:
    // Answers given to questions in order; a question without a scripted answer fails the test.
    void answerNext(bool yes) { answers_.push_back(yes); }
    // The buttons pressed in the next questions with buttons of their own, by caption; a
    // caption the question does not offer fails the test.
    void pressNext(const QString& caption) { pressed_.push_back(caption); }
    // The answer to the next question inside a group run ("Abbrechen" is RunAnswer::EndRun);
    // without one, such a question takes the next answer of answerNext().
    void answerNextInRun(RunAnswer answer) { runAnswers_.push_back(answer); }
    // Paths chosen in the next open dialogs, and in the next save dialogs, in order;
    // std::nullopt means "cancelled". A dialog of a kind without a scripted path fails the test.
    void chooseNextFileToOpen(const std::optional<QString>& path);
    void chooseNextFileToSave(const std::optional<QString>& path);
    void chooseNextFolder(const std::optional<QString>& path);

    void message(MessageKind kind, const QString& text) override;
    bool ask(MessageKind kind, const QString& text) override;
    bool askDestructive(MessageKind kind, const QString& text) override;
    int choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton) override;
    RunAnswer askInRun(MessageKind kind, const QString& text) override;
    std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> chooseFileToSave(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FileDialogRequest& request) override;
    void showStatus(const QString& text) override { statusTexts << text; }
    void storeEditor() override { ++storeCount; }
    void refreshViews() override { ++refreshCount; }
    // The next long run is cancelled when it reports `done` records.
    void cancelProgressAt(int done) { cancelAt_ = done; }
    std::unique_ptr<RunProgress> startProgress(const QString& label, int total) override;
    // Recorded in `progress` as a run's.
    std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total) override
    {
        return startProgress(label, total);
    }

    // Recorded in `windows` and, by kind, in the lists of contents below.
    void show(const WindowContent& window) override;
    // What a test does while the planning window is open: double-click a row by calling
    // `openWhatIf`.
    std::function<void(const OralExamPlanning& planning,
                       const std::function<void(const PlanningRow&)>& openWhatIf)>
        onOralExamPlanning;

    // What a test does while the what-if dialog is open: work the model as the dialog's
    // controls do, and press "Fehleranzeige" by calling `showErrors`.
    std::function<void(WhatIfModel& model, const std::function<void()>& showErrors)> onWhatIfDialog;

    void previewDocument(const print::Document& document) override
    {
        printed.push_back({PrintWay::Preview, document, {}});
    }
    // A print job fails from the `failPrintsFrom`-th one on (counted from 1): it is recorded,
    // reported as the Qt dialogs do, and answered false.
    bool printDocument(const print::Document& document) override;
    std::optional<int> failPrintsFrom;
    // What printerProblem() answers: the reason no printer is set up.
    std::optional<QString> printerMissing;
    std::optional<QString> printerProblem() override { return printerMissing; }
    void showPrintoutWindow(const QString& caption, const print::Document& document) override
    {
        printed.push_back({PrintWay::Window, document, caption});
    }
    // A printout window with its buttons: recorded, then `onPrintoutActions` may press them.
    void showPrintoutActions(const PrintoutActionsContent& window) override
    {
        actionWindows.push_back(window);
        if (onPrintoutActions)
            onPrintoutActions(window);
    }
    std::function<void(const PrintoutActionsContent&)> onPrintoutActions;
    std::vector<PrintoutActionsContent> actionWindows;
    void setUpPrinter() override { ++printerSetups; }
    print::PrinterFigures printerFigures() override { return figures; }

    // Background work runs at once: its label is recorded in `backgroundLabels`, its message
    // shown as an error. Waits for it are counted in `backgroundWaits`.
    void runInBackground(const QString& label, std::function<QString()> work) override
    {
        backgroundLabels << label;
        if (const QString error = work(); !error.isEmpty())
            message(MessageKind::Error, error);
    }
    void waitForBackground() override { ++backgroundWaits; }
    QStringList backgroundLabels;
    int backgroundWaits = 0;

    std::vector<ShownMessage> shown;
    QStringList statusTexts;                      // the status bar confirmations, in order
    std::vector<FileDialogRequest> fileRequests;  // open, save and folder dialogs, in order
    int storeCount = 0;
    int refreshCount = 0;
    std::vector<PrintRequest> printed;  // every preview, print and printout window, in order
    int printerSetups = 0;
    print::PrinterFigures figures;  // what printerFigures() answers

    // The job names of the printed requests, in order.
    std::vector<QString> jobNames() const;
    std::vector<ShownWindow> windows;    // every window shown, in order
    std::deque<ShownProgress> progress;  // a deque: a running display keeps its entry
    // The contents of the windows shown, in order.
    std::vector<FhrResultContent> fhrResults;
    std::vector<GradeStatisticsContent> gradeStatistics;
    std::vector<CohortStatisticsContent> cohortStatistics;  // course and subject statistics
    std::vector<OralExamPlanning> plannings;

    // The texts shown, in order, with '\r' kept as stored.
    std::vector<QString> texts() const;
    // The kinds of the windows shown, in order.
    std::vector<WindowKind> windowKinds() const;
    bool allAnswersUsed() const
    {
        return answers_.empty() && runAnswers_.empty() && pressed_.empty() && filesToOpen_.empty() &&
               filesToSave_.empty() && folders_.empty();
    }

private:
    void recordWindow(WindowKind kind, const QString& caption);
    struct ScriptedFile {
        bool cancelled;
        QString path;
    };
    using ScriptedFiles = std::deque<ScriptedFile>;
    static ScriptedFile scripted(const std::optional<QString>& path);
    std::optional<QString> nextFile(const FileDialogRequest& request, ScriptedFiles& files, const char* kind);

    std::deque<bool> answers_;
    std::deque<QString> pressed_;
    std::deque<RunAnswer> runAnswers_;
    int printJobs_ = 0;
    ScriptedFiles filesToOpen_;
    ScriptedFiles filesToSave_;
    ScriptedFiles folders_;
    std::optional<int> cancelAt_;
};

}  // namespace velmora::testing
