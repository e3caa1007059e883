/*
 * GUI tests of the main window, built on the GuiTest fixture, whose window, session, dialogs,
 * openedUrls and helpers (find, retype, click, showPage, useRecords, listLines) every test uses.
 * The small helpers below look up top-level menus and actions by their caption and trigger them as
 * a click would. A typical test drives the named widgets or menu entries, then checks the effect
 * in several places: the session's database records, its dirty flag and undo stack, the messages
 * and questions recorded in dialogs, and the widgets themselves. KeyboardTest also needs an active
 * window, so that key presses travel through the window system.
 */
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "GuiTestSupport.h"
#include "storage/FileIo.h"
#include "ui/MenuTable.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Compares the whole title, including its accelerator ampersand and trailing blanks, so callers
// must pass it exactly as the bar shows it. It returns nullptr when no title matches, or when the
// matching action has no menu.
QMenu* topMenu(MainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Chooses the first menu entry with this caption, as a click would.
void choose(MainWindow& window, const QString& caption)
{
    // A failed ASSERT here ends only this helper, not the calling test; the streamed caption tells
    // which entry was missing.
    QAction* entry = findAction(window.menuBar()->actions(), caption);
    ASSERT_NE(entry, nullptr) << caption.toStdString();
    entry->trigger();
}

// Separators are skipped and submenus are not entered. The menu is dereferenced directly, so it
// must not be null.
QStringList captions(const QMenu* menu)
{
    QStringList result;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result.append(action->text());
    }
    return result;
}

using MainWindowTest = GuiTest;

TEST_F(MainWindowTest, TitleSizeAndMenuBar)
{
    // The minimum size is checked exactly, and MenuTitlesFitTheWindow relies on these same
    // numbers.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmora"));
    EXPECT_EQ(window->minimumSize(), QSize(798, 517));

    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles.append(action->text());
    // Eight titles carry eight trailing blanks, while "&Hilfe" carries six.
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("&Datei        "), QStringLiteral("&Bearbeiten        "),
                           QStringLiteral("&Setzen        "), QStringLiteral("&Testen        "),
                           QStringLiteral("Bere&chnen        "), QStringLiteral("D&rucken        "),
                           QStringLiteral("&Werkzeuge        "), QStringLiteral("&Einstellungen        "),
                           QStringLiteral("&Hilfe      ")}));

    EXPECT_EQ(captions(topMenu(*window, QStringLiteral("&Datei        "))),
              (QStringList{QStringLiteral("&Neu"), QStringLiteral("&Öffnen..."), QStringLiteral("&Speichern"),
                           QStringLiteral("Speichern &unter..."), QStringLiteral("&Drucker einrichten"),
                           QStringLiteral("Programm-&Einstellungen"), QStringLiteral("Programm &beenden")}));
    EXPECT_EQ(captions(topMenu(*window, QStringLiteral("&Hilfe      "))),
              (QStringList{QStringLiteral("&Hilfe zum Programm"), QStringLiteral("&Velmora im Internet"),
                           QStringLiteral("H&ersteller im Internet"),
                           QStringLiteral("&Informationen zum Programm")}));

    const QList<QAction*> all = window->menuBar()->actions();
    // These captions lie below the top level, yet they are looked up from the bar's own actions,
    // so findAction has to search submenus as well. fromUtf8 is needed because the umlauts in
    // these char literals are UTF-8 bytes.
    for (const char* caption :
         {"Sortieren der Datenbank", "nach Klassen absteigend (...,11b,11a)",
          "&2 Semester zurückstufen ins ...", "Be&wertungen zurückgestufter Semester löschen",
          "Zulassung zur &mündlichen Prüfung", "Fächer-Bewertungs-Statistik (für alle aktiven Schüler)",
          "Druck&vorschau", "&Info-Seite zu Druck(er)", "von SBS-Daten (Schüler)", "Datenbankbereinigung",
          "S&onder-Einstellungen", "&Abitur-Einstellungen"})
        EXPECT_NE(findAction(all, QString::fromUtf8(caption)), nullptr) << caption;
    // The group test is looked up inside the "&Testen" menu only, so that a caption elsewhere
    // cannot satisfy it.
    QAction* group = findAction(topMenu(*window, QStringLiteral("&Testen        "))->actions(),
                                QStringLiteral("f&ür GRUPPE ..."));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->statusTip(),
              QStringLiteral("testet die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ..."));
    // actions() also returns separators, so the count of 10 includes any separators in the sort
    // submenu.
    EXPECT_EQ(findAction(all, QStringLiteral("Sortieren der Datenbank"))->menu()->actions().size(), 10);
}

