/*
 * Joins the student list, the editor and the session into the main window. Menus and the tool bar
 * are built from MainMenuTable and ToolBarTable, and each entry runs through runMenuAction;
 * signals from the list and the editor go to this class's slots. The editor's fields pass through
 * model_: load fills them from the current record, showEditor puts them into the widgets, and
 * storeEditor collects them back and stores them. After a command, refreshViews updates in a fixed
 * order: first counts and indicators, then the list position, the editor, the markers and the
 * status bar. completeAccelerators runs last in the constructor because it reads menu titles and
 * buttons built before it.
 */
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "commands/database/DatabaseCommands.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/StudentList.h"
#include "commands/database/TemplateCommands.h"
#include "commands/database/UndoCommands.h"
#include "commands/session/ShellCommands.h"
#include "commands/session/StartUp.h"
#include "storage/QtText.h"
#include "ui/Accelerators.h"
#include "ui/IndicatorField.h"
#include "ui/StudentListModel.h"
#include "ui/TextUndoKeys.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/EditorWidget.h"
#include "ui/editor/FieldWidgets.h"
#include "ui/windows/WindowPlacement.h"

namespace velmora {

namespace {

// Fixed RGB values for the alarm colours; any value outside these cases gives black.
QColor indicatorColour(IndicatorColour colour)
{
    switch (colour) {
    case IndicatorColour::Green:
        return QColor(0, 128, 0);
    case IndicatorColour::Purple:
        return QColor(128, 0, 128);
    case IndicatorColour::Fuchsia:
        return QColor(255, 0, 255);
    case IndicatorColour::Red:
        return QColor(255, 0, 0);
    }
    return Qt::black;
}

}  // namespace

MainWindow::MainWindow(Session& session, QtUi& ui, QWidget* parent)
    : QMainWindow(parent), session_(session), ui_(ui), model_(session), urlOpener_([this](const QUrl& url) {
          // When no program opens the URL, a message names it: a local file by its native path,
          // anything else by its URL text.
          if (!QDesktopServices::openUrl(url))
              ui_.message(
                  MessageKind::Information,
                  QStringLiteral("Es konnte kein Programm zum Anzeigen gestartet werden:\r") +
                      (url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString()));
      })
{
    // ui_ gets this window as the parent for its dialogs and as the editor views; the destructor
    // hands it nullptr again.
    ui_.setParent(this);
    ui_.setEditorViews(this);
    // A reason in the test result window leads to its place in the editor.
    ui_.setPlaceHandler([this](const FindingPlace& place) { editorWidget_->showPlace(place); });
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(kMainWindowTitle);
    setMinimumSize(kMainWindowMinimumWidth, kMainWindowMinimumHeight);

    // These are the steps CloseRequested may take when the window is asked to close.
    closingSteps_ = {SaveDatabase, SaveDatabaseAs, SaveTemplateOrReport, WriteSafetyCopy};

    list_ = new StudentListPanel(this);
    list_->setModel(new StudentListModel(session_.database, list_));
    editorWidget_ = new EditorWidget(this);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Hauptbereich"));
    splitter_->addWidget(list_);
    splitter_->addWidget(editorWidget_);
    // The list keeps its width while the editor takes every extra pixel as the window grows.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    splitter_->setContentsMargins(4, 4, 4, 0);
    // Once the person drags the divider, fitListWidth stops resizing the list.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { listWidthChosen_ = true; });
    setCentralWidget(splitter_);

    buildMenus();
    new TextUndoKeys(this);
    buildToolBar();
    buildStatusBar();
    connectEditor();
    // This must come after buildMenus and the editor, because it reads menuTitles_ and the
    // editor's buttons.
    completeAccelerators();

    // The ordinance has a single entry: its selection stays hidden.
    editorWidget_->setOrdinanceVisible(false);

    // Room for the title bar; fitToScreen() corrects by the real frame once it is shown.
    const QSize preferred(1240, 800);
    // The window fits the primary screen less 32 pixels for the title bar. An available area of
    // 1366 by 768 gives 1240 by 736, unless the minimum size is larger.
    if (const QScreen* screen = QApplication::primaryScreen())
        resize(preferred.boundedTo(screen->availableSize() - QSize(0, 32)).expandedTo(minimumSize()));
    else
        resize(preferred);
}

void MainWindow::showOnScreen()
{
    show();
    // The window manager has put its frame around the window by the next turns of the loop.
    QTimer::singleShot(100, this, &MainWindow::fitToScreen);
}

void MainWindow::fitToScreen()
{
    const QScreen* shown = screen();
    if (!shown || isMaximized() || isFullScreen())
        return;
    const QRect available = shown->availableGeometry();
    // The decoration is the frame's size minus the client area's size. The window is shrunk so
    // that window plus frame fits the available area.
    const QSize decoration = frameGeometry().size() - size();
    const QSize fitting = size().boundedTo(available.size() - decoration).expandedTo(minimumSize());
    if (fitting != size())
        resize(fitting);
    QRect frame = frameGeometry();
    // Right and bottom are clamped first, then left and top, so a frame larger than the screen
    // ends with its top-left corner visible. Take an available width of 0 to 1919 and a frame from
    // 1000 to 2100: it moves to end at 1919, starting at 819.
    frame.moveRight(std::min(frame.right(), available.right()));
    frame.moveBottom(std::min(frame.bottom(), available.bottom()));
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    if (frame.topLeft() != frameGeometry().topLeft())
        move(frame.topLeft());
}

MainWindow::~MainWindow()
{
    ui_.setEditorViews(nullptr);
}

Ui& MainWindow::ui()
{
    return ui_;
}

void MainWindow::buildMenus()
{
    // A std::function, so the lambda can call itself for submenus.
    std::function<void(QMenu*, const std::vector<MenuEntry>&)> fill =
        [&](QMenu* menu, const std::vector<MenuEntry>& entries) {
            for (const MenuEntry& entry : entries) {
                if (entry.separator) {
                    menu->addSeparator();
                } else if (!entry.entries.empty()) {
                    QMenu* submenu = menu->addMenu(entry.caption);
                    submenu->menuAction()->setStatusTip(entry.hint);
                    submenu->setToolTipsVisible(true);
                    fill(submenu, entry.entries);
                } else {
                    QAction* action = menu->addAction(entry.caption);
                    action->setStatusTip(entry.hint);
                    action->setShortcut(entry.shortcut);
                    connect(action, &QAction::triggered, this,
                            [this, run = entry.action, refreshes = entry.refreshesShell] {
                                runMenuAction(run, refreshes);
                            });
                    // refreshUndoActions uses these two actions, so the menu table is expected to
                    // carry both roles.
                    if (entry.role == MenuRole::Undo)
                        undoAction_ = action;
                    else if (entry.role == MenuRole::Redo)
                        redoAction_ = action;
                }
            }
            // This runs after every item is added, so letters taken by hand-set captions are known
            // first; submenus are completed in their own recursive call.
            CompleteAccelerators(*menu);
        };
    for (const MenuEntry& top : MainMenuTable()) {
        QMenu* menu = menuBar()->addMenu(top.caption);
        fill(menu, top.entries);
        // The original captions, trailing blanks included, are kept so fitMenuTitles can switch
        // between spread and trimmed titles.
        menuTitles_.append(top.caption);
    }
}

void MainWindow::completeAccelerators()
{
    // Every button a letter of its own: first those in view on every page (beside the menu
    // titles), then each page's buttons beside those.
    QString always;
    for (const QString& title : menuTitles_)
        always += AcceleratorOf(title);
    QList<QAbstractButton*> everywhere = list_->findChildren<QAbstractButton*>();
    // These are the editor's apply and undo buttons, which count among the buttons in view on
    // every page.
    for (const char* name : {"Uebernehmen", "Rueckgaengig"})
        everywhere << editorWidget_->findChild<QAbstractButton*>(QString::fromLatin1(name));
    always = CompleteAccelerators(everywhere, always);
    for (EditorPage* page : editorWidget_->pages())
        CompleteAccelerators(page->findChildren<QAbstractButton*>(), always + AcceleratorsIn(*page));
}

void MainWindow::fitMenuTitles()
{
    // The blanks behind the menu titles spread the menus over a wide window; in a narrow one
    // they would push the last menus out of sight, so they are left out there.
    const QList<QAction*> titles = menuBar()->actions();
    int needed = 0;
    for (const QString& title : menuTitles_)
        needed += menuBar()->fontMetrics().horizontalAdvance(QString(title).remove(QLatin1Char('&'))) + 20;
    const bool spread = needed <= width();
    for (int index = 0; index < titles.size() && index < menuTitles_.size(); ++index)
        titles[index]->setText(spread ? menuTitles_[index] : menuTitles_[index].trimmed());
}

void MainWindow::fitListWidth()
{
    // A sixth of the window for the names, so that a small window leaves the editor as much
    // room as it can; a width the person chose by dragging stays.
    if (listWidthChosen_)
        return;
    const int available = splitter_->width();
    // A splitter 1200 pixels wide gives the list 200 and one 1500 wide gives 210, the cap. The
    // list's minimum size hint is the floor.
    const int listWidth = std::clamp(available / 6, list_->minimumSizeHint().width(), 210);
    splitter_->setSizes({listWidth, available - listWidth});
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitMenuTitles();
    fitListWidth();
}

void MainWindow::buildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Schnellauswahl"));
    bar->setObjectName(QStringLiteral("Schnellauswahl"));
    bar->setToolTip(QStringLiteral("Schnellauswahl häufig gebrauchter Programm-Funktionen"));
    bar->setMovable(false);
    bar->setIconSize(QSize(22, 22));
    for (const ToolEntry& entry : ToolBarTable()) {
        if (entry.separatorBefore)
            bar->addSeparator();
        // Each entry builds its icon against the window's style.
        QAction* action = bar->addAction(entry.icon(*style()), entry.hint);
        action->setToolTip(entry.hint);
        action->setStatusTip(entry.hint);
        connect(
            action, &QAction::triggered, this,
            [this, run = entry.action, refreshes = entry.refreshesShell] { runMenuAction(run, refreshes); });
    }
}

