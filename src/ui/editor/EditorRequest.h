#pragma once

// What the buttons on the editor pages ask the main window to run. The pages only name the
// button; the main window maps it to its command.

namespace velmora {

enum class EditorAction {
    CopyToTemplate,       // field: TemplateButton, row: 1..5 or 0
    IntroductoryMarksOn,  // "alle Fächer als \"in der Einführungs-Phase belegt\" setzen"
    IntroductoryMarksOff, // "... zurücknehmen"
    CoursesToOwnClass,
    DemoteTwoSemesters, // row: 1..3
    ClearSemesterGrades,
    WithdrawCredits,
    ClearDemotedGrades,
    PropagateReceiptData, // field: ReceiptButton
    StrikeRemarks,
    ComputeBllTotal,
};

// The "als / in Vorlage verwenden" buttons.
enum class TemplateButton {
    Geschlecht,
    Geburtsort,
    Klasse,
    Tutor,
    Unbedenklichkeit,
    SubjectCanon,
    CourseAssignment,
    IntroductoryPattern,
    LanguageName,
    LanguageFull,
    AllLanguages,
    VerordnungsVersion,
    CompletedName,
    CompletedFull,
    AllCompleted,
    OberstufeVon,
    OberstufeBis,
    OberstufeBoth,
};

enum class ReceiptButton { Zeugnisart, Ueberlassungsart, Both };

struct EditorRequest {
    EditorAction action;
    int field = 0;
    int row = 0;
};

} // namespace velmora
