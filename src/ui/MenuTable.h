#pragma once

// The menu bar and the tool bar as tables: captions, hints and the command of every entry.

#include <QString>
#include <vector>

namespace velmora {

enum class Command {
    None,         // no command attached
    NotRealised,  // behaviour of a later stage: the information "... NICHT realisiert!"
    NewDatabase,
    OpenDatabase,
    SaveDatabase,
    SaveDatabaseAs,
    Quit,
    Undo,  // "&Rückgängig: <Befehl>"; the caption names the step
    Redo,  // "&Wiederholen: <Befehl>"
    Cut,
    Copy,
    Paste,
    ShowClipboard,
    ResetTemplate,
    Sort,                // argument: sort order 0..9
    IntroductoryMarks,   // argument: 1 "belegt", 0 "nicht belegt"
    DemoteTwoSemesters,  // argument: 1..3
    ClearSemesterGrades,
    ClearDemotedGrades,
    GroupIntroductoryMarks,
    GroupClearSemesterGrades,
    Credit,       // argument: CreditCommand, for the current student
    GroupCredit,  // argument: CreditCommand, for the group range
    FhrTest,      // argument: the pair n = 1, 2, 3 (semesters n and n + 1)
    FhrProjection,
    FhrPair,  // argument: n
    FhrBestPair,
    AbiturProjection,  // argument: ProjectionKind
    OralExamRecommendations,
    Statistics,       // argument: StatisticsItem, over all active students
    GroupStatistics,  // argument: StatisticsItem, over the group range
    DigitalCertificate,
    DigitalCertificateGroup,
    TextImport,
    ProgramSettings,
    SchoolSettings,
    SchoolList,  // argument: SchoolListKind
    SubjectSettings,
    AbiturSettings,
    CleanUpDatabase,
    Help,
    ProductWebPage,
    MakerWebPage,
    ProgramInformation,
    // Printing.
    PrintPreview,  // argument: PrintForm, the current student in the preview
    PrintDirect,   // argument: PrintForm, the current student printed
    PrintGroup,    // argument: PrintForm, every active student of the group printed
    FhrPrint,      // argument: an encoded FhrPrintItem (family, pair, preview or print)
    PrinterSetup,
    PrintOptions,
    PrinterInfoPage,
    // argument: PrintDelivery, the current student's leaving certificate
    Abgangszeugnis,
    // The Abitur certificate of every active student of the group.
    AbiturzeugnisGroup,
    Abiturzeugnis,          // argument: PrintDelivery, the current student's Abitur certificate
    StudentTest,            // argument: StudentTest, for the current student
    GroupRun,               // argument: the mode of the group run (1..11 tests, 20..27 computations)
    NextStudent,            // "nächster Schüler" (Alt+Bild ab) from anywhere in the editor
    PreviousStudent,        // "voriger Schüler" (Alt+Bild auf)
    OralExamPlanning,       // the planning of the oral examinations for the group range
    OralExamPlanningPrint,  // argument: PlanningPrint, its printout
};

struct MenuEntry {
    QString caption;  // with the accelerator mark
    Command command = Command::NotRealised;
    int argument = 0;
    QString hint;
    std::vector<MenuEntry> entries;  // a submenu when not empty
    bool separator = false;
};

struct ToolEntry {
    QString hint;
    Command command;
    int argument = 0;
    bool separatorBefore = false;
    const char* icon = "";  // the name of the button's picture (ui/Icons)
};

// The menus of the menu bar in order; each top entry is a menu.
const std::vector<MenuEntry>& MainMenuTable();
// The tool bar "Schnellauswahl häufig gebrauchter Programm-Funktionen".
const std::vector<ToolEntry>& ToolBarTable();

// The ten sort orders: menu caption and tool button hint.
struct SortEntry {
    QString caption;
    QString hint;
};
const std::vector<SortEntry>& SortTable();

}  // namespace velmora