void MainWindow::buildStatusBar()
{
    // Panel 1 is the status bar's message area, which shows the hint of the control under the
    // mouse; panels 2 and 3 stay. The indicators stand before them, where they are always in
    // view whatever the width of the window.
    notCumulative_ = new QLabel(QStringLiteral("nichtkum."), this);
    notCumulative_->setObjectName(QStringLiteral("nichtkum"));
    SetHint(notCumulative_,
            QStringLiteral(
                "Test's kumulativ durchführen (vorausgehende Test's mit einbeziehen) ist ausgeschaltet"));
    alarmIndicator_ = new IndicatorField(QStringLiteral("Alarmstufe"), this);
    connect(alarmIndicator_, &IndicatorField::doubleClicked, this,
            [this] { runMenuAction([](MenuContext& c) { c.showProgramSettings(); }); });
    auto* marker = new IndicatorField(QStringLiteral("Geaendert"), this);
    // The marker's visibility follows the dirty flag in refreshDirtyMarker.
    marker->setText(QStringLiteral(" !"));
    marker->setColours(Qt::red, Qt::white);
    SetHint(marker, QStringLiteral("Die Daten wurden geändert!"));
    dirtyMarker_ = marker;
    statusBar()->addPermanentWidget(notCumulative_);
    statusBar()->addPermanentWidget(alarmIndicator_);
    statusBar()->addPermanentWidget(dirtyMarker_);
    fileNamePanel_ = new QLabel(this);
    fileNamePanel_->setObjectName(QStringLiteral("Dateiname"));
    fileNamePanel_->setFrameShape(QFrame::StyledPanel);
    fileNamePanel_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("unbenannte Abidaten.ORK")) + 16);
    schoolPanel_ = new QLabel(this);
    schoolPanel_->setObjectName(QStringLiteral("Schulkurzname"));
    schoolPanel_->setFrameShape(QFrame::StyledPanel);
    // Room for 18 wide characters of the school's short name.
    schoolPanel_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("X").repeated(18)));
    statusBar()->addPermanentWidget(fileNamePanel_);
    statusBar()->addPermanentWidget(schoolPanel_);
}

