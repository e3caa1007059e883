/*
 * Implements the headless Ui. Messages, windows, status text and printouts are dropped. Every
 * Yes/No question gets the one answer fixed at construction, and choose returns the default
 * button. File and folder choices return nothing, progress never reports a cancel, and background
 * work runs at once on the caller's thread.
 */
#include "commands/port/HeadlessUi.h"

#include "print/PrinterFigures.h"

namespace velmora {

void HeadlessUi::message(MessageKind, const QString&) {}

bool HeadlessUi::ask(MessageKind, const QString&)
{
    // One answer for every question, set by the constructor and No by default; askDestructive and
    // askInRun pass through here.
    return answerYes_;
}

// Through ask(), so a Ui that reports its questions reports these as well.
bool HeadlessUi::askDestructive(MessageKind kind, const QString& text)
{
    return ask(kind, text);
}

int HeadlessUi::choose(MessageKind, const QString&, const QStringList&, int defaultButton)
{
    return defaultButton;
}

RunAnswer HeadlessUi::askInRun(MessageKind kind, const QString& text)
{
    // EndRun is never returned, so no question asked here can end a group run.
    return ask(kind, text) ? RunAnswer::Yes : RunAnswer::No;
}

std::optional<QString> HeadlessUi::chooseFileToOpen(const FileDialogRequest&)
{
    return std::nullopt;
}

std::optional<QString> HeadlessUi::chooseFileToSave(const FileDialogRequest&)
{
    return std::nullopt;
}

std::optional<QString> HeadlessUi::chooseFolder(const FileDialogRequest&)
{
    return std::nullopt;
}

std::unique_ptr<RunProgress> HeadlessUi::startProgress(const QString&, int)
{
    // A fresh UncancelledProgress for each run, so step() always returns true and no run is
    // cancelled from this side.
    return std::make_unique<UncancelledProgress>();
}

std::unique_ptr<RunProgress> HeadlessUi::startFileProgress(const QString&, int)
{
    return std::make_unique<UncancelledProgress>();
}

void HeadlessUi::previewDocument(const print::Document&) {}

bool HeadlessUi::printDocument(const print::Document&)
{
    // Every job counts as taken, so PrintDocuments never returns PrintFailed with this Ui.
    return true;
}

std::optional<QString> HeadlessUi::printerProblem()
{
    // No printer problem, so RunGroupPrint always goes past its printer check.
    return std::nullopt;
}

void HeadlessUi::showPrintoutWindow(const QString&, const print::Document&) {}

void HeadlessUi::showPrintoutActions(const PrintoutActionsContent&) {}

void HeadlessUi::setUpPrinter() {}

print::PrinterFigures HeadlessUi::printerFigures()
{
    return {};
}

void HeadlessUi::storeEditor() {}

void HeadlessUi::refreshViews() {}

void HeadlessUi::showStatus(const QString&) {}

void HeadlessUi::show(const WindowContent&) {}

void HeadlessUi::runInBackground(const QString&, std::function<QString()> work)
{
    // The work runs synchronously, so its effects are complete when this returns; that is why
    // waitForBackground has nothing to wait for.
    if (const QString error = work(); !error.isEmpty())
        message(MessageKind::Error, error);
}

void HeadlessUi::waitForBackground() {}

}  // namespace velmora
