#pragma once

// velmora-tool import [--config IMPORT.CFG] DATEI.ORK TEXT.TXT AUSGABE.ORK: the text import of
// "Daten-Import" -> "von TXT-Daten" on the database of DATEI.ORK, written to AUSGABE.ORK. The
// configuration is the file given by --config, else "IMPORT.CFG" of the program folder, else the
// default. The messages, the closing one among them, go to stderr.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kImportUsage = "import [--config IMPORT.CFG] DATEI.ORK TEXT.TXT AUSGABE.ORK";

int RunImportCommand(const ToolArgs& args);

}  // namespace velmora::tool
