#include "ui/MenuTable.h"

#include "commands/CreditCommands.h"
#include "commands/FhrPrintCommands.h"
#include "commands/GroupRunCommands.h"
#include "commands/OralExamPlanningCommands.h"
#include "commands/PrintCommands.h"
#include "commands/PrintJobs.h"
#include "commands/ProjectionCommands.h"
#include "commands/SchoolListCommands.h"
#include "commands/StatisticsCommands.h"
#include "commands/TestCommands.h"

namespace velmora {

namespace {

MenuEntry item(const QString& caption, Command command = Command::NotRealised, int argument = 0,
               const QString& hint = {})
{
    return {caption, command, argument, hint, {}, false};
}

MenuEntry menu(const QString& caption, std::vector<MenuEntry> entries, const QString& hint = {})
{
    return {caption, Command::None, 0, hint, std::move(entries), false};
}

MenuEntry separator()
{
    return {{}, Command::None, 0, {}, {}, true};
}

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::vector<MenuEntry> sortMenu()
{
    std::vector<MenuEntry> entries;
    int order = 0;
    for (const SortEntry& sort : SortTable())
        entries.push_back(item(sort.caption, Command::Sort, order++));
    return entries;
}

// The crediting commands of "&Setzen" in menu order, for the current student (`Credit`) or
// the group (`GroupCredit`).
std::vector<MenuEntry> creditingEntries(Command command)
{
    std::vector<MenuEntry> entries;
    entries.reserve(std::size(kCreditMenu));
    for (const CreditMenuItem& credit : kCreditMenu)
        entries.push_back(item(s(credit.caption), command, static_cast<int>(credit.command)));
    return entries;
}

std::vector<MenuEntry> setzenMenu()
{
    std::vector<MenuEntry> single = {
        item(s("alle Fächer in Einführungsphase \"&belegt\""), Command::IntroductoryMarks, 1),
        item(s("alle Fächer in Einführungsphase \"&nicht belegt\""), Command::IntroductoryMarks, 0),
        separator(),
        menu(s("&2 Semester zurückstufen ins ..."), {item(s("1. Semester"), Command::DemoteTwoSemesters, 1),
                                                     item(s("2. Semester"), Command::DemoteTwoSemesters, 2),
                                                     item(s("3. Semester"), Command::DemoteTwoSemesters, 3)}),
        item(s("Bewertungen &1. bis 4. Semester löschen"), Command::ClearSemesterGrades),
        item(s("Be&wertungen zurückgestufter Semester löschen"), Command::ClearDemotedGrades),
        separator(),
    };
    for (MenuEntry& entry : creditingEntries(Command::Credit))
        single.push_back(std::move(entry));

    std::vector<MenuEntry> group = {
        item(s("alle Fächer in Einführungsphase \"&belegt\""), Command::GroupIntroductoryMarks),
        item(s("Bewertungen &1. bis 4. Semester löschen"), Command::GroupClearSemesterGrades),
        separator(),
    };
    for (MenuEntry& entry : creditingEntries(Command::GroupCredit))
        group.push_back(std::move(entry));

    single.push_back(separator());
    single.push_back(menu(s("f&ür GRUPPE ..."), std::move(group),
                          s("setzt für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")));
    return single;
}

std::vector<MenuEntry> fhrPairs(const char* prefix, Command command)
{
    const QString p = s(prefix);
    return {item(p + s(" &1. und 2. Semester"), command, 1), item(p + s(" &2. und 3. Semester"), command, 2),
            item(p + s(" &3. und 4. Semester"), command, 3)};
}

MenuEntry testItem(const char* caption, StudentTest test)
{
    return item(s(caption), Command::StudentTest, static_cast<int>(test));
}

// An item of a "f&ür GRUPPE ..." menu of "&Testen" or "Bere&chnen": the group run in `mode`.
MenuEntry groupItem(const char* caption, int mode)
{
    return item(s(caption), Command::GroupRun, mode);
}

std::vector<MenuEntry> testenMenu()
{
    return {
        testItem("&Fächerauswahl", StudentTest::SubjectChoice),
        testItem("&Wahl der Prüfungsfächer", StudentTest::ExamSubjects),
        testItem("Voraussetzung nach &2. Semester", StudentTest::AfterSemester2),
        testItem("Voraussetzung nach &3. Semester", StudentTest::AfterSemester3),
        menu(s("&Fachhochschulreife"), fhrPairs("aus", Command::FhrTest)),
        testItem("&Voraussetzung zur Zulassung (n. 4. Sem.)", StudentTest::AdmissionPrerequisites),
        testItem("&Zulassung zur Prüfung", StudentTest::AdmissionWritten),
        testItem("Zulassung zur &mündlichen Prüfung", StudentTest::AdmissionOral),
        testItem("&Abitur-Ergebnis", StudentTest::AbiturResult),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {groupItem("Fächerauswahl", 1), groupItem("Wahl der Prüfungsfächer", 2),
              groupItem("Vorraussetzung nach 2. Semester", 3), groupItem("Voraussetzung nach 3. Semester", 4),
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
    std::vector<MenuEntry> entries = {item(s("&Hochrechnung aus 1. Semester"), Command::FhrProjection)};
    for (MenuEntry& entry : fhrPairs("aus", Command::FhrPair))
        entries.push_back(std::move(entry));
    entries.push_back(item(s("&beste Variante ermitteln"), Command::FhrBestPair));
    return entries;
}

std::vector<MenuEntry> groupFhrComputations()
{
    return {groupItem("&Hochrechnung aus 1. Semester", kGroupFhrProjection),
            groupItem("aus &1. und 2. Semester", kGroupFhrPair12),
            groupItem("aus &2. und 3. Semester", kGroupFhrPair12 + 1),
            groupItem("aus &3. und 4. Semester", kGroupFhrPair12 + 2),
            groupItem("&beste Variante ermitteln", kGroupFhrBestPair)};
}

MenuEntry statistic(const char* caption, Command command, StatisticsItem statistic)
{
    return item(s(caption), command, static_cast<int>(statistic));
}

std::vector<MenuEntry> subjectStatistics(Command command)
{
    return {statistic("schriftliche Prüfungen", command, StatisticsItem::SubjectsWritten),
            statistic("4. Sem. (bei schr. Prf.)", command, StatisticsItem::SubjectsSemester4Written),
            statistic("1. Semester", command, StatisticsItem::SubjectsSemester1),
            statistic("2. Semester", command, StatisticsItem::SubjectsSemester2),
            statistic("3. Semester", command, StatisticsItem::SubjectsSemester3),
            statistic("4. Semester", command, StatisticsItem::SubjectsSemester4)};
}

MenuEntry projection(ProjectionKind kind)
{
    return item(ProjectionCaption(kind), Command::AbiturProjection, static_cast<int>(kind));
}

std::vector<MenuEntry> berechnenMenu()
{
    return {
        projection(ProjectionKind::Average),
        projection(ProjectionKind::Maximum),
        separator(),
        menu(s("&Fachhochschulreife"), fhrComputations()),
        separator(),
        item(s("&Empfehlungen zu mdl. Prüfungen"), Command::OralExamRecommendations, 0,
             s("Berechnungsdialog zur Ergebnissen der mündlichen Prüfungen (Was wäre wenn?)")),
        testItem("&Abitur-Ergebnis", StudentTest::AbiturResult),
        separator(),
        statistic("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)", Command::Statistics,
                  StatisticsItem::Grades),
        statistic("Kurs-Bewertungs-Statistik (für alle aktiven Schüler)", Command::Statistics,
                  StatisticsItem::Courses),
        menu(s("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)"),
             subjectStatistics(Command::Statistics)),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {groupItem("&Hochrechnung Abi-Ergebnis", kGroupAbiturProjection),
              groupItem("&maximal noch erreichbares Abiturergebnis", kGroupAbiturMaximum),
              menu(s("&Fachhochschulreife"), groupFhrComputations()),
              groupItem("&Abitur-Ergebnis", kGroupAbiturResult),
              item(s("&Planung der mündlichen Prüfungen"), Command::OralExamPlanning), separator(),
              statistic("Abitur-Ergebnis-Statistik", Command::GroupStatistics, StatisticsItem::Grades),
              statistic("Kurs-Bewertungs-Statistik", Command::GroupStatistics, StatisticsItem::Courses),
              menu(s("Fächer-Bewertungs-Statistik"), subjectStatistics(Command::GroupStatistics))},
             s("berechnet für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
    };
}

MenuEntry fhrPrintItem(const QString& caption, FhrPrintFamily family, int pair, bool print)
{
    return item(caption, Command::FhrPrint, EncodeFhrPrintItem({family, pair, print}));
}

// "Schul. Teil der &Fachhochschulreife (berechnen)": the three pairs and the best pair.
std::vector<MenuEntry> fhrPrintComputed(bool print)
{
    return {fhrPrintItem(s("aus &1. und 2. Semester"), FhrPrintFamily::Computed, 1, print),
            fhrPrintItem(s("aus &2. und 3. Semester"), FhrPrintFamily::Computed, 2, print),
            fhrPrintItem(s("aus &3. und 4. Semester"), FhrPrintFamily::Computed, 3, print),
            fhrPrintItem(s("&beste Variante ermitteln"), FhrPrintFamily::Computed, 0, print)};
}

// "Schul. Teil der Fachhochschulreife (gesetzt)".
std::vector<MenuEntry> fhrPrintFromCredits(bool print)
{
    return {fhrPrintItem(s("für &1. und 2. Semester"), FhrPrintFamily::FromCredits, 1, print),
            fhrPrintItem(s("für &2. und 3. Semester"), FhrPrintFamily::FromCredits, 2, print),
            fhrPrintItem(s("für &3. und 4. Semester"), FhrPrintFamily::FromCredits, 3, print)};
}

// "&Bescheinigung schul. Teil Fachhochschulreife": the preview family says "aus", the print
// family "für".
std::vector<MenuEntry> fhrPrintCertificate(bool print)
{
    const QString p = print ? s("für") : s("aus");
    return {fhrPrintItem(p + s(" &1. und 2. Semester (gesetzt)"), FhrPrintFamily::Certificate, 1, print),
            fhrPrintItem(p + s(" &2. und 3. Semester (gesetzt)"), FhrPrintFamily::Certificate, 2, print),
            fhrPrintItem(p + s(" &3. und 4. Semester (gesetzt)"), FhrPrintFamily::Certificate, 3, print),
            fhrPrintItem(print ? s("beste Variante berechnen") : s("&beste Variante berechnen"),
                         FhrPrintFamily::Certificate, 0, print)};
}

MenuEntry print(const QString& caption, Command command, PrintForm form)
{
    return item(caption, command, static_cast<int>(form));
}

// "Planung mündliche Prüfungen" in the print, preview and group-print menus.
MenuEntry planningPrint(PlanningPrint which)
{
    return item(s("Plan&ung mündliche Prüfungen"), Command::OralExamPlanningPrint, static_cast<int>(which));
}

std::vector<MenuEntry> druckenMenu()
{
    std::vector<MenuEntry> preview = {
        print(s("&Leistungsstand"), Command::PrintPreview, PrintForm::Leistungsstand),
        menu(s("Schul. Teil der &Fachhochschulreife (berechnen)"), fhrPrintComputed(false)),
        menu(s("Schul. Teil der Fachhochschulreife (gesetzt)"), fhrPrintFromCredits(false)),
        print(s("(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)"), Command::PrintPreview,
              PrintForm::Pruefungsfaecher),
        print(s("Überprüfung &nach 3. Semester"), Command::PrintPreview, PrintForm::Ueberpruefung),
        print(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)"), Command::PrintPreview,
              PrintForm::Anmeldung),
        print(s("&Zulassung zur Prüfung"), Command::PrintPreview, PrintForm::Zulassung),
        print(s("Zulassung zur &mündlichen Prüfung"), Command::PrintPreview, PrintForm::ZulassungMuendlich),
        print(s("&Abiturergebnis"), Command::PrintPreview, PrintForm::Abiturergebnis),
        planningPrint(PlanningPrint::Preview),
        separator(),
        menu(s("&Bescheinigung schul. Teil Fachhochschulreife"), fhrPrintCertificate(false)),
        item(s("Ab&gangs-Zeugnis"), Command::Abgangszeugnis, static_cast<int>(PrintDelivery::Preview)),
        item(s("Abitur-&Zeugnis"), Command::Abiturzeugnis, static_cast<int>(PrintDelivery::Preview)),
        separator(),
        item(s("&Info-Seite zu Druck(er)"), Command::PrinterInfoPage),
    };
    std::vector<MenuEntry> group = {
        print(s("&Leistungsstand"), Command::PrintGroup, PrintForm::Leistungsstand),
        print(s("(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)"), Command::PrintGroup,
              PrintForm::Pruefungsfaecher),
        print(s("Überprüfung &nach 3. Semester"), Command::PrintGroup, PrintForm::Ueberpruefung),
        print(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)"), Command::PrintGroup,
              PrintForm::Anmeldung),
        print(s("&Vorschlag Optimierung Kurswahl"), Command::PrintGroup, PrintForm::Vorschlag),
        print(s("&Zulassung zur Prüfung"), Command::PrintGroup, PrintForm::Zulassung),
        print(s("Zulassung zur &mündlichen Prüfung"), Command::PrintGroup, PrintForm::ZulassungMuendlich),
        print(s("&Abiturergebnis"), Command::PrintGroup, PrintForm::Abiturergebnis),
        planningPrint(PlanningPrint::Group),
        separator(),
        item(s("Abitur-&Zeugnis"), Command::AbiturzeugnisGroup),
    };
    return {
        print(s("&Leistungsstand"), Command::PrintDirect, PrintForm::Leistungsstand),
        menu(s("Schul. Teil der &Fachhochschulreife (berechnen)"), fhrPrintComputed(true)),
        menu(s("Schul. Teil der Fachhochschulreife (gesetzt)"), fhrPrintFromCredits(true)),
        print(s("(Schüler-) Wahl der &Prüfungsfächer (nach &3. Sem.)"), Command::PrintDirect,
              PrintForm::Pruefungsfaecher),
        print(s("Überprüfung &nach 3. Semester"), Command::PrintDirect, PrintForm::Ueberpruefung),
        print(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)"), Command::PrintDirect,
              PrintForm::Anmeldung),
        print(s("&Vorschlag Optimierung Kurswahl"), Command::PrintDirect, PrintForm::Vorschlag),
        print(s("&Zulassung zur Prüfung"), Command::PrintDirect, PrintForm::Zulassung),
        print(s("Zulassung zur &mündlichen Prüfung"), Command::PrintDirect, PrintForm::ZulassungMuendlich),
        print(s("&Abiturergebnis"), Command::PrintDirect, PrintForm::Abiturergebnis),
        planningPrint(PlanningPrint::Print),
        separator(),
        menu(s("&Bescheinigung schul. Teil Fachhochschulreife"), fhrPrintCertificate(true)),
        item(s("Ab&gangs-Zeugnis"), Command::Abgangszeugnis, static_cast<int>(PrintDelivery::Print)),
        item(s("Abitur-&Zeugnis"), Command::Abiturzeugnis, static_cast<int>(PrintDelivery::Print)),
        separator(),
        menu(s("Druck&vorschau"), std::move(preview)),
        menu(s("f&ür GRUPPE ..."), std::move(group),
             s("druckt für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
        separator(),
        item(s("&Drucker einrichten"), Command::PrinterSetup),
        item(s("Druck-&Optionen"), Command::PrintOptions),
    };
}

}  // namespace

const std::vector<SortEntry>& SortTable()
{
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
    static const std::vector<MenuEntry> table = {
        menu(s("&Datei        "),
             {item(s("&Neu"), Command::NewDatabase), item(s("&Öffnen..."), Command::OpenDatabase),
              item(s("&Speichern"), Command::SaveDatabase),
              item(s("Speichern &unter..."), Command::SaveDatabaseAs), separator(),
              item(s("&Drucker einrichten"), Command::PrinterSetup), separator(),
              item(s("Programm-&Einstellungen"), Command::ProgramSettings), separator(),
              item(s("Programm &beenden"), Command::Quit)}),
        menu(s("&Bearbeiten        "),
             {item(s("&Rückgängig"), Command::Undo), item(s("&Wiederholen"), Command::Redo), separator(),
              item(s("&Ausschneiden (Schüler)"), Command::Cut), item(s("&Kopieren (Schüler)"), Command::Copy),
              item(s("&Einfügen (Schüler)"), Command::Paste), separator(),
              item(s("Anzeige interne Zwischenablage (Schüler)"), Command::ShowClipboard),
              item(s("interne Schüler-Vorlage löschen"), Command::ResetTemplate), separator(),
              menu(s("Sortieren der Datenbank"), sortMenu()), separator(),
              item(s("&nächster Schüler"), Command::NextStudent),
              item(s("&voriger Schüler"), Command::PreviousStudent)}),
        menu(s("&Setzen        "), setzenMenu()),
        menu(s("&Testen        "), testenMenu()),
        menu(s("Bere&chnen        "), berechnenMenu()),
        menu(s("D&rucken        "), druckenMenu()),
        menu(s("&Werkzeuge        "),
             {menu(s("Daten-Import"),
                   {item(s("von SBS-Daten (Schüler)")), item(s("von TXT-Daten"), Command::TextImport)}),
              menu(s("Daten-Export"),
                   {item(s("Digitales Abitur-Zeugnis (XSchule) ..."), Command::DigitalCertificate),
                    item(s("Digitale Abitur-Zeugnisse für GRUPPE ..."), Command::DigitalCertificateGroup)}),
              separator(), item(s("Datenbankbereinigung"), Command::CleanUpDatabase)}),
        menu(s("&Einstellungen        "),
             {item(s("&Programm-Einstellungen"), Command::ProgramSettings),
              item(s("&Schul-Einstellungen"), Command::SchoolSettings), separator(),
              item(s("Klassen-Liste"), Command::SchoolList, static_cast<int>(SchoolListKind::Classes)),
              item(s("Liste abgeschlossener Fächer"), Command::SchoolList,
                   static_cast<int>(SchoolListKind::CompletedSubjects)),
              item(s("Tutoren-Liste"), Command::SchoolList, static_cast<int>(SchoolListKind::Tutors)),
              separator(),
              menu(s("S&onder-Einstellungen"), {item(s("&Fächer-Einstellungen"), Command::SubjectSettings),
                                                item(s("&Abitur-Einstellungen"), Command::AbiturSettings)}),
              separator(), item(s("Druck-Optionen"), Command::PrintOptions)}),
        menu(s("&Hilfe      "), {item(s("&Hilfe zum Programm"), Command::Help), separator(),
                                 item(s("&Orvak V.4   im Internet"), Command::ProductWebPage),
                                 item(s("H&ersteller im Internet"), Command::MakerWebPage), separator(),
                                 item(s("&Informationen zum Programm"), Command::ProgramInformation)}),
    };
    return table;
}

const std::vector<ToolEntry>& ToolBarTable()
{
    static const std::vector<ToolEntry> table = [] {
        std::vector<ToolEntry> entries = {
            {s("Anlegen einer neuen / leeren Datenbank / Datei"), Command::NewDatabase, 0, false, "new"},
            {s("Öffnen einer vorhandenen Datenbank / Datei"), Command::OpenDatabase, 0, false, "open"},
            {s("Speichern der aktuellen Daten(-bank) / Datei"), Command::SaveDatabase, 0, false, "save"},
            {s("Druckereinstellungen"), Command::PrinterSetup, 0, true, "printer"},
            {s("Ausschneiden des aktuellen Schülerdatensatzes"), Command::Cut, 0, true, "cut"},
            {s("Kopieren des aktuellen Schülerdatensatzes"), Command::Copy, 0, false, "copy"},
            {s("Einfügen des Schülerdatensatzes"), Command::Paste, 0, false, "paste"},
            {s("Inhalt der Hilfe"), Command::Help, 0, true, "help"},
            {s("Info"), Command::ProgramInformation, 0, false, "info"},
            {s("Programm beenden"), Command::Quit, 0, false, "quit"},
        };
        int order = 0;
        for (const SortEntry& sort : SortTable()) {
            entries.push_back({sort.hint, Command::Sort, order, order == 0, "sort"});
            ++order;
        }
        entries.push_back({s(kAutomaticButtonHint), Command::Credit,
                           static_cast<int>(CreditCommand::Automatic), true, "automatic"});
        entries.push_back({s("beste Varinate für schul. Teil der Fachhochschulreife setzen"),
                           Command::FhrBestPair, 0, false, "fhr"});
        entries.push_back({s(kProjectionButtonHint), Command::AbiturProjection,
                           static_cast<int>(ProjectionKind::Average), false, "projection"});
        entries.push_back({s("Abitur-Ergebnis (Test und Berechnung)"), Command::StudentTest,
                           static_cast<int>(StudentTest::AbiturResult), false, "abitur"});
        return entries;
    }();
    return table;
}

}  // namespace velmora
