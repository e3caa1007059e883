#pragma once

// velmora-tool fhr --pair 1|2|3|best [--yes] FILE.ORK: the school part of the Fachhochschulreife
// of every active record, computed on a copy, one line each: index, pair, einfach, doppelt,
// gesamt, grade (tab-separated). A fixed pair runs the subject-choice test and FHRCompute;
// "best" runs the best-pair search of the group computation, which clears the credits of each
// copy and, with --yes or the setting "DoppeltNeuErmitteln", the doubling marks too; its
// pair is 0 when none was found. The file is never written.

#include <QString>
#include <QStringList>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "commands/session/Session.h"

namespace velmora::tool {

inline constexpr const char* kFhrUsage = "fhr --pair 1|2|3|best [--yes] DATEI.ORK";

// pair 1..3 for a fixed pair, 0 for the best pair.
QStringList FhrLines(const std::vector<StudentRecord>& records, int pair, bool varyDoubling,
                     Session& session);

int RunFhrCommand(const ToolArgs& args);

}  // namespace velmora::tool