// The blanks behind the titles spread the menus in a wide window; at the smallest size they are
// left out so that every menu stays in view.
TEST_F(MainWindowTest, MenuTitlesFitTheWindow)
{
    // The window starts wide, so the titles are expected with their blanks before the resize
    // strips them.
    window->resize(1240, 800);
    window->show();
    EXPECT_EQ(window->menuBar()->actions().constFirst()->text(), QStringLiteral("&Datei        "));
    window->resize(798, 517);
    // Lets the window handle the resize before the titles are read; without it the old titles
    // might still be shown.
    QApplication::processEvents();
    EXPECT_EQ(window->menuBar()->actions().constFirst()->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(window->menuBar()->actions().constLast()->text(), QStringLiteral("&Hilfe"));
    // A size hint no wider than the window means no title is pushed out of view.
    EXPECT_LE(window->menuBar()->sizeHint().width(), window->width());
}

TEST_F(MainWindowTest, ToolBarHintsAndStatusBar)
{
    auto* bar = find<QToolBar>(QStringLiteral("Schnellauswahl"));
    QStringList hints;
    for (QAction* action : bar->actions()) {
        // Only non-separator actions that have both a hint and an icon are counted. Their hints
        // must therefore appear in the same order as the entries of ToolBarTable.
        if (!action->isSeparator() && !action->statusTip().isEmpty() && action->icon().isNull() == false)
            hints.append(action->statusTip());
    }
    QStringList expected;
    for (const ToolEntry& entry : ToolBarTable())
        expected.append(entry.hint);
    EXPECT_EQ(hints, expected);
    // The hint is matched verbatim against the table's text.
    EXPECT_TRUE(expected.contains(QStringLiteral("entgegen internenm Schlüssel sortieren")));

    EXPECT_EQ(find<QLabel>(QStringLiteral("Dateiname"))->text(), QStringLiteral("unbenannte Abidaten.ORK"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("Schulkurzname"))->text(), QStringLiteral("Gymnasium am Dom"));
}

TEST_F(MainWindowTest, PlaceholderCommandsShowTheInformation)
{
    // This entry is the only menu entry without an action of its own (see MenuTableTest).
    // Triggering it shows exactly one information message.
    findAction(window->menuBar()->actions(), QStringLiteral("von SBS-Daten (Schüler)"))->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    for (const ShownMessage& shown : dialogs.shown) {
        EXPECT_EQ(shown.kind, MessageKind::Information);
        EXPECT_EQ(shown.text, QStringLiteral("Diese Funktion ist derzeit noch NICHT realisiert!"));
    }
}

TEST_F(MainWindowTest, TypingAStudentStoresItIntoTheRecord)
{
    window->show();
    retype(QStringLiteral("Name"), QStringLiteral("Musterfrau"));
    retype(QStringLiteral("Vorname"), QStringLiteral("Erika"));
    // The cursor is placed at the start before typing. The six digits "030288" are then stored as
    // "03.02.88", so the dots come from the field and not from the typing.
    find<QLineEdit>(QStringLiteral("Geburtsdatum"))->setCursorPosition(0);
    type(find<QLineEdit>(QStringLiteral("Geburtsdatum")), QStringLiteral("030288"));
    click(QStringLiteral("Geschlecht1"));
    retypeBox(QStringLiteral("Klasse"), QStringLiteral("12b"));
    click(QStringLiteral("Attest"));

    showPage(EditorWidget::kCoursesPage);
    find<QComboBox>(QStringLiteral("Fachname4"))->setCurrentText(QStringLiteral("Englisch"));
    retype(QStringLiteral("Bewertung4_1"), QStringLiteral("11"));
    // Only "12" is stored from the three typed digits, so the points field takes just two
    // characters.
    retype(QStringLiteral("Bewertung4_2"), QStringLiteral("123"));
    click(QStringLiteral("Anrechnung4_1"));
    click(QStringLiteral("Pruefung_schr4"));

    showPage(EditorWidget::kAbiturPage);
    // The counter counts the line break as two characters, as it is stored (CR LF). That gives "
    // - - -" (8) + 2 + "nimmt am Austausch teil" (23) = 33.
    append(QStringLiteral("Bemerkungen"), QStringLiteral("\nnimmt am Austausch teil"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("BemerkungenZeichen"))->text(),
              QStringLiteral("33 Zeichen (von: 1000)"));

    // Nothing reaches the record until this click; all the following checks read the stored
    // record.
    click(QStringLiteral("Uebernehmen"));

    const StudentRecord& record = session.database.records()[0];
    EXPECT_EQ(record.Name.get(), "Musterfrau");
    EXPECT_EQ(record.Vorname.get(), "Erika");
    EXPECT_EQ(record.Geburtsdatum.get(), "03.02.88");
    EXPECT_EQ(record.Geschlecht, 1);
    EXPECT_EQ(record.Klasse.get(), "12b");
    EXPECT_EQ(record.Attest, 1);
    EXPECT_EQ(record.row(4).Fachname.get(), "Englisch");
    EXPECT_EQ(record.row(4).Semesterdaten[0].Bewertung.get(), "11");
    EXPECT_EQ(record.row(4).Semesterdaten[1].Bewertung.get(), "12");
    EXPECT_EQ(record.row(4).Semesterdaten[0].Anrechnung, 1);
    EXPECT_EQ(record.row(4).Pruefung_schr, 1);
    // The existing remark "   - - -" stays in front of the appended line, and the typed "\n" is
    // stored as "\r\n".
    EXPECT_STREQ(record.Bemerkungen, "   - - -\r\nnimmt am Austausch teil");
    EXPECT_TRUE(session.database.dirty());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Geaendert"))->isVisible());
    EXPECT_EQ(listLines().front(), QStringLiteral("Musterfrau, Erika"));
    // The written result appears once the record is loaded again.
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("Bewertung_schr4"))->isHidden());
    // The whole round trip must pass without any message or question.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, ChoosingASubjectUpdatesMainSubjectAndHours)
{
    showPage(EditorWidget::kCoursesPage);
    auto* hours = find<QLineEdit>(QStringLiteral("Wochenstunden"));
    // The starting total of 12 is drawn in red.
    EXPECT_EQ(hours->text(), QStringLiteral("12"));
    EXPECT_EQ(hours->palette().color(QPalette::Text), QColor(Qt::red));

    find<QComboBox>(QStringLiteral("Fachname10"))->setCurrentText(QStringLiteral("Englisch"));
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("Hauptfach10"))->isChecked());
    // The expected totals imply that the course adds 4 hours as a main subject (12 → 16) and 2
    // hours without (16 → 14).
    EXPECT_EQ(hours->text(), QStringLiteral("16"));
    click(QStringLiteral("Hauptfach10"));
    EXPECT_EQ(hours->text(), QStringLiteral("14"));
    EXPECT_TRUE(session.database.dirty());
    // Which "Hauptfach" boxes may be checked differs from row to row: row 1 is disabled, row 7
    // enabled.
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Hauptfach1"))->isEnabled());
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("Hauptfach7"))->isEnabled());
}

