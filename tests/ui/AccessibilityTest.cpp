// What a screen reader finds: the accessibility tree (Qt's QAccessible interfaces) of the main
// window with every editor page, of every settings dialog and of every result and print window
// holds no focusable object without a name or a role, and every table names its columns. The
// windows are opened through their menu items on the sample cohort, as a person opens them.

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>

#include "commands/certificates/AbiturzeugnisCommands.h"
#include "commands/print/PrintJobs.h"
#include "data/sample/SampleCohort.h"
#include "print/InternalPrintouts.h"
#include "support/RecordBuilder.h"
#include "ui/Accelerators.h"
#include "ui/InfoDialog.h"
#include "ui/print/PagePreviewDialog.h"
#include "ui/print/PrinterService.h"
#include "ui/print/PrintoutActionsDialog.h"
#include "ui/print/PrintoutDialog.h"
#include "windows/WindowTestSupport.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// "QLineEdit 'Bewertung3_2' in 'Kurse' in ...": where an object sits, for the failure message.
QString placeOf(const QAccessibleInterface& node)
{
    // Walks up the parent chain from the object and collects at most three non-empty object names,
    // nearest first; nameless ancestors are skipped and do not count toward the three.
    QStringList names;
    for (const QObject* object = node.object(); object; object = object->parent()) {
        if (!object->objectName().isEmpty())
            names << object->objectName();
        if (names.size() == 3)
            break;
    }
    // The class name of the object itself comes first, and a node without an object is shown as
    // "Element"; with no named ancestor, the result is just the class name and a trailing blank.
    const QObject* object = node.object();
    return QString::fromLatin1(object ? object->metaObject()->className() : "Element") + QLatin1Char(' ') +
           names.join(QStringLiteral(" in "));
}

// Walks the tree depth first and gathers the place of every focusable node whose name is empty
// after trimming or which has no role, and of every table column without a description.
void collectSilentObjects(QAccessibleInterface* node, QStringList& silent, int depth = 0)
{
    // An invalid or missing node ends the walk on that branch, and the depth limit of 60 keeps a
    // cyclic or very deep tree from recursing without end.
    if (!node || !node->isValid() || depth > 60)
        return;
    const QAccessible::State state = node->state();
    if (state.focusable &&
        (node->text(QAccessible::Name).trimmed().isEmpty() || node->role() == QAccessible::NoRole))
        silent << placeOf(*node);
    // A table is judged by its column headers alone and its cells are not visited: a three-column
    // table whose column 1 lacks a description adds one entry ending in " column 1".
    if (QAccessibleTableInterface* table = node->tableInterface()) {
        // The cells are announced with their column's header.
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->columnDescription(column).trimmed().isEmpty())
                silent << placeOf(*node) + QStringLiteral(" column ") + QString::number(column);
        }
        return;
    }
    for (int child = 0; child < node->childCount(); ++child)
        collectSilentObjects(node->child(child), silent, depth + 1);
}

// Buttons without an accelerator and letters two controls of the window share.
QStringList acceleratorFaults(const QWidget& window)
{
    // Maps each letter to the latest caption that used it, so a clash is reported against the
    // caption just before it: "&Speichern" then "&Schließen" gives "&Speichern / &Schließen".
    QStringList faults;
    QHash<QChar, QString> used;
    const auto note = [&](const QString& caption) {
        const QChar letter = AcceleratorOf(caption);
        if (letter.isNull())
            return;
        if (used.contains(letter))
            faults << used[letter] + QStringLiteral(" / ") + caption;
        used.insert(letter, caption);
    };
    // Skips buttons without text and those whose object name starts with qt_. A push button whose
    // text has a word character but no accelerator is reported on its own, and every button
    // caption with a letter also enters the clash check.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->objectName().startsWith(QStringLiteral("qt_")))
            continue;
        if (button->inherits("QPushButton") && AcceleratorOf(button->text()).isNull() &&
            button->text().contains(QRegularExpression(QStringLiteral("\\w"))))
            faults << QStringLiteral("ohne Taste: ") + button->text();
        note(button->text());
    }
    // Labels count only when they have a buddy, since their letter then moves focus to that
    // control and can clash with a button's letter.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy())
            note(label->text());
    }
    return faults;
}

// Starts the walk at the accessibility interface that Qt gives for the root widget itself.
QStringList silentObjects(QWidget& root)
{
    QStringList silent;
    collectSilentObjects(QAccessible::queryAccessibleInterface(&root), silent);
    return silent;
}

class AccessibilityTest : public WindowTest {
protected:
    // Every test here starts on the sample cohort, so the windows have records to show.
    void SetUp() override
    {
        WindowTest::SetUp();
        useRecords(MakeSampleCohort(session.recordDefaults()));
        session.programSettings.alleTestergebnisse = 1;  // the window also when the tests pass
    }

    // Fails once per call, with the number and the place of every silent object, prefixed by
    // `where` so that the failing page or window can be told apart.
    void expectNamed(QWidget& root, const QString& where)
    {
        const QStringList silent = silentObjects(root);
        EXPECT_TRUE(silent.isEmpty()) << where.toStdString() << ": " << silent.size() << " without name:\n  "
                                      << silent.join(QStringLiteral("\n  ")).toStdString();
    }

