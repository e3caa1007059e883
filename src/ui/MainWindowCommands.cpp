// The main window's handlers: each moves the controls into the editor's fields, calls one
// command and shows the result; the menu and tool bar actions run through runMenuAction.

#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>

#include "commands/database/GroupOperations.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/StudentList.h"
#include "commands/database/TemplateOperations.h"
#include "commands/editor/FieldChecks.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/runs/BllTotalCommand.h"
#include "commands/runs/CreditCommands.h"
#include "commands/runs/TestCommands.h"
#include "commands/session/ShellCommands.h"
#include "ui/InfoDialog.h"
#include "ui/MainWindow.h"
#include "ui/editor/EditorWidget.h"

namespace velmora {

// Every menu entry and tool button runs through here. An entry built without an action, such as
// the SBS import, reports through the Ui that it is not realised instead of doing nothing. Entries
// that clear refreshesShell (quitting, next and previous student) return before the refresh, so
// the window is not touched after close(). Navigation already refreshes the dirty marker in
// moveRequested.
void MainWindow::runMenuAction(const MenuAction& action, bool refreshesShell)
{
    if (action)
        action(*this);
    else
        ShowNotRealised(ui());
    if (!refreshesShell)
        return;
    // The commands refresh the list and the editor themselves; the shell follows the data.
    refreshDirtyMarker();
    refreshStatusBar();
}

// The boxes get the session's new selection lists before the record is shown again, so the
// record's values can be shown with the new entries in the boxes.
void MainWindow::refreshEditorLists()
{
    editorWidget_->setLists(session_);
    showEditor();
}

void MainWindow::lineClicked(int index)
{
    // The controls are copied into the model first, so selectRecord can store the edits of the
    // record being left before it switches to line `index`.
    editorWidget_->collectFields(model_.fields());
    const StoreResult result = model_.selectRecord(ui_, index);
    // Only the line of the record just stored can have changed.
    if (result.nameChanged)
        followList();
    else
        list_->select(session_.database.currentIndex());
    showEditor();
    refreshDirtyMarker();
}

void MainWindow::moveRequested(NavigationMove move)
{
    // Navigate reports which group buttons stay usable after the move, and the list panel enables
    // its upper and lower buttons from that. The menu's next and previous entries reach this
    // method too, through navigate().
    const NavigationState enabling = Navigate(session_, ui(), move);
    list_->setGroupsEnabled(enabling.upperEnabled, enabling.lowerEnabled);
    refreshDirtyMarker();
}

void MainWindow::recordRequested(RecordButton button)
{
    switch (button) {
    case RecordButton::Insert:
        // Only a successful insert switches to the person page. Delete and restore leave the
        // editor to the commands, and the dirty marker and status bar are refreshed after all
        // three.
        if (InsertRecord(session_, ui()))
            showNewRecord();
        break;
    case RecordButton::Delete:
        DeleteWithQuestion(session_, ui());
        break;
    case RecordButton::Restore:
        RestoreRecord(session_, ui());
        break;
    }
    refreshDirtyMarker();
    refreshStatusBar();
}

void MainWindow::editorRequested(const EditorRequest& request)
{
    Ui& commandUi = ui();
    // request.field is read by the action: as a TemplateField, a ReceiptData or a StudentTest.
    // request.row is the semester for demoting, with the same 1 and 0 for marked and unmarked as
    // the "Setzen" menu entries.
    switch (request.action) {
    case EditorAction::CopyToTemplate:
        CopyToTemplate(session_, commandUi, static_cast<TemplateField>(request.field), request.row);
        break;
    case EditorAction::IntroductoryMarksOn:
        SetIntroductoryMarks(session_, commandUi, 1);
        break;
    case EditorAction::IntroductoryMarksOff:
        SetIntroductoryMarks(session_, commandUi, 0);
        break;
    case EditorAction::CoursesToOwnClass:
        CoursesToOwnClass(session_, commandUi);
        break;
    case EditorAction::DemoteTwoSemesters:
        DemoteTwoSemesters(session_, commandUi, request.row);
        break;
    case EditorAction::ClearSemesterGrades:
        ClearSemesterGrades(session_, commandUi);
        break;
    case EditorAction::ClearDemotedGrades:
        ClearDemotedGrades(session_, commandUi);
        break;
    case EditorAction::PropagateReceiptData:
        PropagateReceiptData(session_, commandUi, static_cast<ReceiptData>(request.field));
        break;
    case EditorAction::StrikeRemarks:
        // Unlike the other actions, this one works on the editor's model and not through a session
        // command, so it collects the controls first and redraws the editor afterwards.
        editorWidget_->collectFields(model_.fields());
        model_.strikeRemarks(ui_);
        showEditor();
        break;
    case EditorAction::ComputeBllTotal:
        ComputeBLLTotal(session_, commandUi);
        break;
    case EditorAction::WithdrawCredits:
        RunCreditCommand(session_, commandUi, CreditCommand::WithdrawCredits);
        break;
    case EditorAction::StudentTest:
        RunStudentTest(session_, commandUi, static_cast<StudentTest>(request.field));
        break;
    }
    refreshDirtyMarker();
}

void MainWindow::acceptEdits()
{
    editorWidget_->collectFields(model_.fields());
    model_.acceptEdits(ui_);
    // The list is rebuilt because accepting may change the record's name line. The editor is shown
    // again from the stored fields before the hints go to the status bar.
    followList();
    showEditor();
    refreshDirtyMarker();
    // Values kept although nothing can be computed with them are named where the hints go.
    statusBar()->showMessage(FieldProblemSummary(model_.fields()));
}

void MainWindow::undoEdits()
{
    // No collectFields here: what is in the controls is dropped, and the model's kept state is
    // shown again.
    model_.undoEdits();
    followList();
    showEditor();
    refreshDirtyMarker();
}

void MainWindow::pageChanged()
{
    editorWidget_->collectFields(model_.fields());
    // pageChanged reports whether the record was reloaded. If it was, the whole editor is redrawn;
    // if not, only the status line changes.
    const bool reloaded = model_.pageChanged(ui_);
    followList();
    if (reloaded)
        showEditor();
    else
        editorWidget_->showStatus(model_.fields().status);
    refreshDirtyMarker();
}

void MainWindow::subjectChanged(int row)
{
    // While showingEditor_ is set, the change is ignored, so values the window itself puts into
    // the subject boxes are not passed back into the model.
    if (showingEditor_)
        return;
    editorWidget_->collectFields(model_.fields());
    model_.subjectChanged(row);
    // Rows count from 1, so row 1 is subjects[0].
    editorWidget_->showHauptfach(row, model_.fields().subjects[row - 1].hauptfach);
    editorWidget_->showHours(model_.fields().weeklyHours, model_.fields().hoursColour);
    refreshDirtyMarker();
}

// The row is not used: hauptfachMarkChanged works on all collected fields, and only the hours and
// their colour are redrawn.
void MainWindow::hauptfachClicked(int)
{
    editorWidget_->collectFields(model_.fields());
    model_.hauptfachMarkChanged();
    editorWidget_->showHours(model_.fields().weeklyHours, model_.fields().hoursColour);
}

void MainWindow::showProgramInformation()
{
    InfoDialog dialog(this);
    dialog.exec();
}

void MainWindow::openHelp()
{
    // The manual that comes with the program: installed in the shared folder, or beside the
    // program in its build folder.
    const QString programs = QCoreApplication::applicationDirPath();
    // Both places are relative to the executable's folder and are handed to HelpDocument in this
    // order. Only a path it returns is opened, through urlOpener_, so a test's opener sees it as
    // well.
    const QStringList shipped = {programs + QStringLiteral("/../share/velmora/handbuch"),
                                 programs + QStringLiteral("/handbuch")};
    if (const std::optional<QString> path = HelpDocument(session_, ui(), shipped))
        urlOpener_(QUrl::fromLocalFile(*path));
}

}  // namespace velmora
