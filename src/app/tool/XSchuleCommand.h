#pragma once

// velmora-tool xschule: the digital Abitur certificate (XSchule 1.2) of one student or of the
// group, as the window writes it.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kXSchuleUsage =
    "xschule [--index N] DATEI.ORK AUSGABE.XML | xschule --all DATEI.ORK ORDNER";

// One document (exit 0), or one file per student of the group from the first record; refused
// students go to stderr with their reasons, and make the exit status 1.
int RunXSchuleCommand(const ToolArgs& args);

}  // namespace velmora::tool
