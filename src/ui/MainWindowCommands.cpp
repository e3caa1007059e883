// The main window's handlers: each moves the controls into the editor's fields, calls one
// command and shows the result.

#include <QLineEdit>

#include "commands/ShellCommands.h"
#include "ui/InfoDialog.h"
#include "ui/MainWindow.h"
#include "ui/PendingCommands.h"
#include "ui/editor/EditorWidget.h"

namespace velmora {

namespace {

const QUrl kProductPage(QStringLiteral("https://www.example.org/velmora/"));
const QUrl kMakerPage(QStringLiteral("https://www.example.org/"));

pending::NavigationButton navigationButton(ListMove move)
{
    switch (move) {
    case ListMove::First:
        return pending::NavigationButton::First;
    case ListMove::BigJumpUp:
        return pending::NavigationButton::BigJumpUp;
    case ListMove::Previous:
        return pending::NavigationButton::Previous;
    case ListMove::Next:
        return pending::NavigationButton::Next;
    case ListMove::Last:
        return pending::NavigationButton::Last;
    case ListMove::BigJumpDown:
        return pending::NavigationButton::BigJumpDown;
    }
    return pending::NavigationButton::First;
}

pending::TemplatePart templatePart(TemplateButton button)
{
    switch (button) {
    case TemplateButton::Geschlecht:
        return pending::TemplatePart::Geschlecht;
    case TemplateButton::Geburtsort:
        return pending::TemplatePart::Geburtsort;
    case TemplateButton::Klasse:
        return pending::TemplatePart::Klasse;
    case TemplateButton::Tutor:
        return pending::TemplatePart::Tutor;
    case TemplateButton::Unbedenklichkeit:
        return pending::TemplatePart::Unbedenklichkeit;
    case TemplateButton::SubjectCanon:
        return pending::TemplatePart::SubjectCanon;
    case TemplateButton::CourseAssignment:
        return pending::TemplatePart::CourseAssignment;
    case TemplateButton::IntroductoryPattern:
        return pending::TemplatePart::IntroductoryPattern;
    case TemplateButton::LanguageName:
        return pending::TemplatePart::LanguageName;
    case TemplateButton::LanguageFull:
        return pending::TemplatePart::LanguageFull;
    case TemplateButton::AllLanguages:
        return pending::TemplatePart::AllLanguages;
    case TemplateButton::VerordnungsVersion:
        return pending::TemplatePart::VerordnungsVersion;
    case TemplateButton::CompletedName:
        return pending::TemplatePart::CompletedName;
    case TemplateButton::CompletedFull:
        return pending::TemplatePart::CompletedFull;
    case TemplateButton::AllCompleted:
        return pending::TemplatePart::AllCompleted;
    case TemplateButton::OberstufeVon:
        return pending::TemplatePart::OberstufeVon;
    case TemplateButton::OberstufeBis:
        return pending::TemplatePart::OberstufeBis;
    case TemplateButton::OberstufeBoth:
        return pending::TemplatePart::OberstufeBoth;
    }
    return pending::TemplatePart::Geschlecht;
}

pending::ReceiptData receiptData(ReceiptButton button)
{
    switch (button) {
    case ReceiptButton::Zeugnisart:
        return pending::ReceiptData::Zeugnisart;
    case ReceiptButton::Ueberlassungsart:
        return pending::ReceiptData::Ueberlassungsart;
    case ReceiptButton::Both:
        return pending::ReceiptData::Both;
    }
    return pending::ReceiptData::Both;
}

} // namespace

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
        pending::NewDatabase(session_, commandUi);
        break;
    case Command::OpenDatabase:
        pending::OpenDatabase(session_, commandUi);
        break;
    case Command::SaveDatabase:
        pending::SaveDatabase(session_, commandUi);
        break;
    case Command::SaveDatabaseAs:
        pending::SaveDatabaseAs(session_, commandUi);
        break;
    case Command::Quit:
        close();
        return;
    case Command::Cut:
        pending::CutRecord(session_, commandUi);
        break;
    case Command::Copy:
        pending::CopyRecord(session_, commandUi);
        break;
    case Command::Paste:
        pending::PasteRecord(session_, commandUi);
        editorWidget_->showPage(EditorWidget::kPersonPage);
        editorWidget_->nameField()->setFocus();
        break;
    case Command::ShowClipboard:
        pending::ShowClipboard(session_, commandUi);
        break;
    case Command::ResetTemplate:
        pending::ResetTemplate(session_, commandUi);
        break;
    case Command::Sort:
        pending::SortDatabase(session_, commandUi, static_cast<pending::SortOrder>(argument));
        break;
    case Command::IntroductoryMarks:
        pending::SetIntroductoryMarks(session_, commandUi, static_cast<Word>(argument));
        break;
    case Command::DemoteTwoSemesters:
        pending::DemoteTwoSemesters(session_, commandUi, argument);
        break;
    case Command::ClearSemesterGrades:
        pending::ClearSemesterGrades(session_, commandUi);
        break;
    case Command::ClearDemotedGrades:
        pending::ClearDemotedGrades(session_, commandUi);
        break;
    case Command::GroupIntroductoryMarks:
        pending::GroupSetIntroductoryMarks(session_, commandUi);
        break;
    case Command::GroupWithdrawCredits:
        pending::GroupWithdrawCredits(session_, commandUi);
        break;
    case Command::GroupClearSemesterGrades:
        pending::GroupClearSemesterGrades(session_, commandUi);
        break;
    case Command::DataExport:
        ShowDataExportInfo(commandUi);
        break;
    case Command::CleanUpDatabase:
        pending::CleanUpDatabase(session_, commandUi);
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

void MainWindow::moveRequested(ListMove move)
{
    const pending::NavigationEnabling enabling = pending::Navigate(session_, ui(), navigationButton(move));
    list_->setGroupsEnabled(enabling.upper, enabling.lower);
    refreshDirtyMarker();
}

void MainWindow::recordRequested(RecordButton button)
{
    switch (button) {
    case RecordButton::Insert:
        pending::InsertRecord(session_, ui());
        editorWidget_->showPage(EditorWidget::kPersonPage);
        editorWidget_->nameField()->setFocus();
        break;
    case RecordButton::Delete:
        pending::DeleteWithQuestion(session_, ui());
        break;
    case RecordButton::Restore:
        pending::RestoreRecord(session_, ui());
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
        pending::CopyToTemplate(session_, commandUi, templatePart(static_cast<TemplateButton>(request.field)),
                                request.row);
        break;
    case EditorAction::IntroductoryMarksOn:
        pending::SetIntroductoryMarks(session_, commandUi, 1);
        break;
    case EditorAction::IntroductoryMarksOff:
        pending::SetIntroductoryMarks(session_, commandUi, 0);
        break;
    case EditorAction::CoursesToOwnClass:
        pending::CoursesToOwnClass(session_, commandUi);
        break;
    case EditorAction::DemoteTwoSemesters:
        pending::DemoteTwoSemesters(session_, commandUi, request.row);
        break;
    case EditorAction::ClearSemesterGrades:
        pending::ClearSemesterGrades(session_, commandUi);
        break;
    case EditorAction::ClearDemotedGrades:
        pending::ClearDemotedGrades(session_, commandUi);
        break;
    case EditorAction::PropagateReceiptData:
        pending::PropagateReceiptData(session_, commandUi,
                                      receiptData(static_cast<ReceiptButton>(request.field)));
        break;
    case EditorAction::StrikeRemarks:
        editorWidget_->collectFields(model_.fields());
        model_.strikeRemarks(dialogs_);
        showEditor();
        break;
    case EditorAction::WithdrawCredits:
    case EditorAction::ComputeBllTotal:
        ShowNotRealised(commandUi);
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
    if (const std::optional<QString> path = HelpDocument(session_, ui()))
        urlOpener_(QUrl::fromLocalFile(*path));
}

} // namespace velmora
