/*
 * Each test fills the session with a record through useRecords, then sets `inspect`, a callback
 * that gets the result window as a QDialog while it is shown and checks its widgets by object
 * name. The command is then fired through a menu path (trigger) or a tool button, and the test
 * checks afterwards how often the callback ran. Where the window must show computed numbers, the
 * same student test is first run straight against a ScriptedUi, and its result is what the window
 * is compared with. Messages shown instead of a window are recorded in dialogs.shown.
 */
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "ShownDialogTest.h"
#include "commands/runs/TestCommands.h"
#include "support/RecordBuilder.h"
#include "support/ScriptedUi.h"
#include "ui/editor/EditorWidget.h"

// The test result window and the Abitur result window, each opened through its menu item or
// button on a prepared session; the window is inspected while it is shown and then closed.

using namespace velmora;
using namespace velmora::testing;

namespace {

// Fixture that pins two program settings before each test and gives short access to the shown
// dialog's line edits and to a named sample student.
class ResultWindowsTest : public ShownDialogTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the two values below are the starting point of every test
        // unless a test changes them itself, as TestListOpensAtItsFirstReasonWithTheVerdictInFull
        // does.
        ShownDialogTest::SetUp();
        // With 0, a test that passes shows a message rather than a result window;
        // PassedTestsShowTheMessageAndAButtonRunsTheSameCommand depends on this and fails if any
        // window opens.
        session.programSettings.alleTestergebnisse = 0;
        // Threshold 1 appears in the window as "ab Warnungen", so a single warning already turns
        // the verdict into "Tests NICHT bestanden!!!".
        session.programSettings.AlarmSchwelle = 1;
    }

    // Text of the shown dialog's QLineEdit with this object name, found through the base class's
    // control lookup.
    QString field(const QString& objectName) const { return control<QLineEdit>(objectName)->text(); }

    // The typical student under a fixed name, so every window title ends in "(Anna Muster)".
    static StudentRecord anna()
    {
        return RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster");
    }
};

}  // namespace

TEST_F(ResultWindowsTest, ResultWindowListsTheFindingsInColour)
{
    // Sport despite a medical certificate: a warning, which alarms from "ab Warnungen" on.
    useRecords({RecordBuilder(anna()).attest()});
    ScriptedUi quiet;
    // The quiet run opens no real window; its counters give the total that the real window's
    // "Anzahl" field must repeat.
    const TestRun expected = RunStudentTest(session, quiet, StudentTest::SubjectChoice);
    // Counts the calls of `inspect`; the check of 1 at the end shows that the menu entry opened
    // exactly one window.
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TFehlerAnzeigeForm"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test: Fächer-Auswahl (Anna Muster)"));
        EXPECT_EQ(dialog.minimumSize(), QSize(710, 305));
        EXPECT_EQ(field(QStringLiteral("Schwelle")), QStringLiteral("ab Warnungen"));
        EXPECT_EQ(field(QStringLiteral("Gesamtergebnis")), QStringLiteral("Tests NICHT bestanden!!!"));
        EXPECT_TRUE(control<QWidget>(QStringLiteral("Anzahlen"))->isVisible());
        EXPECT_EQ(field(QStringLiteral("Warnungen")), QStringLiteral("1"));
        EXPECT_EQ(field(QStringLiteral("Fehler")), QStringLiteral("0"));
        // Compared with the direct run, not with a fixed number, so the check holds whatever count
        // of single tests the subject choice runs.
        EXPECT_EQ(field(QStringLiteral("Anzahl")), QString::number(expected.table.counters.total));
        // Keyboard focus starts on the close button, not in the list.
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(QStringLiteral("Beenden")));

        auto* list = control<QTextBrowser>(QStringLiteral("Einzeltests"));
        // The list is read block by block: the test's heading, the outcome line with "-->", the
        // indented reason, then an empty block before the next test.
        const QTextBlock first = list->document()->firstBlock();
        EXPECT_EQ(first.text(),
                  QStringLiteral("[32]   Belegungsverpflichtung für Sport (als \"normales\" Fach)"));
        const QTextBlock outcome = first.next();
        EXPECT_EQ(outcome.text(), QStringLiteral("  -->  !!! Fach Sport trotz einem Attest belegt"));
        // The outcome line's colour is read from its first fragment, so only the start of the line
        // is checked.
        EXPECT_EQ(outcome.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 255));
        // The reason under it, with its place.
        EXPECT_EQ(outcome.next().text(),
                  QStringLiteral("          Sport ist belegt, obwohl ein Attest vorliegt.  (Feld: Attest)"));
        // The empty block closes this test's entry; without it the next test's heading would
        // follow straight on.
        EXPECT_TRUE(outcome.next().next().text().isEmpty());

        // The window follows its size, never below the minimum.
        dialog.resize(400, 200);
        // A request for 400 x 200 ends at the minimum of 710 x 305 checked above.
        EXPECT_EQ(dialog.size(), QSize(710, 305));
    };
    // The captions must match the menu texts exactly, including the trailing spaces and the &
    // accelerator marks.
    trigger({QStringLiteral("&Testen        "), QStringLiteral("&Fächerauswahl")});
    EXPECT_EQ(windows, 1);
    // No message box came with the window.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ResultWindowsTest, PassedTestsShowTheMessageAndAButtonRunsTheSameCommand)
{
    useRecords({anna()});
    window->show();
    // The courses page is shown before the tool button is looked up in the main window.
    showPage(EditorWidget::kCoursesPage);
    // With alleTestergebnisse at 0 a passed test must open no window, so any call fails the test
    // and names the window's title.
    inspect = [](QDialog& dialog) { ADD_FAILURE() << dialog.windowTitle().toStdString(); };
    auto* button = window->findChild<QToolButton*>(QStringLiteral("Test2"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("(&2.S.)"));
    EXPECT_EQ(button->statusTip(), QStringLiteral("Voraussetzung nach 2. Semester testen"));
    button->click();
    // The passed test is reported by one message, which the scripted dialogs record instead of
    // showing.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The message separates its lines with \r.
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Der Schüler / Die Schülerin:\rAnna Muster\rerfüllt nach dem 2. Semester die "
                             "Voraussetzungen\rfür ein erfolgreiches Abiturverfahren!"));
}

