#pragma once

// The commands of velmora-tool; each returns the exit status (0 success, 1 refused input).

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const ToolArgs& args);
};

}  // namespace velmora::tool
