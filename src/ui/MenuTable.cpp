#include "ui/MenuTable.h"

#include "commands/CreditCommands.h"
#include "commands/SchoolListCommands.h"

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

std::vector<MenuEntry> fhrPairs(const char* prefix)
{
    const QString p = s(prefix);
    return {item(p + s(" &1. und 2. Semester")), item(p + s(" &2. und 3. Semester")),
            item(p + s(" &3. und 4. Semester"))};
}

std::vector<MenuEntry> testenMenu()
{
    return {
        item(s("&Fächerauswahl")),
        item(s("&Wahl der Prüfungsfächer")),
        item(s("Voraussetzung nach &2. Semester")),
        item(s("Voraussetzung nach &3. Semester")),
        menu(s("&Fachhochschulreife"), fhrPairs("aus")),
        item(s("&Voraussetzung zur Zulassung (n. 4. Sem.)")),
        item(s("&Zulassung zur Prüfung")),
        item(s("Zulassung zur &mündlichen Prüfung")),
        item(s("&Abitur-Ergebnis")),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {item(s("Fächerauswahl")), item(s("Wahl der Prüfungsfächer")),
              item(s("Vorraussetzung nach 2. Semester")), item(s("Voraussetzung nach 3. Semester")),
              menu(s("Fachhochschulreife"),
                   {item(s("aus 1. und 2. Semester")), item(s("aus 2. und 3. Semester")),
                    item(s("aus 3. und 4. Semester"))}),
              item(s("Voraussetzung zur Zulassung (n. 4. Sem.)")), item(s("Zulassung zur Prüfung")),
              item(s("Zulassung zur mündlichen Prüfung")), item(s("Abitur-Ergebnis"))},
             s("testet die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
    };
}

std::vector<MenuEntry> fhrComputations()
{
    std::vector<MenuEntry> entries = {item(s("&Hochrechnung aus 1. Semester"))};
    for (MenuEntry& entry : fhrPairs("aus"))
        entries.push_back(std::move(entry));
    entries.push_back(item(s("&beste Variante ermitteln")));
    return entries;
}

std::vector<MenuEntry> subjectStatistics()
{
    return {item(s("schriftliche Prüfungen")),
            item(s("4. Sem. (bei schr. Prf.)")),
            item(s("1. Semester")),
            item(s("2. Semester")),
            item(s("3. Semester")),
            item(s("4. Semester"))};
}

std::vector<MenuEntry> berechnenMenu()
{
    return {
        item(s("&Hochrechnung Abi-Ergebnis")),
        item(s("&maximal noch erreichbares Abiturergebnis")),
        separator(),
        menu(s("&Fachhochschulreife"), fhrComputations()),
        separator(),
        item(s("&Empfehlungen zu mdl. Prüfungen"), Command::NotRealised, 0,
             s("Berechnungsdialog zur Ergebnissen der mündlichen Prüfungen (Was wäre wenn?)")),
        item(s("&Abitur-Ergebnis")),
        separator(),
        item(s("Abitur-Ergebnis-Statistik (für alle aktiven Schüler)")),
        item(s("Kurs-Bewertungs-Statistik (für alle aktiven Schüler)")),
        menu(s("Fächer-Bewertungs-Statistik (für alle aktiven Schüler)"), subjectStatistics()),
        separator(),
        menu(s("f&ür GRUPPE ..."),
             {item(s("&Hochrechnung Abi-Ergebnis")), item(s("&maximal noch erreichbares Abiturergebnis")),
              menu(s("&Fachhochschulreife"), fhrComputations()), item(s("&Abitur-Ergebnis")), separator(),
              item(s("Abitur-Ergebnis-Statistik")), item(s("Kurs-Bewertungs-Statistik")),
              menu(s("Fächer-Bewertungs-Statistik"), subjectStatistics())},
             s("berechnet für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
    };
}

std::vector<MenuEntry> fhrPrintComputed()
{
    std::vector<MenuEntry> entries = fhrPairs("aus");
    entries.push_back(item(s("&beste Variante ermitteln")));
    return entries;
}

std::vector<MenuEntry> druckenMenu()
{
    std::vector<MenuEntry> preview = {
        item(s("&Leistungsstand")),
        menu(s("Schul. Teil der &Fachhochschulreife (berechnen)"), fhrPrintComputed()),
        menu(s("Schul. Teil der Fachhochschulreife (gesetzt)"), fhrPairs("für")),
        item(s("(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)")),
        item(s("Überprüfung &nach 3. Semester")),
        item(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)")),
        item(s("&Zulassung zur Prüfung")),
        item(s("Zulassung zur &mündlichen Prüfung")),
        item(s("&Abiturergebnis")),
        separator(),
        menu(s("&Bescheinigung schul. Teil Fachhochschulreife"),
             {item(s("aus &1. und 2. Semester (gesetzt)")), item(s("aus &2. und 3. Semester (gesetzt)")),
              item(s("aus &3. und 4. Semester (gesetzt)")), item(s("&beste Variante berechnen"))}),
        item(s("Ab&gangs-Zeugnis")),
        item(s("Abitur-&Zeugnis")),
        separator(),
        item(s("&Info-Seite zu Druck(er)")),
    };
    std::vector<MenuEntry> group = {
        item(s("&Leistungsstand")),
        item(s("(Schüler-) Wahl der Prüfungsfächer (nach &3. Sem.)")),
        item(s("Überprüfung &nach 3. Semester")),
        item(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)")),
        item(s("&Vorschlag Optimierung Kurswahl")),
        item(s("&Zulassung zur Prüfung")),
        item(s("Zulassung zur &mündlichen Prüfung")),
        item(s("&Abiturergebnis")),
        separator(),
        item(s("Abitur-&Zeugnis")),
    };
    return {
        item(s("&Leistungsstand")),
        menu(s("Schul. Teil der &Fachhochschulreife (berechnen)"), fhrPrintComputed()),
        menu(s("Schul. Teil der Fachhochschulreife (gesetzt)"), fhrPairs("für")),
        item(s("(Schüler-) Wahl der &Prüfungsfächer (nach &3. Sem.)")),
        item(s("Überprüfung &nach 3. Semester")),
        item(s("(Schüler-) Anm&eldung zur Prüfung (nach 4. Sem.)")),
        item(s("&Vorschlag Optimierung Kurswahl")),
        item(s("&Zulassung zur Prüfung")),
        item(s("Zulassung zur &mündlichen Prüfung")),
        item(s("&Abiturergebnis")),
        separator(),
        menu(s("&Bescheinigung schul. Teil Fachhochschulreife"),
             {item(s("für &1. und 2. Semester (gesetzt)")), item(s("für &2. und 3. Semester (gesetzt)")),
              item(s("für &3. und 4. Semester (gesetzt)")), item(s("beste Variante berechnen"))}),
        item(s("Ab&gangs-Zeugnis")),
        item(s("Abitur-&Zeugnis")),
        separator(),
        menu(s("Druck&vorschau"), std::move(preview)),
        menu(s("f&ür GRUPPE ..."), std::move(group),
             s("druckt für die nachfolgenden Schüler bis Ende oder einem leeren Datensatz ...")),
        separator(),
        item(s("&Drucker einrichten")),
        item(s("Druck-&Optionen")),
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
              item(s("&Drucker einrichten")), separator(),
              item(s("Programm-&Einstellungen"), Command::ProgramSettings), separator(),
              item(s("Programm &beenden"), Command::Quit)}),
        menu(s("&Bearbeiten        "),
             {item(s("&Ausschneiden (Schüler)"), Command::Cut), item(s("&Kopieren (Schüler)"), Command::Copy),
              item(s("&Einfügen (Schüler)"), Command::Paste), separator(),
              item(s("Anzeige interne Zwischenablage (Schüler)"), Command::ShowClipboard),
              item(s("interne Schüler-Vorlage löschen"), Command::ResetTemplate), separator(),
              menu(s("Sortieren der Datenbank"), sortMenu())}),
        menu(s("&Setzen        "), setzenMenu()),
        menu(s("&Testen        "), testenMenu()),
        menu(s("Bere&chnen        "), berechnenMenu()),
        menu(s("D&rucken        "), druckenMenu()),
        menu(s("&Werkzeuge        "),
             {menu(s("Daten-Import"),
                   {item(s("von SBS-Daten (Schüler)")), item(s("von TXT-Daten"), Command::TextImport)}),
              item(s("Daten-Export"), Command::DataExport), separator(),
              item(s("Datenbankbereinigung"), Command::CleanUpDatabase)}),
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
              separator(), item(s("Druck-Optionen"))}),
        menu(s("&Hilfe      "), {item(s("&Hilfe zum Programm"), Command::Help), separator(),
                                 item(s("&Orvak V.4   im Internet"), Command::ProductWebPage),
                                 item(s("&Hersteller im Internet"), Command::MakerWebPage), separator(),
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
            {s("Druckereinstellungen"), Command::NotRealised, 0, true, "printer"},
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
        entries.push_back({s("beste Varinate für schul. Teil der Fachhochschulreife setzen"), Command::None,
                           0, false, "fhr"});
        entries.push_back(
            {s("Hochrechnung des Abitur-Ergebnis"), Command::NotRealised, 0, false, "projection"});
        entries.push_back(
            {s("Abitur-Ergebnis (Test und Berechnung)"), Command::NotRealised, 0, false, "abitur"});
        return entries;
    }();
    return table;
}

}  // namespace velmora
