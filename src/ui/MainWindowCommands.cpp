// The main window's handlers: each moves the controls into the editor's fields, calls one
// command and shows the result.

#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>

#include "commands/AbgangszeugnisCommands.h"
#include "commands/AbiturzeugnisCommands.h"
#include "commands/AbiturzeugnisGroupPrint.h"
#include "commands/BllTotalCommand.h"
#include "commands/ClipboardCommands.h"
#include "commands/CreditCommands.h"
#include "commands/DatabaseCommands.h"
#include "commands/DigitalAbiturzeugnisCommands.h"
#include "commands/FhrPrintCommands.h"
#include "commands/FhrWindowCommands.h"
#include "commands/FieldChecks.h"
#include "commands/GradeMaintenance.h"
#include "commands/GroupOperations.h"
#include "commands/GroupRunCommands.h"
#include "commands/OralExamPlanningCommands.h"
#include "commands/PrintCommands.h"
#include "commands/PrinterCommands.h"
#include "commands/ProjectionCommands.h"
#include "commands/RecordOperations.h"
#include "commands/ShellCommands.h"
#include "commands/SortDatabase.h"
#include "commands/StatisticsCommands.h"
#include "commands/StudentList.h"
#include "commands/TemplateOperations.h"
#include "commands/TestCommands.h"
#include "commands/TextImportCommand.h"
#include "commands/UndoCommands.h"
#include "commands/WhatIfCommands.h"
#include "ui/InfoDialog.h"
#include "ui/MainWindow.h"
#include "ui/editor/EditorWidget.h"