    // A dialog: named controls, and every button with a letter of its own.
    void expectReachable(QWidget& dialog, const QString& where)
    {
        expectNamed(dialog, where);
        const QStringList faults = acceleratorFaults(dialog);
        EXPECT_TRUE(faults.isEmpty())
            << where.toStdString() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

}  // namespace

// Brings each editor tab to the front and processes events before the walk, so that the tree holds
// the widgets of that page.
TEST_F(AccessibilityTest, MainWindowWithEveryEditorPage)
{
    window->resize(1024, 728);
    window->show();
    QTabWidget* tabs = window->editor()->tabs();
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        expectNamed(*window, tabs->tabText(page));
    }
}

TEST_F(AccessibilityTest, EveryWindowOpenedThroughTheMenus)
{
    // Menu paths by caption, written with the '&' of their accelerator as the menus carry it; a
    // path that findAction cannot resolve fails at once.
    const QStringList paths[] = {
        {QStringLiteral("&Testen"), QStringLiteral("&Fächerauswahl")},
        {QStringLiteral("&Testen"), QStringLiteral("&Abitur-Ergebnis")},
        {QStringLiteral("&Testen"), QStringLiteral("f&ür GRUPPE ..."), QStringLiteral("Fächerauswahl")},
        {QStringLiteral("Bere&chnen"), QStringLiteral("&Fachhochschulreife"),
         QStringLiteral("aus &1. und 2. Semester")},
        {QStringLiteral("Bere&chnen"), QStringLiteral("&Empfehlungen zu mdl. Prüfungen")},
        {QStringLiteral("Bere&chnen"),
         QStringLiteral("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)")},
        {QStringLiteral("Bere&chnen"),
         QStringLiteral("Kurs-Bewertungs-Statistik (für alle aktiven Schüler)")},
        {QStringLiteral("Bere&chnen"),
         QStringLiteral("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)"),
         QStringLiteral("1. Semester")},
        {QStringLiteral("Bere&chnen"), QStringLiteral("f&ür GRUPPE ..."),
         QStringLiteral("&Planung der mündlichen Prüfungen")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("&Programm-Einstellungen")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("&Schul-Einstellungen")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("Klassen-Liste")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("Liste abgeschlossener Fächer")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("Tutoren-Liste")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("S&onder-Einstellungen"),
         QStringLiteral("&Fächer-Einstellungen")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("S&onder-Einstellungen"),
         QStringLiteral("&Abitur-Einstellungen")},
        {QStringLiteral("&Einstellungen"), QStringLiteral("Druck-Optionen")},
    };
    // The items that ask before they open their window, with the walk's answer.
    const QHash<QString, bool> answers = {
        {QStringLiteral("aus &1. und 2. Semester"), false},  // withdraw the doubling too?
    };
    for (const QStringList& path : paths) {
        const QString where = path.join(QStringLiteral(" → "));
        QAction* action = findAction(window->menuBar()->actions(), path);
        ASSERT_NE(action, nullptr) << where.toStdString();
        // Only the items listed in `answers` get a scripted answer, queued just before the trigger
        // so that the question this item asks takes it.
        if (answers.contains(path.last()))
            dialogs.answerNext(answers.value(path.last()));
        // Counts the dialogs the action runs; if it is still zero after the trigger, the path
        // opened nothing through the runner.
        int opened = 0;
        // Each dialog the action runs comes through here. It is shown so that its widgets appear
        // in the accessibility tree, checked with its first page in front, then once for each
        // further page, and finally hidden and answered as rejected.
        window->setDialogRunner([&](QDialog& dialog) {
            ++opened;
            dialog.show();
            QApplication::processEvents();
            // A dialog with pages is walked with each page in front.
            const QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
            expectReachable(dialog, where + QStringLiteral(": ") + dialog.windowTitle());
            for (QTabWidget* pages : tabs) {
                // Page 0 is already covered by expectReachable above, so the loop starts at 1, and
                // the further pages are checked for names only, not for accelerators.
                for (int page = 1; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    expectNamed(dialog, where + QStringLiteral(": ") + pages->tabText(page));
                }
            }
            dialog.hide();
            return int(QDialog::Rejected);
        });
        action->trigger();
        EXPECT_GT(opened, 0) << where.toStdString();
    }
}

// The print windows and the information dialog are built directly rather than opened through the
// menus, on a preview print job of a typical student.
TEST_F(AccessibilityTest, PrintWindowsAndInformation)
{
    Ui& ui = window->ui();
    print::PrintJob job =
        NewPrintJob(session, RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster"),
                    print::kDruckmodusPreview);
    const print::Document document = print::BuildZulassung(job);
    PrinterService printers;
    PrintoutDialog printout(QStringLiteral("Fehler-Ausdruck"), document, printers, ui, window.get());
    printout.show();
    expectReachable(printout, printout.windowTitle());
    // The printout actions window is checked for names only; its buttons are not checked for
    // accelerators.
    PrintoutActionsDialog actions(AbiturzeugnisWindow(ui, job), window.get());
    actions.show();
    expectNamed(actions, actions.windowTitle());
    PagePreviewDialog preview(document, printers, ui, window.get());
    preview.show();
    expectReachable(preview, preview.windowTitle());
    InfoDialog info(window.get());
    info.show();
    expectReachable(info, info.windowTitle());
}