// Capital umlauts keep their dots: a line of the list is high enough for the tallest accented
// capitals, at the usual font size and at 150 %.
TEST_F(MainWindowTest, ListLinesKeepTheDotsOfCapitalUmlauts)
{
    StudentRecord record = BlankTestRecord(defaults, 1);
    SetText(record.Name, "Özdemir");
    SetText(record.Vorname, "Ärmel");
    useRecords({record});
    const QFont usual = window->font();
    for (const double scale : {1.0, 1.5}) {
        QFont font = usual;
        font.setPointSizeF(usual.pointSizeF() * scale);
        window->setFont(font);
        QAbstractItemView* list = window->studentList()->list();
        // Forces the item layout after the font change; otherwise visualRect could still report
        // the old line height.
        list->doItemsLayout();
        const QFontMetrics metrics(list->font());
        const QRect line = list->visualRect(list->model()->index(0, 0));
        // The rectangle is measured from the baseline, so its top is negative for glyphs above it.
        const QRect glyphs = metrics.boundingRect(QStringLiteral("ÖÄÜ"));  // from the baseline
        // The text stands in the middle of its line.
        const int baseline = line.top() + (line.height() - metrics.height()) / 2 + metrics.ascent();
        EXPECT_GE(baseline + glyphs.top(), line.top()) << scale;
        EXPECT_LE(baseline + glyphs.bottom(), line.bottom()) << scale;
    }
    // Puts back the font the window started with.
    window->setFont(usual);
}

