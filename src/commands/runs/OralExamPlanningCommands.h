#pragma once

// "Bere&chnen" -> "f&ür GRUPPE ..." -> "&Planung der mündlichen Prüfungen": for every active
// student of the group range, how many points the open oral examinations must bring
// (evaluation/OralExamPlanning.h), shown in the window "Planung der mündlichen Prüfungen";
// a double-click on a row opens that student's what-if dialog with the open rows preset to
// the points needed. The printout "Planung mündliche Prüfungen" of the print menus shows the
// same rows. Nothing is stored in any record.

#include <vector>

#include "commands/port/Ui.h"
#include "commands/session/Session.h"
#include "evaluation/OralExamPlanningTable.h"

namespace velmora {

struct OralExamPlanning {
    std::vector<PlanningRow> rows;
    bool cancelled = false;  // the person cancelled: the rows of the students done before
};

// The rows of every active student of the group range, with progress; the current record
// stays selected.
OralExamPlanning PlanGroupOralExams(Session& session, Ui& ui);

// The menu item: the planning, then its window.
OralExamPlanning RunOralExamPlanning(Session& session, Ui& ui);

// A double-click on a row: the what-if dialog of the row's student with every open oral
// examination preset to the points needed (15 when they cannot be reached); for a student who
// is not admitted, the test result window, as the what-if command shows it.
void OpenPlannedWhatIf(Session& session, Ui& ui, const PlanningRow& row);

// The printout "Planung mündliche Prüfungen".
enum class PlanningPrint {
    Preview,  // "Druck&vorschau": the current student
    Print,    // "D&rucken": the current student
    Group,    // "f&ür GRUPPE ...": every active student of the group range, printed
};
void PrintOralExamPlanning(Session& session, Ui& ui, PlanningPrint which);

// The document of `rows`, as the print commands deliver it.
print::Document OralExamPlanningDocument(const Session& session, const std::vector<PlanningRow>& rows);

}  // namespace velmora
