#pragma once

// TMainForm: the main window with menus, tool bar, student list, editor and status bar. Its
// handlers only move values between the controls and the editor's fields and call commands.

#include <QMainWindow>
#include <QUrl>
#include <functional>

#include "commands/editor/StudentEditor.h"
#include "commands/port/Ui.h"
#include "commands/session/ClosingCommands.h"
#include "commands/session/Session.h"
#include "commands/settings/SchoolListCommands.h"
#include "commands/settings/SubjectSettingsForm.h"
#include "ui/MenuContext.h"
#include "ui/MenuTable.h"
#include "ui/QtUi.h"
#include "ui/StudentListPanel.h"
#include "ui/editor/EditorRequest.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QSplitter;

namespace velmora {

class EditorWidget;
class IndicatorField;

class MainWindow : public QMainWindow, private MenuContext, private EditorViews {
    Q_OBJECT

public:
    // `ui` is the Ui of the commands run from this window: its dialogs and result windows
    // belong to this window, and its editor and views are this window's.
    MainWindow(Session& session, QtUi& ui, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start of the program: support files, template, the first record, then the views.
    void startUp();
    // Shows the window at the start of the program, title bar and status bar within the
    // available screen.
    void showOnScreen();
    // Opens `path` as if it had been chosen in the open dialog.
    void openAtStart(const QString& path);

    // The Ui port for commands run from this window.
    Ui& ui() override;

    // StoreEditor / LoadEditor with the views around them.
    void storeEditor() override;
    void refreshViews() override;
    void showStatus(const QString& text) override;
    void refreshIndicators();
    // The dirty marker, the remark counter, the restore button and the undo entries.
    void refreshDirtyMarker();

    // How web pages and the manual are opened (the desktop's default, replaced in tests).
    void setUrlOpener(std::function<void(const QUrl&)> opener) { urlOpener_ = std::move(opener); }
    void setClosingSteps(ClosingSteps steps) { closingSteps_ = std::move(steps); }
    // How the settings and list dialogs and the result windows are run: modally with exec(),
    // or by a test that drives the dialog's widgets and returns its result.
    void setDialogRunner(std::function<int(QDialog&)> runner) { ui_.setDialogRunner(std::move(runner)); }

    EditorWidget* editor() const { return editorWidget_; }
    StudentListPanel* studentList() const { return list_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    // Runs the action of a menu entry or tool button (an empty one is not realised yet); then
    // the dirty marker and the status bar follow the data when `refreshesShell`.
    void runMenuAction(const MenuAction& action, bool refreshesShell = true);
    void buildStatusBar();
    void completeAccelerators();
    void fitMenuTitles();
    void fitListWidth();
    // The whole window, title bar and status bar included, within the available screen.
    void fitToScreen();
    void connectEditor();

    // The list follows the records the last commands changed; the current record is selected.
    void followList();
    void showEditor();
    // After insert and paste: the person page with the focus on "Name:".
    void showNewRecord() override;
    void refreshStatusBar();
    void refreshUndoActions();

    // Editor events.
    void lineClicked(int index);
    void moveRequested(NavigationMove move);
    void recordRequested(RecordButton button);
    void editorRequested(const EditorRequest& request);
    void acceptEdits();
    void undoEdits();
    void pageChanged();
    void subjectChanged(int row);
    void hauptfachClicked(int row);

    // The window's services to the menu actions.
    Session& session() override { return session_; }
    void refreshEditorLists() override;
    void navigate(NavigationMove move) override { moveRequested(move); }
    void quit() override { close(); }
    void showProgramInformation() override;
    void openHelp() override;
    void openUrl(const QUrl& url) override { urlOpener_(url); }

    // The settings and list dialogs (MainWindowDialogs.cpp). Each stores the editor first and
    // afterwards brings the views up to date: indicators, list, selection lists, current record.
    void showProgramSettings() override;
    void showSchoolSettings() override;
    void showAbiturSettings() override;
    void showSubjectSettings() override;
    void showSchoolList(SchoolListKind kind) override;
    void showPrintOptions() override;
    void afterSettingsDialog(bool selectionListsChanged);

    Session& session_;
    QtUi& ui_;
    StudentEditor model_;
    ClosingSteps closingSteps_;
    std::function<void(const QUrl&)> urlOpener_;
    SubjectSettingsForm subjectSettings_;  // remembers the entry shown last

    QSplitter* splitter_ = nullptr;
    bool listWidthChosen_ = false;  // the person dragged the splitter
    StudentListPanel* list_ = nullptr;
    EditorWidget* editorWidget_ = nullptr;
    QLineEdit* dirtyMarker_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    IndicatorField* alarmIndicator_ = nullptr;
    QLabel* notCumulative_ = nullptr;
    QStringList menuTitles_;
    QLabel* fileNamePanel_ = nullptr;
    QLabel* schoolPanel_ = nullptr;
    bool showingEditor_ = false;
};

}  // namespace velmora
