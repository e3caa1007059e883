#pragma once

// The printout "Planung mündliche Prüfungen": the school heading, the date of the run, one
// line per student of the planning of the oral examinations, A4 portrait, with the column
// heads repeated on every page.

#include <vector>

#include "evaluation/OralExamPlanningTable.h"
#include "print/Page.h"
#include "print/PrintJob.h"

namespace velmora::print {

// The lines that fit one page below the heading.
inline constexpr int kPlanningLinesPerPage = 40;

// `job` gives the school's names, the title (`texts.titel`) and the date (`today`).
Document BuildOralExamPlanning(const PrintJob& job, const std::vector<PlanningRow>& rows);

}  // namespace velmora::print
