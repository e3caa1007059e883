#pragma once

// velmora-tool group --mode M [--yes|--no] FILE.ORK: the group run of "f&ür GRUPPE ..." in mode
// M (tests 1..11, computations 20..27) from the first record, with the settings of the
// program folder. Prints exactly the text "Kopieren" of the group display puts on the
// clipboard (header row first, rows separated by a carriage return), then a line feed.
// Questions of the run (the FHR modes) are answered by --yes or --no (default no). Records
// the run changes are changed in memory only: FILE.ORK stays as it is.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kGroupUsage = "group --mode 1..11|20..27 [--yes|--no] DATEI.ORK";

int RunGroupToolCommand(const ToolArgs& args);

}  // namespace velmora::tool
