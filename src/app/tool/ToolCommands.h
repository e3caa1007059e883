#pragma once

// The commands of velmora-tool; each returns the exit status (0 success, 1 refused input).

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const ToolArgs& args);
    // The command paints pages: it runs with a QGuiApplication on Qt's offscreen platform.
    bool paints = false;
};

}  // namespace velmora::tool
