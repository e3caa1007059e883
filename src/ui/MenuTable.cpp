/*
 * Builds the tables the main window's menu bar and tool bar are made from, and the list of sort
 * orders both of them share. Each menu is a vector of MenuEntry written with the builders of
 * MenuItems.h. Each action is a lambda on MenuContext that captures the one value it hands to a
 * command, such as a sort order, semester, test or group mode. Tool buttons have no actions of
 * their own: each one looks up a menu entry by its path of captions and copies that entry's action
 * and refresh flag. So menu captions and tool paths must agree, and a mismatch stops the program
 * when the tool table is first built. All three tables are function-local statics, built on their
 * first call and shared afterwards.
 */
#include "ui/MenuTable.h"

#include <QCoreApplication>
#include <QStyle>

#include "commands/certificates/DigitalAbiturzeugnisCommands.h"
#include "commands/database/ClipboardCommands.h"
#include "commands/database/DatabaseCommands.h"
#include "commands/database/GroupOperations.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/SortDatabase.h"
#include "commands/database/TemplateOperations.h"
#include "commands/database/UndoCommands.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/exchange/TextImportCommand.h"
#include "commands/print/PrinterCommands.h"
#include "commands/runs/CreditCommands.h"
#include "commands/runs/FhrWindowCommands.h"
#include "commands/runs/GroupRunCommands.h"
#include "commands/runs/OralExamPlanningCommands.h"
#include "commands/runs/ProjectionCommands.h"
#include "commands/runs/StatisticsCommands.h"
#include "commands/runs/TestCommands.h"
#include "commands/runs/WhatIfCommands.h"
#include "commands/session/ShellCommands.h"
#include "exchange/XSchuleSchema.h"
#include "ui/Icons.h"
#include "ui/MenuItems.h"
#include "ui/PrintMenuTable.h"

