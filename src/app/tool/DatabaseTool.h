#pragma once

// velmora-tool commands on database files: "info" lists the records, "convert" writes any
// readable file version as the current version.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

int RunInfo(const ToolArgs& args);
int RunConvert(const ToolArgs& args);

}  // namespace velmora::tool
