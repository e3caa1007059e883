#pragma once

// velmora-tool planning FILE.ORK: the planning of the oral examinations for every active
// student of the group from the first record, one line each, tab-separated: index, Name,
// Vorname, the open oral subjects joined by ", ", the uniform points needed ("00".."15", "--"
// when not reachable), the grade at those points and at 15. A student without open oral
// examinations has "keine offenen mündlichen Prüfungen" in the fourth field, one not admitted
// "nicht zugelassen: " and the failed tests' numbers; their other fields are empty. The file
// is never written.

#include <QStringList>

#include "app/tool/ToolSupport.h"
#include "evaluation/OralExamPlanningTable.h"

namespace velmora::tool {

inline constexpr const char* kPlanningUsage = "planning DATEI.ORK";

// The line of one row.
QString PlanningLine(const PlanningRow& row);

int RunPlanningCommand(const ToolArgs& args);

}  // namespace velmora::tool
