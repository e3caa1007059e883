#pragma once

// velmora-tool sample OUT.ORK: writes the sample cohort as a database file.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

int RunSample(const ToolArgs& args);

}  // namespace velmora::tool
