#pragma once

// The commands of velmora-tool; each returns the exit status (0 success, 1 refused input, 2 a
// command line that does not fit the command).

#include <QStringList>

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const ToolArgs& args);
    QStringList options;  // --name VALUE options the command takes
    QStringList flags;    // --name options without a value
    int arguments = 0;    // the number of arguments after the options
    // The command paints pages: it runs with a QGuiApplication on Qt's offscreen platform.
    bool paints = false;
};

}  // namespace velmora::tool
