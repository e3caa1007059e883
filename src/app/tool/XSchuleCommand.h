#pragma once

// velmora-tool xschule: the digital Abitur certificate (XSchule 1.2) of one student or of the
// group, as the window writes it.

#include "app/tool/ToolSupport.h"

namespace velmora::tool {

inline constexpr const char* kXSchuleUsage =
    "xschule [--index N] DATEI.ORK AUSGABE.XML | xschule --all DATEI.ORK ORDNER";

// The exit status when a certificate table's error refused a document (and nothing else did),
// the status `print` gives a certificate with a table error.
inline constexpr int kRefusedForTableErrors = 3;

// One document, or one file per student of the group from the first record, then the list of
// written and refused students on stderr. Exit status 0 when every document was written; 1
// when a student was refused by the tests or for missing or unusable data, or a file could not
// be written; 3 when only certificate table errors refused students.
int RunXSchuleCommand(const ToolArgs& args);

}  // namespace velmora::tool
