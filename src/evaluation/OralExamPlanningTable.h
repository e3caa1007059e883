#pragma once

// The planning of the oral examinations as a table: one row of texts per student, as the
// window "Planung der mündlichen Prüfungen", its copied text, the printout "Planung mündliche
// Prüfungen" and velmora-tool show it. Texts are Windows-1252 like the record's; fixed texts
// below are UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/OralExamPlanning.h"

namespace velmora {

inline constexpr std::string_view kPlanningWindowName = "Planung der mündlichen Prüfungen";
inline constexpr std::string_view kPlanningPrintoutName = "Planung mündliche Prüfungen";

// The assessments, each with its colour in the window.
inline constexpr std::string_view kPlanningNotReachable = "nicht erreichbar";  // red
inline constexpr std::string_view kPlanningNeedsMore = "braucht mehr als 05";  // orange
inline constexpr std::string_view kPlanningSafe = "besteht sicher";            // green
inline constexpr std::string_view kPlanningNoOpenOrals = "keine offenen mündlichen Prüfungen";
inline constexpr std::string_view kPlanningNotAdmitted = "nicht zugelassen: ";  // + the test numbers

// Above this many uniform points a student is marked "braucht mehr als 05".
inline constexpr int kPlanningComfortablePoints = 5;

enum class PlanningMark {
    None,
    NotReachable,  // 15 points are not enough
    NeedsMore,     // more than 05 needed
    Safe,          // 00 suffice
    NotAdmitted,   // the oral admission raises the alarm
};

// The columns of the window, the copied text and the printout, in this order.
enum class PlanningColumn {
    Number,
    Name,
    Vorname,
    Klasse,
    OpenSubjects,
    Needed,
    GradeAtNeeded,
    GradeAtFifteen,
    Assessment,
    Singles,
    GradeSteps,
    AlsoOpen,
};
inline constexpr int kPlanningColumns = 12;

struct PlanningRow {
    int number = 0;  // 1.. in the order of the run
    int index = 0;   // the record's index in the database
    std::string name;
    std::string vorname;
    std::string klasse;
    // The open oral subjects joined by ", "; without a plan kPlanningNoOpenOrals or
    // kPlanningNotAdmitted with the failed tests' numbers.
    std::string openSubjects;
    std::string needed;          // "00".."15", "--" when not reachable; empty without a plan
    std::string gradeAtNeeded;   // "2,3"; empty when not reachable or without a plan
    std::string gradeAtFifteen;  // empty without a plan
    std::string assessment;      // the mark's text; empty for None and NotAdmitted
    std::string singles;         // each open examination alone: "Biologie: 04, Physik: 07"
    std::string gradeSteps;      // "2,4 ab 07, 2,3 ab 09"
    std::string alsoOpen;        // an unrated BLL with the points it is counted with
    PlanningMark mark = PlanningMark::None;
    // For sorting by the points needed: -1 without open examinations, 0..15, 16 when not
    // reachable, 17 when not admitted.
    int sortKey = -1;
    // The points the what-if dialog's open rows start from (15 when not reachable); nothing
    // without a plan.
    std::optional<int> preset;

    std::string cell(PlanningColumn column) const;
};

PlanningRow MakePlanningRow(int number, int index, const StudentRecord& record, const OralExamPlan& plan);

// The column headers (Windows-1252).
const std::vector<std::string>& PlanningHeaders();

// The headers and every row: cells trimmed of blanks and joined by a tab, rows by a carriage
// return, nothing after the last row (as the group display's "Kopieren").
std::string PlanningCopyText(const std::vector<PlanningRow>& rows);

}  // namespace velmora
