#pragma once

// velmora-tool stats --kind abitur|course|subject[:written|:sem4|:1..4] FILE.ORK: the table of
// a statistics window over all active students of the file, as "Kopieren" puts it on the
// clipboard: cells trimmed, a tab between cells, a carriage return between rows and none
// after the last one. "subject" alone is the written-examination statistic.

#include <QString>
#include <optional>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "evaluation/StatisticsTables.h"
#include "rules/TestContext.h"

namespace velmora::tool {

inline constexpr const char* kStatsUsage =
    "stats --kind abitur|course|subject[:written|:sem4|:1..4] DATEI.ORK";

enum class StatsKind { Abitur, Course, Subject };
struct StatsRequest {
    StatsKind kind = StatsKind::Abitur;
    HistogramKind histogram = HistogramKind::Written;
};

// The request of a --kind value, or nothing for an unknown one.
std::optional<StatsRequest> StatsRequestNamed(const QString& kind);

// The copied grid text (UTF-8) of the statistic over `records`.
QString StatsText(const std::vector<StudentRecord>& records, const StatsRequest& request,
                  const TestContext& context);

int RunStatsCommand(const ToolArgs& args);

}  // namespace velmora::tool
