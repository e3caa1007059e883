#pragma once

// What the buttons on the editor pages ask the main window to run. The pages only name the
// button; the main window maps it to its command.

#include "commands/database/GroupOperations.h"
#include "commands/database/TemplateOperations.h"
#include "commands/runs/TestCommands.h"

namespace velmora {

enum class EditorAction {
    CopyToTemplate,        // field: TemplateField, row: 1..5 or 0
    IntroductoryMarksOn,   // "alle Fächer als \"in der Einführungs-Phase belegt\" setzen"
    IntroductoryMarksOff,  // "... zurücknehmen"
    CoursesToOwnClass,
    DemoteTwoSemesters,  // row: 1..3
    ClearSemesterGrades,
    WithdrawCredits,
    ClearDemotedGrades,
    PropagateReceiptData,  // field: ReceiptData
    StrikeRemarks,
    ComputeBllTotal,
    StudentTest,  // field: StudentTest, the test buttons below the courses grid
};

struct EditorRequest {
    EditorAction action;
    int field = 0;
    int row = 0;
};

}  // namespace velmora
