#pragma once

// velmora-tool sample [--count N] OUT.ORK: writes the sample cohort as a database file, or a
// cohort of N students made from it (for trying the program out on a large cohort).

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kSampleUsage = "sample [--count 1..65535] AUSGABE.ORK";

int RunSample(const ToolArgs& args);

}  // namespace velmora::tool