TEST_F(ResultWindowsTest, AbiturResultWindowShowsBlocksTotalAndGrade)
{
    useRecords({anna()});
    ScriptedUi quiet;
    // Expected values come from the same Abitur result computed without the window.
    const TestRun expected = RunStudentTest(session, quiet, StudentTest::AbiturResult);
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Abiturergebnis (Anna Muster)"));
        // Field names in the order of the numbered texts: names[k - 1] gets text k, so BlockI is
        // text 1 and Durchschnittsnote is text 5.
        const QString names[] = {QStringLiteral("BlockI"), QStringLiteral("BlockII"),
                                 QStringLiteral("BlockIII"), QStringLiteral("Gesamtpunktzahl"),
                                 QStringLiteral("Durchschnittsnote")};
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(field(names[k - 1]), QString::fromStdString(expected.texts.number(k).get()));
        // The total must be the sum of the three blocks, e.g. fields "220", "80" and "300" must go
        // with a total of "600".
        EXPECT_EQ(field(QStringLiteral("Gesamtpunktzahl")).toInt(),
                  field(QStringLiteral("BlockI")).toInt() + field(QStringLiteral("BlockII")).toInt() +
                      field(QStringLiteral("BlockIII")).toInt());
        // findChildren gives the labels in their order as children, so the list below checks their
        // order as well as their texts; hidden labels are left out.
        QStringList labels;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible())
                labels << label->text();
        }
        EXPECT_EQ(labels, (QStringList{QStringLiteral("Block I"), QStringLiteral("Block II"),
                                       QStringLiteral("Block III"), QStringLiteral("Gesamtpunktzahl:"),
                                       QStringLiteral("Durchschnittsnote:")}));
        // The conditions box stays hidden for a real result; the admission window in the next test
        // shows it.
        EXPECT_FALSE(control<QPlainTextEdit>(QStringLiteral("Bedingungen"))->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(QStringLiteral("Beenden")));
    };
    trigger({QStringLiteral("Bere&chnen        "), QStringLiteral("&Abitur-Ergebnis")});
    // The tool button at the right end of the tool bar runs the same command.
    auto* bar = find<QToolBar>(QStringLiteral("Schnellauswahl"));
    // The last action of the "Schnellauswahl" tool bar fires the second window, so `windows`
    // reaches 2 only if both ways open it.
    bar->actions().constLast()->trigger();
    EXPECT_EQ(windows, 2);
}

TEST_F(ResultWindowsTest, AdmissionShowsItsAssumptionsInTheAbiturResultWindow)
{
    // Open written results turn the Abitur window into the admission window, which shows a best
    // possible result under stated assumptions.
    useRecords({RecordBuilder(anna()).writtenResultsOpen()});
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zulassung zu den Prüfungen (Anna Muster)"));
        // The result label is renamed so the numbers read as theoretical rather than final.
        EXPECT_EQ(control<QLabel>(QStringLiteral("Ergebnislabel"))->text(),
                  QStringLiteral("theoretisches / bestmögliches Abitur-Ergebnis:"));
        EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("Bedingungen"))->isVisible());
        EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("Bedingungen"))
                        ->toPlainText()
                        .startsWith(QStringLiteral("alle Prüfungen werden mit je 15 Punkten bewertet")));
        EXPECT_EQ(control<QPlainTextEdit>(QStringLiteral("Testergebnisse"))->toPlainText(),
                  QStringLiteral("Zulassung zur Prüfung kann erfolgen, da das Abitur noch möglich ist!"));
    };
    trigger({QStringLiteral("&Testen        "), QStringLiteral("&Zulassung zur Prüfung")});
    EXPECT_EQ(windows, 1);
}

