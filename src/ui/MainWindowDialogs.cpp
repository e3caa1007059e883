// The settings and list dialogs of the main window and what the window does after each.

#include "ui/MainWindow.h"
#include "ui/dialogs/AbiturSettingsDialog.h"
#include "ui/dialogs/PrintOptionsDialog.h"
#include "ui/dialogs/ProgramSettingsDialog.h"
#include "ui/dialogs/SchoolListDialog.h"
#include "ui/dialogs/SchoolSettingsDialog.h"
#include "ui/dialogs/SubjectSettingsDialog.h"
#include "ui/editor/EditorWidget.h"

namespace velmora {

void MainWindow::showProgramSettings()
{
    ProgramSettingsDialog dialog(session_, ui(), this);
    ui_.runDialog(dialog);
    afterSettingsDialog(false);
}

void MainWindow::showSchoolSettings()
{
    SchoolSettingsDialog dialog(session_, ui(), this);
    // "Beenden" rebuilt the catalogue, and with it the subject lists.
    afterSettingsDialog(ui_.runDialog(dialog) == QDialog::Accepted);
}

void MainWindow::showAbiturSettings()
{
    storeEditor();
    AbiturSettingsDialog dialog(session_, ui(), this);
    ui_.runDialog(dialog);
    afterSettingsDialog(false);
}

void MainWindow::showSubjectSettings()
{
    SubjectSettingsDialog dialog(subjectSettings_, session_, ui(), this);
    afterSettingsDialog(ui_.runDialog(dialog) == QDialog::Accepted);
}

void MainWindow::showSchoolList(SchoolListKind kind)
{
    storeEditor();
    SchoolListDialog dialog(kind, session_, ui(), this);
    ui_.runDialog(dialog);
    // The boxes get the list in memory whether it was written or not.
    afterSettingsDialog(true);
}

void MainWindow::showPrintOptions()
{
    storeEditor();
    PrintOptionsDialog dialog(session_, ui(), this);
    ui_.runDialog(dialog);
    afterSettingsDialog(false);
}

void MainWindow::afterSettingsDialog(bool selectionListsChanged)
{
    if (selectionListsChanged)
        editorWidget_->setLists(session_);
    refreshViews();
}

}  // namespace velmora
