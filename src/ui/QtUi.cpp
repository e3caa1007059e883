/*
 * Implements the Ui interface with Qt widgets. Messages and questions become message boxes, file
 * and folder choices become QFileDialogs, printing and previews go through printers_, and each
 * result content becomes its own window. Every dialog is parented through dialogParent, which
 * prefers the newest progress dialog of a running run over the main window. Background work runs
 * one item at a time. runInBackground first ends any earlier work, then creates a thread that is
 * only started after pending events have been handled. The thread is ended either by its queued
 * finished signal or by waitForBackground, and both paths pass through endBackground, which
 * reports any returned text as an error.
 */
#include "ui/QtUi.h"

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "commands/port/WindowContent.h"
#include "commands/session/ShellCommands.h"
#include "ui/Accelerators.h"
#include "ui/dialogs/LongMessageDialog.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrintoutActionsDialog.h"
#include "ui/print/PrintoutDialog.h"
#include "ui/windows/AbiturResultWindow.h"
#include "ui/windows/CohortStatisticsDialog.h"
#include "ui/windows/FhrResultDialog.h"
#include "ui/windows/GradeStatisticsDialog.h"
#include "ui/windows/GroupTestWindow.h"
#include "ui/windows/OralExamPlanningWindow.h"
#include "ui/windows/RunProgressDialog.h"
#include "ui/windows/TestResultWindow.h"
#include "ui/windows/WhatIfDialog.h"

namespace velmora {

namespace {

// A kind not listed gets no icon.
QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QString titleOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error:
        return QStringLiteral("Fehler");
    case MessageKind::Warning:
        return QStringLiteral("Warnung");
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Confirmation:
        return QStringLiteral("Bestätigung");
    }
    // A kind not listed falls back to the application title.
    return kApplicationTitle;
}