TEST_F(ResultWindowsTest, TestListOpensAtItsFirstReasonWithTheVerdictInFull)
{
    useRecords({RecordBuilder(anna()).writtenResultsOpen()});
    // With 1 every single test is listed, passed ones too, which makes the list longer than its
    // view.
    session.programSettings.alleTestergebnisse = 1;
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        auto* list = control<QTextBrowser>(QStringLiteral("Einzeltests"));
        EXPECT_GT(list->verticalScrollBar()->maximum(), 0);  // more tests than the screen holds
        // Scrolled down to the first reason, far below the first test.
        QTextBlock reason = list->document()->firstBlock();
        while (reason.isValid() && !reason.text().startsWith(QStringLiteral("          ")))
            reason = reason.next();
        ASSERT_TRUE(reason.isValid());
        QTextCursor atReason(reason);
        // cursorRect is in viewport coordinates, so containment in the viewport's rect means the
        // reason is visible without scrolling.
        EXPECT_TRUE(list->viewport()->rect().contains(list->cursorRect(atReason)))
            << reason.text().toStdString();
        // A value above 0 shows the list was scrolled away from its top to reach the reason.
        EXPECT_GT(list->verticalScrollBar()->value(), 0);
        auto* verdict = control<QLineEdit>(QStringLiteral("Gesamtergebnis"));
        EXPECT_EQ(verdict->text(), QStringLiteral("Tests NICHT bestanden!!!"));
        // The verdict field must be wide enough for its whole text in the current font, so nothing
        // of "NICHT bestanden!!!" is cut off.
        EXPECT_GE(verdict->contentsRect().width(), verdict->fontMetrics().horizontalAdvance(verdict->text()));
        // The window, grown by the long list, must still fit the screen's available area.
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_LE(dialog.height(), screen.height());
        EXPECT_LE(dialog.width(), screen.width());
    };
    trigger({QStringLiteral("&Testen        "), QStringLiteral("&Abitur-Ergebnis")});
    EXPECT_EQ(windows, 1);
}

TEST_F(ResultWindowsTest, AReasonLeadsToItsFieldAndTheWindowStaysOpen)
{
    // Informatik twice (the second time in row 12) and sport despite a medical certificate.
    useRecords({RecordBuilder(anna()).attest().subject(10, "Informatik").normal().semesters({9, 9, 9, 9})});
    window->show();
    // The Abitur page is shown at the start, so a jump to the courses page and later to the person
    // page can be seen in the tab index.
    showPage(EditorWidget::kAbiturPage);
    // Both target fields are looked up before the window opens, to check later which one got the
    // focus.
    QWidget* subject = window->editor()->findChild<QWidget*>(QStringLiteral("Fachname12"));
    QWidget* attest = window->editor()->findChild<QWidget*>(QStringLiteral("Attest"));
    ASSERT_NE(subject, nullptr);
    ASSERT_NE(attest, nullptr);
    int windows = 0;
    inspect = [&](QDialog& dialog) {
        ++windows;
        auto* list = control<QTextBrowser>(QStringLiteral("Einzeltests"));
        // The first link: double-clicked.
        QTextCursor cursor(list->document());
        // find selects the reason text and leaves the browser's cursor at the end of the
        // selection.
        ASSERT_TRUE(list->find(QStringLiteral("Informatik ist 2-mal gewählt.")));
        cursor = list->textCursor();
        // Without the selection, cursorRect gives a narrow rectangle at that spot, whose centre
        // lies on the link text for the double click.
        cursor.clearSelection();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->cursorRect(cursor).center());
        // The double click switched the editor to the page of the field named by the reason.
        EXPECT_EQ(window->editor()->tabs()->currentIndex(), EditorWidget::kCoursesPage);
        // The main window is activated through the window system, which answers later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return subject->hasFocus(); }));
        EXPECT_TRUE(dialog.isVisible());

        // Back in the result window, the second by the keyboard: Tab to it, Enter.
        dialog.activateWindow();
        // The result window is activated again and the test waits until the window system reports
        // it active, so the key presses below go to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        list->setFocus();
        // From the start of the document, the first Tab reaches the first link and the second Tab
        // the attest link; Return then follows it.
        list->moveCursor(QTextCursor::Start);
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Return);
        // Following the attest reason goes to the person page, where the Attest field is.
        EXPECT_EQ(window->editor()->tabs()->currentIndex(), EditorWidget::kPersonPage);
        EXPECT_TRUE(QTest::qWaitFor([&] { return attest->hasFocus(); }));
        EXPECT_TRUE(dialog.isVisible());
    };
    trigger({QStringLiteral("&Testen        "), QStringLiteral("&Fächerauswahl")});
    EXPECT_EQ(windows, 1);
}