TEST_F(MainWindowTest, ListClicksSelectAndStore)
{
    StudentRecord anna = BlankTestRecord(defaults, 1);
    SetText(anna.Name, "Adler");
    SetText(anna.Vorname, "Anna");
    StudentRecord bernd = BlankTestRecord(defaults, 2);
    SetText(bernd.Name, "Brandt");
    SetText(bernd.Vorname, "Bernd");
    useRecords({anna, bernd});
    ASSERT_EQ(listLines(), (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Brandt, Bernd")}));

    // The typed first name is not stored yet; choosing another line must store it first, as the
    // check on record 0 shows.
    retype(QStringLiteral("Vorname"), QStringLiteral("Annette"));
    chooseLine(1);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(session.database.records()[0].Vorname.get(), "Annette");
    EXPECT_EQ(listLines().front(), QStringLiteral("Adler, Annette"));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Name"))->text(), QStringLiteral("Brandt"));
    // "2" is the number given to the second BlankTestRecord.
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("interneNummer"))->text(), QStringLiteral("2"));
}

TEST_F(MainWindowTest, DeletingThroughTheStatusIsRefused)
{
    // Choosing the second status option and storing it is refused with one message. The record
    // keeps kActive, and the first option is checked again.
    click(QStringLiteral("aktiv2"));
    click(QStringLiteral("Uebernehmen"));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral(
                  "Das Löschen von Schülern / Datensätzen \rist nur über die Schaltfläche unten möglich!"));
    EXPECT_EQ(session.database.records()[0].aktiv, kActive);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("aktiv1"))->isChecked());
}