// A filter in the form "Beschreibung (*.A;*.B)|*.A;*.B" keeps its description, with the
// patterns separated by blanks as Qt expects them.
QString qtNameFilter(const QString& filter)
{
    // For example, "Beschreibung (*.A;*.B)|*.A;*.B" is cut to "Beschreibung (*.A;*.B)", and the
    // part from the last "(" onwards becomes "(*.A *.B)". A description with no "(" is kept as it
    // is, and everything after "|" is dropped.
    QString description = filter.section(QLatin1Char('|'), 0, 0);
    const qsizetype patterns = description.lastIndexOf(QLatin1Char('('));
    if (patterns >= 0)
        description.replace(patterns, description.size() - patterns,
                            description.mid(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return description;
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent);
    // An empty title gets a default that matches the mode.
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    else
        dialog.setWindowTitle(save ? QStringLiteral("Speichern unter") : QStringLiteral("Öffnen"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only a file that exists, while saving accepts any name.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtNameFilter(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setDirectory(request.initialFolder);
    // A proposed path is used only when saving and is ignored when opening.
    if (save && !request.proposedPath.isEmpty())
        dialog.selectFile(request.proposedPath);
    // Overwriting an existing file is confirmed by the dialog (the default of AcceptSave).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The first selected file is returned. Cancelling, or a selection that is empty, gives
    // nullopt.
    return dialog.selectedFiles().constFirst();
}

}  // namespace

// dialogRunner_ runs a dialog modally and returns the exec result. openBeside_ shows a dialog
// without blocking and brings it to the front.
QtUi::QtUi(QWidget* parent)
    : parent_(parent), dialogRunner_([](QDialog& dialog) { return dialog.exec(); }),
      openBeside_([](QDialog& dialog) {
          dialog.show();
          dialog.raise();
          dialog.activateWindow();
      })
{
}

QtUi::~QtUi()
{
    // A thread that was created but never started is started here, and the wait joins it, so
    // pending work runs to its end before the thread object is destroyed. Its returned text is not
    // shown.
    if (background_) {
        if (!background_->isFinished() && !background_->isRunning())
            background_->start();
        background_->wait();
    }
}

void QtUi::runInBackground(const QString& label, std::function<QString()> work)
{
    // Only one work item exists at a time. Earlier work is ended first, and its error is reported
    // first.
    waitForBackground();
    // The thread writes the text and endBackground reads it after the join. The shared pointer
    // keeps the text alive no matter which side lets go first.
    auto message = std::make_shared<QString>();
    // QThread::create does not start the thread. That happens in the timer below or in
    // waitForBackground.
    background_.reset(QThread::create([work = std::move(work), message] { *message = work(); }));
    backgroundMessage_ = message;
    // The end and the start below belong to this work only: the number tells them from those
    // of work run before (a thread of later work may sit at the same address).
    const quint64 run = ++backgroundRuns_;
    // Because the connection is queued, the slot runs later in the receiver's event loop. By then
    // waitForBackground may already have ended this work, or later work may have taken its place,
    // so the run number and background_ are both checked.
    QObject::connect(
        background_.get(), &QThread::finished, &backgroundReceiver_,
        [this, run] {
            if (run == backgroundRuns_ && background_)
                endBackground();
        },
        Qt::QueuedConnection);
    // The label stays in the status bar while the work runs, and endBackground clears it.
    showStatus(label);
    // The work begins once the window has shown what the command did: the events already
    // waiting (the views' refresh and painting) go first. A wait may have begun it before.
    QTimer::singleShot(0, &backgroundReceiver_, [this, run] {
        // A wait may already have started this work or ended it. In either case the timer does
        // nothing.
        if (run == backgroundRuns_ && background_ && !background_->isRunning() && !background_->isFinished())
            background_->start();
    });
}

void QtUi::waitForBackground()
{
    if (!background_)
        return;
    // Work that has already finished is only wrapped up.
    if (!background_->isFinished()) {
        if (!background_->isRunning())
            background_->start();  // not begun yet: the window has not been back in its event loop
        // The event loop is blocked during the join, so only the cursor shows that the program is
        // busy.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        background_->wait();
        QApplication::restoreOverrideCursor();
    }
    endBackground();
}

void QtUi::endBackground()
{
    // This joins again, so that when the call comes from the finished signal the thread has fully
    // returned before it is destroyed.
    background_->wait();
    // The text is copied before the shared pointer is released.
    const QString text = *backgroundMessage_;
    background_.reset();
    backgroundMessage_.reset();
    showStatus(QString());
    // The status is cleared before the error box opens. Empty text means the work succeeded.
    if (!text.isEmpty())
        message(MessageKind::Error, text);
}

// A progress dialog that makes itself the parent of the run's dialogs while it is open.
class QtUi::ShownProgress final : public RunProgress {
public:
    ShownProgress(QtUi& ui, const QString& label, int total)
        : ui_(ui), progress_(label, total, ui.dialogParent())
    {
        // Registering its dialog makes dialogParent choose it. The destructor pops the last entry,
        // so progress objects must be destroyed in the reverse order of their creation.
        ui_.runDialogs_.emplace_back(&progress_.dialog());
    }
    ~ShownProgress() override { ui_.runDialogs_.pop_back(); }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;

    bool step(int done) override { return progress_.step(done); }
    RunProgressDialog& progress() { return progress_; }

private:
    QtUi& ui_;
    RunProgressDialog progress_;
};

// Work without steps (reading or writing a file): a busy cursor while it lasts.
class BusyCursor final : public RunProgress {
public:
    // The cursor is restored when the object is destroyed, even if the work ends early.
    BusyCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyCursor() override { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    // This always returns true, since there is no control in which the user could answer.
    bool step(int) override { return true; }
};

std::unique_ptr<RunProgress> QtUi::startProgress(const QString& label, int total)
{
    // A total of zero or less means there are no steps to count, for example a total of 0 gets a
    // busy cursor.
    if (total <= 0)
        return std::make_unique<BusyCursor>();
    return std::make_unique<ShownProgress>(*this, label, total);
}

std::unique_ptr<RunProgress> QtUi::startFileProgress(const QString& label, int total)
{
    // With no steps, a file job gets the same busy cursor as startProgress.
    if (total <= 0)
        return startProgress(label, total);
    auto shown = std::make_unique<ShownProgress>(*this, label, total);
    shown->progress().makeFileWork();
    return shown;
}

QWidget* QtUi::dialogParent()
{
    // The newest progress dialog is searched first, and null entries are skipped. A hidden
    // progress dialog is shown so that the dialog's parent is on screen.
    for (auto dialog = runDialogs_.rbegin(); dialog != runDialogs_.rend(); ++dialog) {
        if (QWidget* progress = *dialog) {
            if (!progress->isVisible())
                progress->show();
            return progress;
        }
    }
    // With no run progress open, dialogs hang on the main window.
    return parent_;
}

QString QtUi::displayText(const QString& text)
{
    QString shown = text;
    // "\r\n" is replaced first so that it becomes one newline and not two. For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtUi::message(MessageKind kind, const QString& text)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, dialogParent());
    // The box is built first only so it can be measured. Text taller than the screen goes into
    // LongMessageDialog instead.
    if (TallerThanScreen(box)) {
        LongMessageDialog(iconOf(kind), titleOf(kind), displayText(text), dialogParent()).exec();
        return;
    }
    // The single OK button is both the default button and the escape button.
    QPushButton* ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void QtUi::buildQuestion(QMessageBox& box, bool noIsDefault)
{
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    // No is the default only for destructive questions, but Escape always answers No.
    box.setDefaultButton(noIsDefault ? no : yes);
    box.setEscapeButton(no);
}

bool QtUi::runQuestion(MessageKind kind, const QString& text, bool noIsDefault)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, dialogParent());
    buildQuestion(box, noIsDefault);
    box.exec();
    // Escape and closing the box both count as No.
    return box.buttonRole(box.clickedButton()) == QMessageBox::YesRole;
}

bool QtUi::ask(MessageKind kind, const QString& text)
{
    return runQuestion(kind, text, false);
}

bool QtUi::askDestructive(MessageKind kind, const QString& text)
{
    return runQuestion(kind, text, true);
}

int QtUi::choose(MessageKind kind, const QString& text, const QStringList& buttons, int defaultButton)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, dialogParent());
    QList<QPushButton*> pushButtons;
    QString accelerators;
    // The same accelerators string is passed on every call, so it carries state from one button to
    // the next.
    for (const QString& caption : buttons)
        pushButtons << box.addButton(WithFreeAccelerator(caption, accelerators), QMessageBox::ActionRole);
    // With no buttons, nothing is shown and -1 is returned.
    if (pushButtons.isEmpty())
        return -1;
    // A default index that is out of range leaves no button as the default.
    if (defaultButton >= 0 && defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons[defaultButton]);
    box.setEscapeButton(pushButtons.last());
    box.exec();
    const auto pressed = pushButtons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // Escape, or closing the box, picks the last button. For example, with three buttons that
    // returns 2.
    return pressed >= 0 ? static_cast<int>(pressed) : static_cast<int>(pushButtons.size()) - 1;
}

void QtUi::buildRunQuestion(QMessageBox& box)
{
    buildQuestion(box, false);
    // This replaces the escape button, so Escape answers "&Abbrechen" and not No.
    QPushButton* end = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setEscapeButton(end);
}

RunAnswer QtUi::askInRun(MessageKind kind, const QString& text)
{
    QMessageBox box(iconOf(kind), titleOf(kind), displayText(text), QMessageBox::NoButton, dialogParent());
    buildRunQuestion(box);
    box.exec();
    switch (box.buttonRole(box.clickedButton())) {
    case QMessageBox::YesRole:
        return RunAnswer::Yes;
    case QMessageBox::NoRole:
        return RunAnswer::No;
    // Every role other than Yes and No, closing the box included, ends the run.
    default:
        return RunAnswer::EndRun;
    }
}

std::optional<QString> QtUi::chooseFileToOpen(const FileDialogRequest& request)
{
    // A preset path is used once in place of the dialog, and taking it clears it.
    if (std::optional<QString> preset = takePresetOpenPath())
        return preset;
    return runFileDialog(dialogParent(), request, false);
}

std::optional<QString> QtUi::chooseFileToSave(const FileDialogRequest& request)
{
    return runFileDialog(dialogParent(), request, true);
}

std::optional<QString> QtUi::chooseFolder(const FileDialogRequest& request)
{
    QFileDialog dialog(dialogParent());
    dialog.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Ordner wählen") : request.title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtUi::previewDocument(const print::Document& document)
{
    // With no pdfTarget_ set, the preview gets a PdfTarget that was default constructed.
    PagePreviewDialog dialog(document, printers_, *this, dialogParent(),
                             pdfTarget_ ? pdfTarget_() : PdfTarget{});
    // The saved file is confirmed in the main window's status bar too, where it stays in view
    // once the preview is closed.
    if (auto* main = qobject_cast<QMainWindow*>(parent_.data()))
        QObject::connect(&dialog, &PagePreviewDialog::pdfSaved, main,
                         [main](const QString& note) { main->statusBar()->showMessage(note); });
    dialog.exec();
}

bool QtUi::printDocument(const print::Document& document)
{
    QString reason;
    // When printing fails, reason is filled in. The "\r" in the message below becomes a line break
    // through displayText.
    if (printers_.print(document, &reason))
        return true;
    message(MessageKind::Error,
            QStringLiteral("Der Ausdruck \"%1\" wurde NICHT gedruckt:\r%2").arg(document.jobName, reason));
    return false;
}

std::optional<QString> QtUi::printerProblem()
{
    return printers_.missingPrinter();
}

void QtUi::showPrintoutWindow(const QString& caption, const print::Document& document)
{
    PrintoutDialog dialog(caption, document, printers_, *this, dialogParent(),
                          pdfTarget_ ? pdfTarget_() : PdfTarget{});
    dialog.exec();
}

void QtUi::showPrintoutActions(const PrintoutActionsContent& window)
{
    PrintoutActionsDialog dialog(window, dialogParent());
    dialog.exec();
}

void QtUi::setUpPrinter()
{
    printers_.setUp(dialogParent());
}

print::PrinterFigures QtUi::printerFigures()
{
    return printers_.figures();
}

std::optional<QString> QtUi::takePresetOpenPath()
{
    // An optional that has been moved from is still engaged, so the reset is what makes the next
    // call return nullopt.
    std::optional<QString> path = std::move(presetOpenPath_);
    presetOpenPath_.reset();
    return path;
}

void QtUi::storeEditor()
{
    // Until views_ is set, this call and the two below do nothing.
    if (views_)
        views_->storeEditor();
}

void QtUi::refreshViews()
{
    if (views_)
        views_->refreshViews();
}

void QtUi::showStatus(const QString& text)
{
    if (views_)
        views_->showStatus(text);
}

namespace {

// The window of each content, a child of the main window.
struct ResultWindowOf {
    QWidget* parent;

    // One overload exists for each alternative of WindowContent::shown, which std::visit picks at
    // run time.
    std::unique_ptr<QDialog> operator()(const TestResultContent& content) const
    {
        return std::make_unique<TestResultWindow>(content, parent);
    }
    std::unique_ptr<QDialog> operator()(const AbiturResultContent& content) const
    {
        return std::make_unique<AbiturResultWindow>(content, parent);
    }
    std::unique_ptr<QDialog> operator()(const GroupRunContent& content) const
    {
        return std::make_unique<GroupTestWindow>(content, parent);
    }
    std::unique_ptr<QDialog> operator()(const FhrResultContent& content) const
    {
        return std::make_unique<FhrResultDialog>(content, parent);
    }
    std::unique_ptr<QDialog> operator()(const GradeStatisticsContent& content) const
    {
        return std::make_unique<GradeStatisticsDialog>(content, parent);
    }
    std::unique_ptr<QDialog> operator()(const CourseStatisticsWindow& content) const
    {
        return std::make_unique<CohortStatisticsDialog>(kCourseStatisticsName, content.statistics, parent);
    }
    std::unique_ptr<QDialog> operator()(const SubjectStatisticsWindow& content) const
    {
        return std::make_unique<CohortStatisticsDialog>(kSubjectStatisticsName, content.statistics, parent);
    }
    std::unique_ptr<QDialog> operator()(const WhatIfWindow& content) const
    {
        return std::make_unique<WhatIfDialog>(content.model, content.showErrors, parent);
    }
    std::unique_ptr<QDialog> operator()(const PlanningWindow& content) const
    {
        return std::make_unique<OralExamPlanningWindow>(content.planning, content.openWhatIf, parent);
    }
};

}  // namespace

void QtUi::showBesideEditor(const TestResultContent& content)
{
    // Only one test result window sits beside the editor at a time, so the previous one is
    // replaced.
    delete testResultWindow_;
    // This window is parented to the main window rather than to dialogParent, and it deletes
    // itself when closed.
    auto* shown = new TestResultWindow(content, parent_);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setPlaceHandler(placeHandler_);
    testResultWindow_ = shown;
    openBeside_(*shown);
}

void QtUi::show(const WindowContent& window)
{
    // Over a modal dialog (the what-if dialog) the editor is out of reach: the window is modal
    // there like the others.
    const auto* tests = std::get_if<TestResultContent>(&window.shown);
    // The window opens beside the editor only when a place handler exists and no modal dialog is
    // active. Otherwise it is shown modally like every other content.
    if (tests != nullptr && placeHandler_ && QApplication::activeModalWidget() == nullptr) {
        showBesideEditor(*tests);
        return;
    }
    // Every other content, and test results that fail the check above, gets a window from
    // ResultWindowOf that runs through runDialog.
    const std::unique_ptr<QDialog> shown = std::visit(ResultWindowOf{parent_}, window.shown);
    runDialog(*shown);
}

}  // namespace velmora
