#pragma once

// velmora-tool project --average|--maximum FILE.ORK: the group projection (mode 20, "Hochrechnung
// Abi-Ergebnis") or maximum (mode 21, "maximal noch erreichbares Abiturergebnis") of every
// active record, one line each: index, gesamt, block1, block2, block3, grade (tab-separated).
// Each record is filled and credited on a copy; the file is never written.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "commands/session/Session.h"
#include "evaluation/Projection.h"

namespace velmora::tool {

inline constexpr const char* kProjectUsage = "project --average|--maximum DATEI.ORK";

QStringList ProjectLines(const std::vector<StudentRecord>& records, ProjectionKind kind, Session& session);

int RunProjectCommand(const ToolArgs& args);

}  // namespace velmora::tool