namespace velmora {

using namespace menus;

namespace {

// The two web pages the help menu opens through MenuContext::openUrl.
const QUrl kProductPage(QStringLiteral("https://www.example.org/velmora/"));
const QUrl kMakerPage(QStringLiteral("https://www.example.org/"));

// An entry after which the window is left as it is: leaving the program, moving to a student.
MenuEntry withoutShellRefresh(MenuEntry entry)
{
    // runMenuAction reads this flag and then skips the dirty marker and status bar refresh. tool()
    // copies it, so the matching tool buttons skip the refresh as well.
    entry.refreshesShell = false;
    return entry;
}

MenuEntry withRole(MenuEntry entry, MenuRole role)
{
    // Used here only for "Rückgängig" and "Wiederholen".
    entry.role = role;
    return entry;
}

void sortBy(MenuContext& c, SortOrder order)
{
    SortDatabase(c.session(), c.ui(), order);
}

std::vector<MenuEntry> sortMenu()
{
    std::vector<MenuEntry> entries;
    // An entry's position in SortTable is its SortOrder: the first entry sorts with order 0, and
    // the fourth with order 3. So SortTable must list the orders in the enumeration's sequence.
    // Each lambda captures its own copy of `by`.
    int order = 0;
    for (const SortEntry& sort : SortTable()) {
        const auto by = static_cast<SortOrder>(order++);
        entries.push_back(item(sort.caption, [by](MenuContext& c) { sortBy(c, by); }));
    }
    return entries;
}

MenuEntry navigation(const QString& caption, NavigationMove move, const QKeySequence& shortcut)
{
    // A move needs no shell refresh from runMenuAction, because moveRequested refreshes the dirty
    // marker itself.
    return withoutShellRefresh(
        withShortcut(item(caption, [move](MenuContext& c) { c.navigate(move); }), shortcut));
}

std::vector<MenuEntry> dateiMenu()
{
    return {
        withShortcut(item(s("&Neu"),
                          [](MenuContext& c) {
                              // The person page is shown only when NewDatabase returns true, not
                              // when it did not create a database.
                              if (NewDatabase(c.session(), c.ui()))
                                  c.showNewRecord();
                          }),
                     QKeySequence::New),
        withShortcut(item(s("&Öffnen..."), [](MenuContext& c) { OpenDatabase(c.session(), c.ui()); }),
                     QKeySequence::Open),
        withShortcut(item(s("&Speichern"), [](MenuContext& c) { SaveDatabase(c.session(), c.ui()); }),
                     QKeySequence::Save),
        item(s("Speichern &unter..."), [](MenuContext& c) { SaveDatabaseAs(c.session(), c.ui()); }),
        separator(),
        item(s("&Drucker einrichten"), [](MenuContext& c) { SetUpPrinter(c.ui()); }),
        separator(),
        item(s("Programm-&Einstellungen"), [](MenuContext& c) { c.showProgramSettings(); }),
        separator(),
        withoutShellRefresh(item(s("Programm &beenden"), [](MenuContext& c) { c.quit(); })),
    };
}

std::vector<MenuEntry> bearbeitenMenu()
{
    return {
        withRole(
            withShortcut(item(s("&Rückgängig"), [](MenuContext& c) { UndoLastStep(c.session(), c.ui()); }),
                         QKeySequence(Qt::CTRL | Qt::Key_Z)),
            MenuRole::Undo),
        withRole(
            withShortcut(item(s("&Wiederholen"), [](MenuContext& c) { RedoNextStep(c.session(), c.ui()); }),
                         QKeySequence(Qt::CTRL | Qt::Key_Y)),
            MenuRole::Redo),
        separator(),
        item(s("&Ausschneiden (Schüler)"), [](MenuContext& c) { CutRecord(c.session(), c.ui()); }),
        item(s("&Kopieren (Schüler)"), [](MenuContext& c) { CopyRecord(c.session(), c.ui()); }),
        item(s("&Einfügen (Schüler)"),
             [](MenuContext& c) {
                 if (PasteRecord(c.session(), c.ui()))
                     c.showNewRecord();
             }),
        separator(),
        item(s("Anzeige interne Zwischenablage (Schüler)"),
             [](MenuContext& c) { ShowClipboard(c.session(), c.ui()); }),
        item(s("interne Schüler-Vorlage löschen"), [](MenuContext& c) { ResetTemplate(c.session()); }),
        separator(),
        menu(s("Sortieren der Datenbank"), sortMenu()),
        separator(),
        navigation(s("&nächster Schüler"), NavigationMove::Next, QKeySequence(Qt::ALT | Qt::Key_PageDown)),
        navigation(s("&voriger Schüler"), NavigationMove::Previous, QKeySequence(Qt::ALT | Qt::Key_PageUp)),
    };
}

// The crediting commands of "&Setzen" in menu order, for the current student or the group.
std::vector<MenuEntry> creditingEntries(void (*run)(Session&, Ui&, CreditCommand))
{
    std::vector<MenuEntry> entries;
    // One item per kCreditMenu element, in its order. `run` is RunCreditCommand for the current
    // student or RunGroupCreditCommand for the group, so both menus carry the same captions.
    entries.reserve(std::size(kCreditMenu));
    for (const CreditMenuItem& credit : kCreditMenu) {
        const CreditCommand command = credit.command;
        entries.push_back(
            item(s(credit.caption), [run, command](MenuContext& c) { run(c.session(), c.ui(), command); }));
    }
    return entries;
}

MenuEntry introductoryMarks(const char* caption, Word value)
{
    // `value` goes to SetIntroductoryMarks unchanged: 1 for the "belegt" entry, 0 for "nicht
    // belegt".
    return item(s(caption), [value](MenuContext& c) { SetIntroductoryMarks(c.session(), c.ui(), value); });
}

MenuEntry demote(const char* caption, int semester)
{
    // `semester` is 1, 2 or 3, the semester the student is set back into.
    return item(s(caption),
                [semester](MenuContext& c) { DemoteTwoSemesters(c.session(), c.ui(), semester); });
}

std::vector<MenuEntry> setzenMenu()
{
    std::vector<MenuEntry> single = {
        introductoryMarks("alle Fächer in Einführungsphase \"&belegt\"", 1),
        introductoryMarks("alle Fächer in Einführungsphase \"&nicht belegt\"", 0),
        separator(),
        menu(s("&2 Semester zurückstufen ins ..."),
             {demote("1. Semester", 1), demote("2. Semester", 2), demote("3. Semester", 3)}),
        item(s("Bewertungen &1. bis 4. Semester löschen"),
             [](MenuContext& c) { ClearSemesterGrades(c.session(), c.ui()); }),
        item(s("Be&wertungen zurückgestufter Semester löschen"),
             [](MenuContext& c) { ClearDemotedGrades(c.session(), c.ui()); }),
        separator(),
    };
    // The tool bar's "Au" button looks up "Alle Kurse für Abitur (Automatik)" directly under
    // "Setzen". No literal entry here has that caption, so it has to be one of the captions
    // appended from kCreditMenu.
    for (MenuEntry& entry : creditingEntries(RunCreditCommand))
        single.push_back(std::move(entry));

    // The group menu offers only the "belegt" marks and the clearing of semesters 1 to 4, followed
    // by the same crediting commands run for the group.
    std::vector<MenuEntry> group = {
        item(s("alle Fächer in Einführungsphase \"&belegt\""),
             [](MenuContext& c) { GroupSetIntroductoryMarks(c.session(), c.ui()); }),
        item(s("Bewertungen &1. bis 4. Semester löschen"),
             [](MenuContext& c) { GroupClearSemesterGrades(c.session(), c.ui()); }),
        separator(),
    };
    for (MenuEntry& entry : creditingEntries(RunGroupCreditCommand))
        group.push_back(std::move(entry));

    single.push_back(separator());
    single.push_back(menu(s("f&ür GRUPPE ..."), std::move(group),
                          s("setzt für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")));
    return single;
}

// "aus &1. und 2. Semester" ... "aus &3. und 4. Semester": `run` for the pair n (semesters n, n + 1).
std::vector<MenuEntry> fhrPairs(void (*run)(Session&, Ui&, int))
{
    std::vector<MenuEntry> entries;
    // Pairs 1 to 3 give the captions "aus &1. und 2. Semester", "aus &2. und 3. Semester" and "aus
    // &3. und 4. Semester". The pair number is passed to `run`.
    for (int pair = 1; pair <= 3; ++pair)
        entries.push_back(item(s("aus &%1. und %2. Semester").arg(pair).arg(pair + 1),
                               [run, pair](MenuContext& c) { run(c.session(), c.ui(), pair); }));
    return entries;
}

MenuEntry testItem(const char* caption, StudentTest test)
{
    return item(s(caption), [test](MenuContext& c) { RunStudentTest(c.session(), c.ui(), test); });
}

// An item of a "f&ür GRUPPE ..." menu of "&Testen" or "Bere&chnen": the group run in `mode`.
MenuEntry groupItem(const char* caption, int mode)
{
    // `mode` goes to RunGroupCommand unchanged.
    return item(s(caption), [mode](MenuContext& c) { RunGroupCommand(c.session(), c.ui(), mode); });
}

std::vector<MenuEntry> testenMenu()
{
    // The group modes 1 to 11 follow the order of the single-student tests above, with 5, 6 and 7
    // for the three FHR pairs.
    return {
        testItem("&Fächerauswahl", StudentTest::SubjectChoice),
        testItem("&Wahl der Prüfungsfächer", StudentTest::ExamSubjects),
        testItem("Voraussetzung nach &2. Semester", StudentTest::AfterSemester2),
        testItem("Voraussetzung nach &3. Semester", StudentTest::AfterSemester3),
        menu(s("&Fachhochschulreife"), fhrPairs(RunFhrTest)),
        testItem("&Voraussetzung zur Zulassung (n. 4. Sem.)", StudentTest::AdmissionPrerequisites),
        testItem("&Zulassung zur Prüfung", StudentTest::AdmissionWritten),
        testItem("Zulassung zur &mündlichen Prüfung", StudentTest::AdmissionOral),
        testItem("&Abitur-Ergebnis", StudentTest::AbiturResult),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {groupItem("Fächerauswahl", 1), groupItem("Wahl der Prüfungsfächer", 2),
              groupItem("Voraussetzung nach 2. Semester", 3), groupItem("Voraussetzung nach 3. Semester", 4),
              menu(s("Fachhochschulreife"),
                   {groupItem("aus 1. und 2. Semester", 5), groupItem("aus 2. und 3. Semester", 6),
                    groupItem("aus 3. und 4. Semester", 7)}),
              groupItem("Voraussetzung zur Zulassung (n. 4. Sem.)", 8), groupItem("Zulassung zur Prüfung", 9),
              groupItem("Zulassung zur mündlichen Prüfung", 10), groupItem("Abitur-Ergebnis", 11)},
             s("testet die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
    };
}

// The FHR computations of "Bere&chnen" for the current student.
std::vector<MenuEntry> fhrComputations()
{
    std::vector<MenuEntry> entries = {item(s("&Hochrechnung aus 1. Semester"),
                                           [](MenuContext& c) { RunFhrProjection(c.session(), c.ui()); })};
    // The three pairs reuse fhrPairs with RunFhrFixedPair. The tool bar's "FH" button looks up the
    // "beste Variante ermitteln" entry appended after them.
    for (MenuEntry& entry : fhrPairs(RunFhrFixedPair))
        entries.push_back(std::move(entry));
    entries.push_back(
        item(s("&beste Variante ermitteln"), [](MenuContext& c) { RunFhrBestPair(c.session(), c.ui()); }));
    return entries;
}

std::vector<MenuEntry> groupFhrComputations()
{
    // The pairs use kGroupFhrPair12 plus 0, 1 and 2 for semesters 1 and 2, 2 and 3, and 3 and 4.
    return {groupItem("&Hochrechnung aus 1. Semester", kGroupFhrProjection),
            groupItem("aus &1. und 2. Semester", kGroupFhrPair12),
            groupItem("aus &2. und 3. Semester", kGroupFhrPair12 + 1),
            groupItem("aus &3. und 4. Semester", kGroupFhrPair12 + 2),
            groupItem("&beste Variante ermitteln", kGroupFhrBestPair)};
}

MenuEntry statistic(const char* caption, StatisticsScope scope, StatisticsItem statistic)
{
    return item(s(caption), [scope, statistic](MenuContext& c) {
        ShowStatistics(c.session(), c.ui(), scope, statistic);
    });
}

std::vector<MenuEntry> subjectStatistics(StatisticsScope scope)
{
    // The same six entries are built for both scopes, all active students and the group.
    return {statistic("schriftliche Prüfungen", scope, StatisticsItem::SubjectsWritten),
            statistic("4. Sem. (bei schr. Prf.)", scope, StatisticsItem::SubjectsSemester4Written),
            statistic("1. Semester", scope, StatisticsItem::SubjectsSemester1),
            statistic("2. Semester", scope, StatisticsItem::SubjectsSemester2),
            statistic("3. Semester", scope, StatisticsItem::SubjectsSemester3),
            statistic("4. Semester", scope, StatisticsItem::SubjectsSemester4)};
}

MenuEntry projection(ProjectionKind kind)
{
    // The caption comes from ProjectionCaption. The tool bar's "Hr" button looks up "Hochrechnung
    // Abi-Ergebnis" directly under "Berechnen", so it must match one of these two captions; the
    // group entry of that name is one level deeper.
    return item(ProjectionCaption(kind),
                [kind](MenuContext& c) { RunAbiturProjection(c.session(), c.ui(), kind); });
}

std::vector<MenuEntry> berechnenMenu()
{
    constexpr StatisticsScope kAll = StatisticsScope::AllActive;
    constexpr StatisticsScope kGroup = StatisticsScope::Group;
    return {
        projection(ProjectionKind::Average),
        projection(ProjectionKind::Maximum),
        separator(),
        menu(s("&Fachhochschulreife"), fhrComputations()),
        separator(),
        item(
            s("&Empfehlungen zu mdl. Prüfungen"),
            [](MenuContext& c) { RunOralExamRecommendations(c.session(), c.ui()); },
            s("Berechnungsdialog zur Ergebnissen der mündlichen Prüfungen (Was wäre wenn?)")),
        testItem("&Abitur-Ergebnis", StudentTest::AbiturResult),
        separator(),
        statistic("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)", kAll, StatisticsItem::Grades),
        statistic("Kurs-Bewertungs-Statistik (für alle aktiven Schüler)", kAll, StatisticsItem::Courses),
        menu(s("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)"), subjectStatistics(kAll)),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {groupItem("&Hochrechnung Abi-Ergebnis", kGroupAbiturProjection),
              groupItem("&maximal noch erreichbares Abiturergebnis", kGroupAbiturMaximum),
              menu(s("&Fachhochschulreife"), groupFhrComputations()),
              groupItem("&Abitur-Ergebnis", kGroupAbiturResult),
              item(s("&Planung der mündlichen Prüfungen"),
                   [](MenuContext& c) { RunOralExamPlanning(c.session(), c.ui()); }),
              separator(), statistic("Abitur-Ergebnis-Statistik", kGroup, StatisticsItem::Grades),
              statistic("Kurs-Bewertungs-Statistik", kGroup, StatisticsItem::Courses),
              menu(s("Fächer-Bewertungs-Statistik"), subjectStatistics(kGroup))},
             s("berechnet für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
    };
}

QString schemaFolder()
{
    // Worked out from the executable's folder each time an export runs.
    return xschule::SchemaFolderOf(QCoreApplication::applicationDirPath());
}

std::vector<MenuEntry> werkzeugeMenu()
{
    return {
        menu(s("Daten-Import"), {item(s("von SBS-Daten (Schüler)")),
                                 item(s("von TXT-Daten"),
                                      [](MenuContext& c) {
                                          // The editor's lists are renewed only when the import
                                          // added classes. The SBS item above has no action, so
                                          // runMenuAction reports it as not realised.
                                          if (ImportTextFile(c.session(), c.ui()).classesAdded)
                                              c.refreshEditorLists();
                                      })}),
        menu(s("Daten-Export"),
             {item(s("Digitales Abitur-Zeugnis (XSchule) ..."),
                   [](MenuContext& c) { ExportDigitalAbiturzeugnis(c.session(), c.ui(), schemaFolder()); }),
              item(s("Digitale Abitur-Zeugnisse für GRUPPE ..."),
                   [](MenuContext& c) {
                       ExportDigitalAbiturzeugnisGroup(c.session(), c.ui(), schemaFolder());
                   })}),
        separator(),
        item(s("Datenbankbereinigung"), [](MenuContext& c) { CleanUpDatabase(c.session(), c.ui()); }),
    };
}

MenuEntry schoolList(const char* caption, SchoolListKind kind)
{
    // The dialog is chosen by `kind`. showSchoolList reloads the editor's boxes after every list
    // dialog.
    return item(s(caption), [kind](MenuContext& c) { c.showSchoolList(kind); });
}

std::vector<MenuEntry> einstellungenMenu()
{
    return {
        item(s("&Programm-Einstellungen"), [](MenuContext& c) { c.showProgramSettings(); }),
        item(s("&Schul-Einstellungen"), [](MenuContext& c) { c.showSchoolSettings(); }),
        separator(),
        schoolList("Klassen-Liste", SchoolListKind::Classes),
        schoolList("Liste abgeschlossener Fächer", SchoolListKind::CompletedSubjects),
        schoolList("Tutoren-Liste", SchoolListKind::Tutors),
        separator(),
        menu(s("S&onder-Einstellungen"),
             {item(s("&Fächer-Einstellungen"), [](MenuContext& c) { c.showSubjectSettings(); }),
              item(s("&Abitur-Einstellungen"), [](MenuContext& c) { c.showAbiturSettings(); })}),
        separator(),
        item(s("Druck-Optionen"), [](MenuContext& c) { c.showPrintOptions(); }),
    };
}

std::vector<MenuEntry> hilfeMenu()
{
    return {
        withShortcut(item(s("&Hilfe zum Programm"), [](MenuContext& c) { c.openHelp(); }),
                     QKeySequence::HelpContents),
        separator(),
        item(s("&Velmora im Internet"), [](MenuContext& c) { c.openUrl(kProductPage); }),
        item(s("H&ersteller im Internet"), [](MenuContext& c) { c.openUrl(kMakerPage); }),
        separator(),
        item(s("&Informationen zum Programm"), [](MenuContext& c) { c.showProgramInformation(); }),
    };
}

// Tool bar pictures.
std::function<QIcon(const QStyle&)> standardIcon(QStyle::StandardPixmap pixmap)
{
    // The icon factories are kept as functions of the style, so the table holds no QIcon until the
    // tool bar is built with a style.
    return [pixmap](const QStyle& style) { return style.standardIcon(pixmap); };
}

std::function<QIcon(const QStyle&)> drawnIcon(QIcon (*draw)())
{
    return [draw](const QStyle&) { return draw(); };
}

std::function<QIcon(const QStyle&)> badge(const char* text, QColor colour)
{
    // `text` is UTF-8, so a sign such as "×" stays intact.
    return [text, colour](const QStyle&) { return icons::BadgeIcon(QString::fromUtf8(text), colour); };
}

// The sort buttons: the key's letters and the direction.
std::function<QIcon(const QStyle&)> sortIcon(int order)
{
    static const char* const keys[] = {"A", "1", "ex", "ei", "Kl"};
    // Each key covers two orders in a row, ascending on the even one: order 4 gives "ex"
    // ascending, and order 5 gives "ex" descending. So the five keys fit SortTable's ten entries.
    const char* key = keys[order / 2];
    return [key, ascending = order % 2 == 0](const QStyle&) {
        return icons::SortIcon(QString::fromLatin1(key), ascending);
    };
}

// A caption without its accelerator marks and padding, as the tool bar names menu entries.
QString plainCaption(const QString& caption)
{
    QString plain = caption.trimmed();
    // A doubled "&&" is a literal ampersand. It is parked as \x01 so that remove() drops only
    // accelerator marks, and is then turned back into a single "&". For example, " &Datei        "
    // gives "Datei", and "A&&B" gives "A&B".
    plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    plain.remove(QLatin1Char('&'));
    return plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The menu entry at `path` (captions without accelerators, from the menu bar down). A path that
// leads nowhere is a mistake in the tool bar's table: the program stops at its start.
const MenuEntry& menuEntryAt(std::initializer_list<QString> path)
{
    // Each caption is looked up among the current level's entries, and the search then goes down
    // into the found entry's submenu. The first entry with a matching plain caption wins.
    const std::vector<MenuEntry>* entries = &MainMenuTable();
    const MenuEntry* found = nullptr;
    for (const QString& caption : path) {
        const auto at = std::find_if(entries->begin(), entries->end(), [&caption](const MenuEntry& entry) {
            return plainCaption(entry.caption) == caption;
        });
        if (at == entries->end())
            qFatal("Schnellauswahl: kein Menüeintrag \"%s\"", qPrintable(caption));
        found = &*at;
        entries = &found->entries;
    }
    return *found;
}

// A tool button doing what the menu entry at `path` does.
ToolEntry tool(const QString& hint, std::initializer_list<QString> path,
               std::function<QIcon(const QStyle&)> icon, bool separatorBefore = false)
{
    // Q_ASSERT checks in debug builds that the found entry has an action, which a submenu does
    // not.
    const MenuEntry& entry = menuEntryAt(path);
    Q_ASSERT(entry.action);
    // The button shares the menu entry's action and its refresh flag, so "Programm beenden" skips
    // the refresh as the menu entry does.
    return {hint, entry.action, separatorBefore, std::move(icon), entry.refreshesShell};
}

}  // namespace

const std::vector<SortEntry>& SortTable()
{
    // Each pair is ascending and then descending. The caption is the menu text and the tool bar's
    // lookup key, and the hint is the tool button's tooltip.
    static const std::vector<SortEntry> table = {
        {s("nach Name aufsteigend (A-->Z)"), s("alphabetisch nach Name sortieren")},
        {s("nach Name absteigend (Z-->A)"), s("antialphabetisch nach Name sortieren")},
        {s("nach internem Schlüssel aufsteigend (1,2,3,...)"), s("nach internem Schlüssel sortieren")},
        {s("nach internem Schlüssel absteigend (...,3,2,1)"), s("entgegen internenm Schlüssel sortieren")},
        {s("nach externem Schlüssel aufsteigend (1,2,3,...)"),
         s("nach externem Schlüssel (z.B. aus Schulverwaltungsprogramm) sortieren")},
        {s("nach externem Schlüssel absteigend (...,3,2,1)"),
         s("entgegen externem Schlüssel (z.B. aus Schulverwaltungsprogramm) sortieren")},
        {s("nach eigenem Schlüssel aufsteigend (1,2,3,...)"), s("nach eigenem Schlüssel sortieren")},
        {s("nach eigenem Schlüssel absteigend (...,3,2,1)"), s("entgegen eigenem Schlüssel sortieren")},
        {s("nach Klassen aufsteigend (11a,11b,...)"), s("nach Klasse / Kurs sortieren")},
        {s("nach Klassen absteigend (...,11b,11a)"), s("umgekehrt nach Klasse / Kurs sortieren")},
    };
    return table;
}

const std::vector<MenuEntry>& MainMenuTable()
{
    // The top-level captions carry trailing spaces; plainCaption trims them, so tool paths name
    // just "Datei", "Berechnen" and so on.
    static const std::vector<MenuEntry> table = {
        menu(s("&Datei        "), dateiMenu()),
        menu(s("&Bearbeiten        "), bearbeitenMenu()),
        menu(s("&Setzen        "), setzenMenu()),
        menu(s("&Testen        "), testenMenu()),
        menu(s("Bere&chnen        "), berechnenMenu()),
        menu(s("D&rucken        "), PrintMenuEntries()),
        menu(s("&Werkzeuge        "), werkzeugeMenu()),
        menu(s("&Einstellungen        "), einstellungenMenu()),
        menu(s("&Hilfe      "), hilfeMenu()),
    };
    return table;
}

const std::vector<ToolEntry>& ToolBarTable()
{
    // Built once by a lambda that is called on the spot. Its lookups call MainMenuTable, so the
    // first call builds the menu table as well, and a wrong path stops the program here.
    static const std::vector<ToolEntry> table = [] {
        const QColor blue(0, 100, 180);
        const QString datei = QStringLiteral("Datei");
        const QString bearbeiten = QStringLiteral("Bearbeiten");
        std::vector<ToolEntry> entries = {
            tool(s("Anlegen einer neuen / leeren Datenbank / Datei"), {datei, s("Neu")},
                 standardIcon(QStyle::SP_FileIcon)),
            tool(s("Öffnen einer vorhandenen Datenbank / Datei"), {datei, s("Öffnen...")},
                 standardIcon(QStyle::SP_DialogOpenButton)),
            tool(s("Speichern der aktuellen Daten(-bank) / Datei"), {datei, s("Speichern")},
                 standardIcon(QStyle::SP_DialogSaveButton)),
            tool(s("Druckereinstellungen"), {datei, s("Drucker einrichten")}, drawnIcon(icons::PrinterIcon),
                 true),
            tool(s("Ausschneiden des aktuellen Schülerdatensatzes"),
                 {bearbeiten, s("Ausschneiden (Schüler)")}, drawnIcon(icons::CutIcon), true),
            tool(s("Kopieren des aktuellen Schülerdatensatzes"), {bearbeiten, s("Kopieren (Schüler)")},
                 drawnIcon(icons::CopyIcon)),
            tool(s("Einfügen des Schülerdatensatzes"), {bearbeiten, s("Einfügen (Schüler)")},
                 drawnIcon(icons::PasteIcon)),
            tool(s("Inhalt der Hilfe"), {s("Hilfe"), s("Hilfe zum Programm")}, badge("?", blue), true),
            tool(s("Info"), {s("Hilfe"), s("Informationen zum Programm")}, badge("i", blue)),
            tool(s("Programm beenden"), {datei, s("Programm beenden")}, badge("×", QColor(190, 30, 30))),
        };
        int order = 0;
        // One button per sort order, each with its own sort icon; only the first has a separator
        // before it.
        for (const SortEntry& sort : SortTable()) {
            entries.push_back(tool(sort.hint, {bearbeiten, s("Sortieren der Datenbank"), sort.caption},
                                   sortIcon(order), order == 0));
            ++order;
        }
        entries.push_back(tool(s(kAutomaticButtonHint), {s("Setzen"), s("Alle Kurse für Abitur (Automatik)")},
                               badge("Au", QColor(0, 128, 0)), true));
        entries.push_back(tool(s("beste Varinate für schul. Teil der Fachhochschulreife setzen"),
                               {s("Berechnen"), s("Fachhochschulreife"), s("beste Variante ermitteln")},
                               badge("FH", QColor(120, 90, 0))));
        entries.push_back(tool(s(kProjectionButtonHint), {s("Berechnen"), s("Hochrechnung Abi-Ergebnis")},
                               badge("Hr", QColor(90, 60, 150))));
        // "Abitur-Ergebnis" directly under "Testen" is the single-student test, not the group
        // entry of the same caption.
        entries.push_back(tool(s("Abitur-Ergebnis (Test und Berechnung)"),
                               {s("Testen"), s("Abitur-Ergebnis")}, badge("Ab", QColor(150, 40, 100))));
        return entries;
    }();
    return table;
}

}  // namespace velmora