TEST_F(MainWindowTest, StrikingTheRemarks)
{
    showPage(EditorWidget::kAbiturPage);
    append(QStringLiteral("Bemerkungen"), QStringLiteral(" und mehr"));
    // The dirty flag is cleared here, so the final check shows that striking the remarks marks the
    // data as changed by itself.
    session.database.setDirty(false);
    click(QStringLiteral("Streichung"));
    // Striking replaces the whole remark with the placeholder and drops the appended text.
    EXPECT_STREQ(session.database.records()[0].Bemerkungen, "   - - -");
    EXPECT_EQ(find<QPlainTextEdit>(QStringLiteral("Bemerkungen"))->toPlainText(), QStringLiteral("   - - -"));
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(MainWindowTest, ClosingAsksAndWritesTheSafetyCopy)
{
    std::vector<std::string> steps;
    // Four steps are passed in order: save, saveAs, template and safety copy. Each lambda records
    // its name, so the test can see which ones ran.
    window->setClosingSteps({[&](Session&, Ui&) {
                                 steps.push_back("save");
                                 return SaveOutcome::Saved;
                             },
                             [&](Session&, Ui&) {
                                 steps.push_back("saveAs");
                                 return SaveOutcome::Saved;
                             },
                             [&](Session&, Ui&) { steps.push_back("template"); },
                             [&](Session&, Ui&) { steps.push_back("safety"); }});
    window->show();
    // With the first answer "no", close() returns false, the window stays open and no step runs.
    dialogs.answerNext(false);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(steps.empty());

    // A typed change reaches the record before the save question.
    retype(QStringLiteral("Geburtsort"), QStringLiteral("Anklam"));
    // After "yes" to the first question and "Nein" to the save question, only the safety copy is
    // written; both save steps are skipped.
    dialogs.answerNext(true);
    dialogs.pressNext(QStringLiteral("Nein"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(steps, std::vector<std::string>{"safety"});
    // The save question separates its lines with a bare "\r".
    EXPECT_EQ(dialogs.texts().back(),
              QStringLiteral("Die Daten wurden geändert!\r\rSollen die Änderungen gespeichert werden?"));
    EXPECT_EQ(session.database.records()[0].Geburtsort.get(), "Anklam");
}

TEST_F(MainWindowTest, HelpAndWebPages)
{
    // The manual the build puts beside the programs, until the school puts its own into the
    // program folder.
    choose(*window, QStringLiteral("&Hilfe zum Programm"));
    // Opening the manual shows no message. It opens the file under the application folder's
    // "handbuch" directory.
    EXPECT_TRUE(dialogs.shown.empty());
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(openedUrls[0], QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                                 QStringLiteral("/handbuch/Bedienungsanleitung.html")));
    // Once a manual exists in the program folder, that file is opened instead.
    ASSERT_TRUE(
        WriteFileAtomically(session.programFile(QStringLiteral("Bedienungsanleitung.html")), "<html>"));
    choose(*window, QStringLiteral("&Hilfe zum Programm"));
    choose(*window, QStringLiteral("&Velmora im Internet"));
    choose(*window, QStringLiteral("H&ersteller im Internet"));
    // Four openings in total: the manual twice, then the two web pages.
    ASSERT_EQ(openedUrls.size(), 4u);
    EXPECT_EQ(openedUrls[1],
              QUrl::fromLocalFile(session.programFile(QStringLiteral("Bedienungsanleitung.html"))));
    EXPECT_EQ(openedUrls[2].host(), QStringLiteral("www.example.org"));
}

TEST_F(MainWindowTest, IndicatorsFollowTheSettings)
{
    window->show();
    auto* indicator = find<QLineEdit>(QStringLiteral("Alarmstufe"));
    // By default the indicator reads " A" and the "nichtkum" label is hidden.
    EXPECT_EQ(indicator->text(), QStringLiteral(" A"));
    EXPECT_FALSE(find<QLabel>(QStringLiteral("nichtkum"))->isVisible());
    session.programSettings.alleTestergebnisse = 0;
    session.programSettings.AlarmSchwelle = 2;
    session.programSettings.kumulativ = 0;
    window->refreshIndicators();
    // Refreshes the dirty marker too, so the test can show that a settings change does not count
    // as a data change.
    window->refreshDirtyMarker();
    EXPECT_EQ(indicator->text(), QStringLiteral(" F"));
    EXPECT_EQ(indicator->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(indicator->toolTip(), QStringLiteral("bei Test´s werden NUR Fehler angezeigt!!!"));
    EXPECT_TRUE(find<QLabel>(QStringLiteral("nichtkum"))->isVisible());
    EXPECT_FALSE(session.database.dirty());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Geaendert"))->isHidden());
}

}  // namespace

namespace {

// The start stores the new record back from the editor once; that round trip changes nothing,
// so the data count as unchanged without an undo step.
TEST_F(MainWindowTest, StartingUpLeavesTheDataUnchanged)
{
    EXPECT_FALSE(session.database.dirty());
    EXPECT_FALSE(session.undo.canUndo());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Geaendert"))->isHidden());
}

TEST_F(MainWindowTest, ANewDatabaseSelectsTheNameSoTypingReplacesIt)
{
    choose(*window, QStringLiteral("&Neu"));
    QLineEdit* name = find<QLineEdit>(QStringLiteral("Name"));
    EXPECT_EQ(window->focusWidget(), name);
    EXPECT_EQ(name->selectedText(), QStringLiteral(" ???"));
    EXPECT_EQ(window->editor()->tabs()->currentIndex(), EditorWidget::kPersonPage);
}

// Tab enters "Anrede" and "Status" on the checked option: only that one is a tab stop.
TEST_F(MainWindowTest, TabEntersOptionGroupsOnTheCheckedOption)
{
    StudentRecord record = BlankTestRecord(defaults);
    record.Geschlecht = 2;
    useRecords({record});
    // Buttons are named group plus index, from 0 to count - 1. A button counts as a stop when its
    // focus policy includes TabFocus.
    const auto tabStops = [this](const QString& group, int count) {
        QStringList stops;
        for (int index = 0; index < count; ++index) {
            auto* button = find<QRadioButton>(group + QString::number(index));
            if (button->focusPolicy() & Qt::TabFocus)
                stops.append(button->objectName());
        }
        return stops;
    };
    EXPECT_EQ(tabStops(QStringLiteral("Geschlecht"), 4), QStringList{QStringLiteral("Geschlecht2")});
    // An active record has the second of the three status buttons as its only stop.
    EXPECT_EQ(tabStops(QStringLiteral("aktiv"), 3), QStringList{QStringLiteral("aktiv1")});
    click(QStringLiteral("Geschlecht3"));
    EXPECT_EQ(tabStops(QStringLiteral("Geschlecht"), 4), QStringList{QStringLiteral("Geschlecht3")});
}

}  // namespace

namespace {

TEST_F(MainWindowTest, UndoAndRedoNameTheirStep)
{
    QMenu* edit = topMenu(*window, QStringLiteral("&Bearbeiten        "));
    ASSERT_NE(edit, nullptr);
    // Undo and redo are expected as the first two entries of "&Bearbeiten".
    QAction* undo = edit->actions().at(0);
    QAction* redo = edit->actions().at(1);
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));

    useRecords({BlankTestRecord(defaults)});
    retype(QStringLiteral("Name"), QStringLiteral("Musterfrau"));
    click(QStringLiteral("Uebernehmen"));
    // After the sort, the undo entry still names "Übernehmen", so the sort adds no step of its
    // own.
    choose(*window, QStringLiteral("nach Name aufsteigend (A-->Z)"));
    EXPECT_EQ(undo->text(), QStringLiteral("&Rückgängig: Übernehmen"));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(find<QLineEdit>(QStringLiteral("Geaendert"))->isHidden());
    EXPECT_FALSE(redo->isEnabled());

    // Undoing returns to the stored starting state, which also clears the dirty flag and hides the
    // marker.
    undo->trigger();
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Name"))->text(), QStringLiteral(" ???"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederholen: Übernehmen"));
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(session.database.dirty());
    EXPECT_TRUE(find<QLineEdit>(QStringLiteral("Geaendert"))->isHidden());

    redo->trigger();
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("Name"))->text(), QStringLiteral("Musterfrau"));
    // An empty first name still leaves the comma and blank in the list text.
    EXPECT_EQ(ListText(session.database.current()), QStringLiteral("Musterfrau, "));
}

}  // namespace

