#pragma once

// TEMPORARY STUBS - to be deleted at integration.
//
// The commands below are written in parallel in src/commands/DatabaseCommands.h,
// RecordOperations.h, StudentList.h and TemplateCommands.h. Until those headers exist, the
// main window calls these no-op stand-ins. Every call site is in ui/MainWindow.cpp and
// ui/MainWindowCommands.cpp; replace this include by the real headers and adapt the calls.

#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora::pending {

// ---- commands/DatabaseCommands.h ----
inline void NewDatabase(Session&, Ui&) {}
inline void OpenDatabase(Session&, Ui&) {}
inline void SaveDatabase(Session&, Ui&) {}
inline void SaveDatabaseAs(Session&, Ui&) {}
inline void WriteSafetyCopy(Session&, Ui&) {}

// ---- commands/TemplateCommands.h ----
// Reads "VorlageDS.XML" into session.templateRecord (Name " ???"), or keeps the blank one.
inline void LoadTemplateRecord(Session&, Ui&) {}
// Writes session.templateRecord to "VorlageDS.XML" and clears templateChanged.
inline void WriteTemplateRecord(Session&, Ui&) {}

// ---- commands/StudentList.h ----
enum class SortOrder {
    NameAscending,
    NameDescending,
    InternalKeyAscending,
    InternalKeyDescending,
    ExternalKeyAscending,
    ExternalKeyDescending,
    OwnKeyAscending,
    OwnKeyDescending,
    ClassAscending,
    ClassDescending,
};
inline void SortDatabase(Session&, Ui&, SortOrder) {}

enum class NavigationButton { First, BigJumpUp, Previous, Next, Last, BigJumpDown };
// Which button groups are enabled after a move.
struct NavigationEnabling {
    bool upper = true; // first, big jump up, previous
    bool lower = true; // next, last, big jump down
};
inline NavigationEnabling Navigate(Session&, Ui&, NavigationButton)
{
    return {};
}

// RefreshVisibleCount: visibleCount from zeigeGeloeschte, currentIndex clamped.
inline void RefreshVisibleCount(Session&) {}

// ---- commands/RecordOperations.h ----
inline void InsertRecord(Session&, Ui&) {}
inline void DeleteWithQuestion(Session&, Ui&) {}
inline void RestoreRecord(Session&, Ui&) {}
inline void CleanUpDatabase(Session&, Ui&) {}
inline void CutRecord(Session&, Ui&) {}
inline void CopyRecord(Session&, Ui&) {}
inline void PasteRecord(Session&, Ui&) {}
inline void ShowClipboard(Session&, Ui&) {}
inline void ResetTemplate(Session&, Ui&) {}

// The "als / in Vorlage verwenden" buttons of the editor pages.
enum class TemplatePart {
    Geschlecht,
    Geburtsort,
    Klasse,
    Tutor,
    Unbedenklichkeit,
    SubjectCanon,        // rows 1..17: Hauptfach, Fachname
    CourseAssignment,    // rows 1..17: Kursname
    IntroductoryPattern, // rows 1..17: Semesterzahl
    LanguageName,        // row k: Fremdsprache
    LanguageFull,        // row k: Fremdsprache, vonJahrgang, bisJahrgang, spaetbeginnend
    AllLanguages,
    VerordnungsVersion,
    CompletedName, // row k: Fachname
    CompletedFull, // row k: Fachname, vonJahrgang, bisJahrgang
    AllCompleted,
    OberstufeVon,
    OberstufeBis,
    OberstufeBoth,
};
inline void CopyToTemplate(Session&, Ui&, TemplatePart, int /*row 1..5, or 0*/) {}

inline void SetIntroductoryMarks(Session&, Ui&, Word) {}
inline void CoursesToOwnClass(Session&, Ui&) {}
inline void DemoteTwoSemesters(Session&, Ui&, int) {}
inline void ClearSemesterGrades(Session&, Ui&) {}
inline void ClearDemotedGrades(Session&, Ui&) {}

// Group forms ("f&ür GRUPPE ...").
inline void GroupSetIntroductoryMarks(Session&, Ui&) {}
inline void GroupWithdrawCredits(Session&, Ui&) {}
inline void GroupClearSemesterGrades(Session&, Ui&) {}

enum class ReceiptData { Zeugnisart, Ueberlassungsart, Both };
inline void PropagateReceiptData(Session&, Ui&, ReceiptData) {}

} // namespace velmora::pending