void MainWindow::connectEditor()
{
    connect(list_, &StudentListPanel::lineClicked, this, &MainWindow::lineClicked);
    connect(list_, &StudentListPanel::moveRequested, this, &MainWindow::moveRequested);
    connect(list_, &StudentListPanel::recordRequested, this, &MainWindow::recordRequested);
    connect(editorWidget_, &EditorWidget::requested, this, &MainWindow::editorRequested);
    connect(editorWidget_, &EditorWidget::acceptRequested, this, &MainWindow::acceptEdits);
    connect(editorWidget_, &EditorWidget::undoRequested, this, &MainWindow::undoEdits);
    connect(editorWidget_, &EditorWidget::pageChanged, this, &MainWindow::pageChanged);
    connect(editorWidget_, &EditorWidget::subjectChanged, this, &MainWindow::subjectChanged);
    connect(editorWidget_, &EditorWidget::hauptfachClicked, this, &MainWindow::hauptfachClicked);
}

void MainWindow::startUp()
{
    StartUp(session_, ui());
    if (const QString problem = WindowSettingsProblem(); !problem.isEmpty())
        ui().message(MessageKind::Warning, problem);
    editorWidget_->setLists(session_);
    followList();
    // The new record is loaded and stored back once; the round trip changes nothing.
    model_.load();
    model_.store(ui_);

    // What the window does when it is shown.
    refreshIndicators();
    // The list selects the current record before the editor loads it, so both show the same
    // student.
    list_->select(session_.database.currentIndex());
    editorWidget_->showPage(EditorWidget::kPersonPage);
    model_.load();
    showEditor();
    refreshDirtyMarker();
    refreshStatusBar();
}