namespace {

// Keys through the window system, as a person presses them: the window must be active.
class KeyboardTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        useRecords({BlankTestRecord(defaults), BlankTestRecord(defaults)});
        window->show();
        window->activateWindow();
        // Key clicks only reach shortcuts through the window system when the window is active. A
        // failure here stops the test before any keys are sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(KeyboardTest, StrgZTakesBackTheFieldsTypingThenTheLastCommand)
{
    retype(QStringLiteral("Name"), QStringLiteral("Musterfrau"));
    click(QStringLiteral("Uebernehmen"));
    auto* name = find<QLineEdit>(QStringLiteral("Name"));
    name->setFocus();
    // Moves the cursor to the end without selecting, so the "x" is appended instead of replacing
    // the text.
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("x"));
    EXPECT_EQ(name->text(), QStringLiteral("Musterfraux"));
    // The first Ctrl+Z undoes the field's own typing; only the second one reaches the window's
    // undo step.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Musterfrau"));  // the field's own typing
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral(" ???"));  // then "Rückgängig: Übernehmen"
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Musterfrau"));
}

TEST_F(KeyboardTest, AltPageKeysGoToTheNextAndPreviousStudentFromAnyField)
{
    const QList<QAction*> menus = window->menuBar()->actions();
    EXPECT_NE(findAction(menus, {QStringLiteral("&Bearbeiten"), QStringLiteral("&nächster Schüler")}),
              nullptr);
    EXPECT_NE(findAction(menus, {QStringLiteral("&Bearbeiten"), QStringLiteral("&voriger Schüler")}),
              nullptr);
    showPage(EditorWidget::kCoursesPage);
    auto* points = find<QLineEdit>(QStringLiteral("Bewertung1_1"));
    points->setFocus();
    // Alt+PageDown and Alt+PageUp switch the student from a points field while its focus is kept.
    QTest::keyClick(points, Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(window->focusWidget(), points);  // the typing goes on where it was
    QTest::keyClick(points, Qt::Key_PageUp, Qt::AltModifier);
    EXPECT_EQ(session.database.currentIndex(), 0);
}

TEST_F(KeyboardTest, EnterAndDownGoDownAColumnOfPointsTabAlongTheRow)
{
    showPage(EditorWidget::kCoursesPage);
    auto* first = find<QLineEdit>(QStringLiteral("Bewertung1_2"));
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("12"));
    // Return and Down move one row down in the same semester column. Tab moves along the row to
    // the credit box.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Bewertung2_2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Bewertung3_2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Bewertung2_2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Anrechnung2_2"));
    // Leaving the field with Return keeps the typed "12".
    EXPECT_EQ(first->text(), QStringLiteral("12"));
}

// Captions of the program's own may not share an accelerator within a menu.
TEST_F(MainWindowTest, HelpMenuAcceleratorsAreDistinct)
{
    QStringList keys;
    for (const QString& caption : captions(topMenu(*window, QStringLiteral("&Hilfe      ")))) {
        // The accelerator is the character after the first '&'. It is lowercased, so that
        // differences in case do not count.
        const qsizetype mark = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(mark, 0) << caption.toStdString();
        keys.append(caption.mid(mark + 1, 1).toLower());
    }
    keys.removeDuplicates();
    // Four distinct keys for four help entries means no two entries share one.
    EXPECT_EQ(keys.size(), 4);
}

}  // namespace