namespace velmora {

namespace {

const QUrl kProductPage(QStringLiteral("https://www.example.org/velmora/"));
const QUrl kMakerPage(QStringLiteral("https://www.example.org/"));

}  // namespace

void MainWindow::runCommand(Command command, int argument)
{
    Ui& commandUi = ui();
    switch (command) {
    case Command::None:
        return;
    case Command::NotRealised:
        ShowNotRealised(commandUi);
        break;
    case Command::NewDatabase:
        if (NewDatabase(session_, commandUi))
            showNewRecord();
        break;
    case Command::OpenDatabase:
        OpenDatabase(session_, commandUi);
        break;
    case Command::SaveDatabase:
        SaveDatabase(session_, commandUi);
        break;
    case Command::SaveDatabaseAs:
        SaveDatabaseAs(session_, commandUi);
        break;
    case Command::Quit:
        close();
        return;
    case Command::Undo:
        UndoLastStep(session_, commandUi);
        break;
    case Command::NextStudent:
        moveRequested(NavigationMove::Next);
        return;
    case Command::PreviousStudent:
        moveRequested(NavigationMove::Previous);
        return;
    case Command::Redo:
        RedoNextStep(session_, commandUi);
        break;
    case Command::Cut:
        CutRecord(session_, commandUi);
        break;
    case Command::Copy:
        CopyRecord(session_, commandUi);
        break;
    case Command::Paste:
        if (PasteRecord(session_, commandUi))
            showNewRecord();
        break;
    case Command::ShowClipboard:
        ShowClipboard(session_, commandUi);
        break;
    case Command::ResetTemplate:
        ResetTemplate(session_);
        break;
    case Command::Sort:
        SortDatabase(session_, commandUi, static_cast<SortOrder>(argument));
        break;
    case Command::IntroductoryMarks:
        SetIntroductoryMarks(session_, commandUi, static_cast<Word>(argument));
        break;
    case Command::DemoteTwoSemesters:
        DemoteTwoSemesters(session_, commandUi, argument);
        break;
    case Command::ClearSemesterGrades:
        ClearSemesterGrades(session_, commandUi);
        break;
    case Command::ClearDemotedGrades:
        ClearDemotedGrades(session_, commandUi);
        break;
    case Command::GroupIntroductoryMarks:
        GroupSetIntroductoryMarks(session_, commandUi);
        break;
    case Command::GroupClearSemesterGrades:
        GroupClearSemesterGrades(session_, commandUi);
        break;
    case Command::Credit:
        RunCreditCommand(session_, commandUi, static_cast<CreditCommand>(argument));
        break;
    case Command::GroupCredit:
        RunGroupCreditCommand(session_, commandUi, static_cast<CreditCommand>(argument));
        break;
    case Command::FhrTest:
        RunFHRTest(session_, commandUi, argument);
        break;
    case Command::FhrProjection:
        RunFHRProjection(session_, commandUi);
        break;
    case Command::FhrPair:
        RunFHRFixedPair(session_, commandUi, argument);
        break;
    case Command::FhrBestPair:
        RunFHRBestPair(session_, commandUi);
        break;
    case Command::AbiturProjection:
        RunAbiturProjection(session_, commandUi, static_cast<ProjectionKind>(argument));
        break;
    case Command::OralExamRecommendations:
        RunOralExamRecommendations(session_, commandUi);
        break;
    case Command::Statistics:
        ShowStatistics(session_, commandUi, StatisticsScope::AllActive,
                       static_cast<StatisticsItem>(argument));
        break;
    case Command::GroupStatistics:
        ShowStatistics(session_, commandUi, StatisticsScope::Group, static_cast<StatisticsItem>(argument));
        break;
    case Command::DigitalCertificate:
        ExportDigitalAbiturzeugnis(session_, commandUi,
                                   xschule::SchemaFolderOf(QCoreApplication::applicationDirPath()));
        break;
    case Command::DigitalCertificateGroup:
        ExportDigitalAbiturzeugnisGroup(session_, commandUi,
                                        xschule::SchemaFolderOf(QCoreApplication::applicationDirPath()));
        break;
    case Command::TextImport:
        if (ImportTextFile(session_, commandUi).classesAdded) {
            // The new classes reach the editor's selection boxes.
            editorWidget_->setLists(session_);
            showEditor();
        }
        break;
    case Command::ProgramSettings:
        showProgramSettings();
        break;
    case Command::SchoolSettings:
        showSchoolSettings();
        break;
    case Command::SchoolList:
        showSchoolList(static_cast<SchoolListKind>(argument));
        break;
    case Command::SubjectSettings:
        showSubjectSettings();
        break;
    case Command::AbiturSettings:
        showAbiturSettings();
        break;
    case Command::CleanUpDatabase:
        CleanUpDatabase(session_, commandUi);
        break;
    case Command::Help:
        openHelp();
        break;
    case Command::ProductWebPage:
        urlOpener_(kProductPage);
        break;
    case Command::MakerWebPage:
        urlOpener_(kMakerPage);
        break;
    case Command::ProgramInformation:
        showProgramInformation();
        break;
    case Command::PrintPreview:
        PrintCurrentStudent(session_, commandUi, static_cast<PrintForm>(argument), PrintDelivery::Preview);
        break;
    case Command::PrintDirect:
        PrintCurrentStudent(session_, commandUi, static_cast<PrintForm>(argument), PrintDelivery::Print);
        break;
    case Command::PrintGroup:
        PrintGroup(session_, commandUi, static_cast<PrintForm>(argument));
        break;
    case Command::AbiturzeugnisGroup:
        PrintAbiturzeugnisGroup(session_, commandUi);
        break;
    case Command::FhrPrint:
        RunFhrPrintItem(session_, commandUi, DecodeFhrPrintItem(argument));
        break;
    case Command::PrinterSetup:
        SetUpPrinter(commandUi);
        break;
    case Command::PrintOptions:
        showPrintOptions();
        break;
    case Command::PrinterInfoPage:
        PreviewPrinterInfoPage(commandUi);
        break;
    case Command::Abgangszeugnis:
        if (static_cast<PrintDelivery>(argument) == PrintDelivery::Preview)
            AbgangszeugnisVorschau(session_, commandUi);
        else
            AbgangszeugnisDrucken(session_, commandUi);
        break;
    case Command::Abiturzeugnis:
        AbiturzeugnisDruckVorbereitung(session_, commandUi, static_cast<PrintDelivery>(argument));
        break;
    case Command::StudentTest:
        RunStudentTest(session_, commandUi, static_cast<StudentTest>(argument));
        break;
    case Command::GroupRun:
        RunGroupCommand(session_, commandUi, argument);
        break;
    case Command::OralExamPlanning:
        RunOralExamPlanning(session_, commandUi);
        break;
    case Command::OralExamPlanningPrint:
        PrintOralExamPlanning(session_, commandUi, static_cast<PlanningPrint>(argument));
        break;
    }
    // The commands refresh the list and the editor themselves; the shell follows the data.
    refreshDirtyMarker();
    refreshStatusBar();
}

void MainWindow::lineClicked(int index)
{
    editorWidget_->collectFields(model_.fields());
    const int previous = session_.database.currentIndex;
    const StoreResult result = model_.selectRecord(dialogs_, index);
    // Only the line of the record just stored can have changed; the list itself is left as it
    // is, since this runs while it reports the click.
    if (result.nameChanged)
        list_->setLine(previous, listLine(previous));
    list_->select(session_.database.currentIndex);
    showEditor();
    refreshDirtyMarker();
}

void MainWindow::moveRequested(NavigationMove move)
{
    const NavigationState enabling = Navigate(session_, ui(), move);
    list_->setGroupsEnabled(enabling.upperEnabled, enabling.lowerEnabled);
    refreshDirtyMarker();
}

void MainWindow::recordRequested(RecordButton button)
{
    switch (button) {
    case RecordButton::Insert:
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
        editorWidget_->collectFields(model_.fields());
        model_.strikeRemarks(dialogs_);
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
    model_.acceptEdits(dialogs_);
    rebuildList();
    showEditor();
    refreshDirtyMarker();
    // Values kept although nothing can be computed with them are named where the hints go.
    statusBar()->showMessage(FieldProblemSummary(model_.fields()));
}

void MainWindow::undoEdits()
{
    model_.undoEdits();
    rebuildList();
    showEditor();
    refreshDirtyMarker();
}

void MainWindow::pageChanged()
{
    editorWidget_->collectFields(model_.fields());
    const bool reloaded = model_.pageChanged(dialogs_);
    rebuildList();
    if (reloaded)
        showEditor();
    else
        editorWidget_->showStatus(model_.fields().status);
    refreshDirtyMarker();
}

void MainWindow::subjectChanged(int row)
{
    if (showingEditor_)
        return;
    editorWidget_->collectFields(model_.fields());
    model_.subjectChanged(row);
    editorWidget_->showHauptfach(row, model_.fields().subjects[row - 1].hauptfach);
    editorWidget_->showHours(model_.fields().weeklyHours, model_.fields().hoursColour);
    refreshDirtyMarker();
}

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
    const QStringList shipped = {programs + QStringLiteral("/../share/velmora/handbuch"),
                                 programs + QStringLiteral("/handbuch")};
    if (const std::optional<QString> path = HelpDocument(session_, ui(), shipped))
        urlOpener_(QUrl::fromLocalFile(*path));
}

}  // namespace velmora