void MainWindow::openAtStart(const QString& path)
{
    // The path goes to ui_ first; then the open runs through runMenuAction just as the menu
    // command does.
    ui_.answerNextOpenWith(path);
    runMenuAction([](MenuContext& c) { OpenDatabase(c.session(), c.ui()); });
}

void MainWindow::followList()
{
    list_->follow(session_.database.currentIndex());
}

void MainWindow::showNewRecord()
{
    editorWidget_->showPage(EditorWidget::kPersonPage);
    // The name " ???" is selected, so typing replaces it.
    editorWidget_->nameField()->setFocus();
    // The focus is set before selectAll so the selection is active in the focused field.
    editorWidget_->nameField()->selectAll();
}

void MainWindow::showEditor()
{
    // The flag is true only while showFields fills the widgets from the model.
    showingEditor_ = true;
    editorWidget_->showFields(model_.fields());
    showingEditor_ = false;
}

void MainWindow::storeEditor()
{
    editorWidget_->collectFields(model_.fields());
    // A status the model refused is put back into the editor, and a changed name makes the list
    // follow so the list shows the new name.
    const StoreResult result = model_.store(ui_);
    if (result.statusRefused)
        editorWidget_->showStatus(model_.fields().status);
    if (result.nameChanged)
        followList();
    refreshDirtyMarker();
}

void MainWindow::showStatus(const QString& text)
{
    constexpr int kShownMilliseconds = 10000;
    // The message disappears after 10 seconds, or sooner if another one replaces it.
    statusBar()->showMessage(text, kShownMilliseconds);
}

void MainWindow::refreshViews()
{
    // The counts and the current index first, so that the editor loads the record the list
    // selects.
    refreshIndicators();
    followList();
    model_.load();
    showEditor();
    refreshDirtyMarker();
    refreshStatusBar();
}

void MainWindow::refreshIndicators()
{
    // The visible count is brought up to date before anything reads it.
    RefreshVisibleCount(session_);
    const AlarmIndicator indicator = AlarmIndicatorFor(session_.programSettings);
    alarmIndicator_->setText(indicator.text);
    // The text takes the alarm colour while the background stays the palette's base colour.
    alarmIndicator_->setColours(palette().color(QPalette::Base), indicatorColour(indicator.colour));
    alarmIndicator_->setToolTip(indicator.hint);
    alarmIndicator_->setStatusTip(indicator.hint);
}

void MainWindow::refreshUndoActions()
{
    undoAction_->setText(UndoMenuCaption(session_));
    undoAction_->setEnabled(session_.undo.canUndo());
    redoAction_->setText(RedoMenuCaption(session_));
    redoAction_->setEnabled(session_.undo.canRedo());
}

void MainWindow::refreshDirtyMarker()
{
    dirtyMarker_->setVisible(session_.database.dirty());
    refreshUndoActions();
    editorWidget_->showRemarkLength(model_.fields().remarkLength);
    list_->setRestoreEnabled(CanRestore(session_));
    notCumulative_->setVisible(NotCumulativeLabelVisible(session_.programSettings));
}

void MainWindow::refreshStatusBar()
{
    fileNamePanel_->setText(session_.database.fileName);
    setWindowTitle(MainWindowTitle(session_));
    schoolPanel_->setText(StatusSchoolName(session_));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close goes ahead only when CloseRequested agrees; otherwise the event is ignored and the
    // window stays open.
    if (CloseRequested(session_, ui(), closingSteps_))
        event->accept();
    else
        event->ignore();
}

}  // namespace velmora
