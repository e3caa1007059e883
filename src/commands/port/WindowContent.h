#pragma once

// What a result window shows: one alternative per window, so a new window adds one line here.
// Commands build the contents (commands/session/ResultWindows.h and the computations' commands); the
// Ui shows them with `show`.

#include <functional>
#include <variant>

#include "commands/runs/FhrResultContent.h"
#include "commands/runs/GroupRunContent.h"
#include "compute/AbiturResultContent.h"
#include "evaluation/StatisticsContent.h"
#include "rules/TestResultContent.h"

namespace velmora {

struct OralExamPlanning;
struct PlanningRow;
class WhatIfModel;

// "Kurs-Bewertungs-Statistik" and "Fach-Bewertungs-Statistik".
struct CourseStatisticsWindow {
    CohortStatisticsContent statistics;
};
struct SubjectStatisticsWindow {
    CohortStatisticsContent statistics;
};

// The what-if dialog of the oral examinations, bound to `model` while it is open;
// "Fehleranzeige" calls `showErrors`.
struct WhatIfWindow {
    WhatIfModel& model;
    std::function<void()> showErrors;
};

// "Planung der mündlichen Prüfungen"; a double-click on a row calls `openWhatIf`.
struct PlanningWindow {
    const OralExamPlanning& planning;
    std::function<void(const PlanningRow&)> openWhatIf;
};

// The test result window "Test: " + titel; the Abitur result window; the group display
// "Gruppen-Test-Anzeige"; the FHR window ("Ergebnis: " + titel); "Abitur-Ergebnis-Statistik";
// the two cohort statistics; the what-if dialog; the planning window.
struct WindowContent {
    using Shown = std::variant<TestResultContent, AbiturResultContent, GroupRunContent, FhrResultContent,
                               GradeStatisticsContent, CourseStatisticsWindow, SubjectStatisticsWindow,
                               WhatIfWindow, PlanningWindow>;

    template <typename Content>
    WindowContent(Content content)  // implicit: ui.show(content) for any window's content
        : shown(std::move(content))
    {
    }

    Shown shown;
};

}  // namespace velmora
