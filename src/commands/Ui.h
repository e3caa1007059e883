#pragma once

// The port through which commands talk to the person: messages, questions, file choices and
// requests to show a window. The Qt implementation lives in ui/, tests use a scripted one.
// Message texts are the program's own; a '\r' inside a text is a line break.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "commands/GroupRunContent.h"
#include "commands/PrintoutActions.h"
#include "compute/AbiturResultContent.h"
#include "print/Page.h"
#include "print/PrinterFigures.h"
#include "rules/TestResultContent.h"

namespace velmora {

struct CohortStatisticsContent;
struct FhrResultContent;
struct GradeStatisticsContent;
struct OralExamPlanning;
struct PlanningRow;
class WhatIfModel;

enum class MessageKind { Error, Warning, Information, Confirmation };

// The answer to a question asked inside a group run: "Abbrechen" ends the whole run.
enum class RunAnswer { Yes, No, EndRun };

struct FileDialogRequest {
    QString title;  // empty: the dialog's usual title
    QString initialFolder;
    QString filter;            // e.g. "Abiturdaten-Datei (*.ORK)"
    QString defaultExtension;  // without dot, e.g. "ORK"
    QString proposedPath;      // save dialogs only
};

// The progress of a long run, shown while it lasts.
class RunProgress {
public:
    virtual ~RunProgress() = default;  // the run is over: the display closes
    // Called after each record of the run with the number of records done; false once the
    // person has cancelled the run.
    virtual bool step(int done) = 0;
};

class Ui {
public:
    virtual ~Ui() = default;

    // A message with an OK button.
    virtual void message(MessageKind kind, const QString& text) = 0;
    // A question with Yes/No buttons; true for Yes.
    virtual bool ask(MessageKind kind, const QString& text) = 0;
    // The question before a destructive action (deleting, clearing, withdrawing): "Nein" is
    // the default button, so a hurried Enter keeps the data.
    virtual bool askDestructive(MessageKind kind, const QString& text) { return ask(kind, text); }
    // A question with buttons of its own (e.g. "Überschreiben", "Abbrechen"): the index of the
    // button pressed. Enter presses `defaultButton`, Escape the last button. Headless callers
    // take the default.
    virtual int choose(MessageKind /*kind*/, const QString& /*text*/, const QStringList& /*buttons*/,
                       int defaultButton)
    {
        return defaultButton;
    }
    // A question inside a group run, with "Ja", "Nein" and "Abbrechen" (ends the whole run).
    virtual RunAnswer askInRun(MessageKind kind, const QString& text)
    {
        return ask(kind, text) ? RunAnswer::Yes : RunAnswer::No;
    }

    // The chosen path, or nothing when the person cancelled.
    virtual std::optional<QString> chooseFileToOpen(const FileDialogRequest& request) = 0;
    // Save dialogs confirm before an existing file is overwritten.
    virtual std::optional<QString> chooseFileToSave(const FileDialogRequest& request) = 0;
    // A folder (the request's title and initial folder); nothing when the person cancelled.
    // Headless callers choose none.
    virtual std::optional<QString> chooseFolder(const FileDialogRequest& /*request*/) { return std::nullopt; }

    // The editor and the views around it. Commands store the editor into the current record
    // before they work and ask for the views to be refreshed afterwards; headless callers
    // have no editor and keep the defaults.
    virtual void storeEditor() {}
    virtual void refreshViews() {}

    // Printing. A document is one print job (print/Page.h). Headless callers print nothing.
    // The preview "Seitenvorschau" of one document; it can print it or save it as PDF.
    virtual void previewDocument(const print::Document&) {}
    // The document as one job on the current printer, without preview; false when it was not
    // printed (the reason has been shown).
    virtual bool printDocument(const print::Document&) { return true; }
    // Why nothing can be printed (no printer set up), or nothing when printing can start.
    virtual std::optional<QString> printerProblem() { return std::nullopt; }
    // A small window of one printout with "Vorschau", "Drucken" and "Beenden".
    virtual void showPrintoutWindow(const QString& /*caption*/, const print::Document&) {}
    // A printout window with a button for each way of printing (a certificate's pages and the
    // combined job), and "Beenden".
    virtual void showPrintoutActions(const PrintoutActionsContent&) {}
    // "Drucker einrichten": the platform's printer dialog; the printer chosen is kept for the run.
    virtual void setUpPrinter() {}
    // The figures of the current printer for the printer information page.
    virtual print::PrinterFigures printerFigures() { return {}; }
    // Result windows, shown modally; headless callers show nothing. Commands build what a
    // window shows from the session (commands/ResultWindows.h).
    // The test result window "Test: " + titel.
    virtual void showTestResults(const TestResultContent&) {}
    // The Abitur result window: blocks, total points, grade and the texts of the computation.
    virtual void showAbiturResult(const AbiturResultContent&) {}
    // The group display "Gruppen-Test-Anzeige" of a group run.
    virtual void showGroupRunContent(const GroupRunContent&) {}

    // A run over `total` records begins; `label` says what it does. Headless runs go on to
    // the end. A `total` of 0 is work on a file that reports no steps: the program shows that
    // it is busy.
    virtual std::unique_ptr<RunProgress> startProgress(const QString& label, int total);
    // Reading or writing a file of `total` records: its steps are shown as a run's, but the work
    // cannot be cancelled (a half-read or half-written file helps nobody).
    virtual std::unique_ptr<RunProgress> startFileProgress(const QString& label, int total)
    {
        return startProgress(label, total);
    }

    // The windows of the computations, shown modally. Headless callers show nothing.
    // The FHR window ("Ergebnis: " + titel).
    virtual void showFhrResult(const FhrResultContent&) {}
    // The what-if dialog of the oral examinations, bound to `model` while it is open;
    // "Fehleranzeige" calls `showErrors`.
    virtual void showWhatIfDialog(WhatIfModel&, const std::function<void()>& /*showErrors*/) {}
    // "Abitur-Ergebnis-Statistik", "Kurs-Bewertungs-Statistik" and "Fach-Bewertungs-Statistik".
    virtual void showGradeStatistics(const GradeStatisticsContent&) {}
    virtual void showCourseStatistics(const CohortStatisticsContent&) {}
    virtual void showSubjectStatistics(const CohortStatisticsContent&) {}
    // "Planung der mündlichen Prüfungen"; a double-click on a row calls `openWhatIf`.
    virtual void showOralExamPlanning(const OralExamPlanning&,
                                      const std::function<void(const PlanningRow&)>& /*openWhatIf*/)
    {
    }
};

inline std::unique_ptr<RunProgress> Ui::startProgress(const QString&, int)
{
    class Uncancelled final : public RunProgress {
        bool step(int) override { return true; }
    };
    return std::make_unique<Uncancelled>();
}

}  // namespace velmora
