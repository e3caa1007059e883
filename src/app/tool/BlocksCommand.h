#pragma once

// velmora-tool blocks --variant final|admission|oral FILE.ORK: the Abitur blocks of every
// active record, one line each: index, gesamt, block1, block2, block3, grade (tab-separated).

#include <QString>
#include <QStringList>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "compute/AbiturBlocks.h"

namespace velmora::tool {

inline constexpr const char* kBlocksUsage = "blocks --variant final|admission|oral DATEI.ORK";

// One output line: the record's index, gesamt, block1, block2, block3 and the grade,
// tab-separated (also the line of `project`).
QString BlocksLine(std::size_t index, const AbiturBlockResult& result, const AbiturDefinitions& definitions);

// The output lines for `records` (database order); records are copied, never changed.
QStringList BlocksLines(const std::vector<StudentRecord>& records, BlockVariant variant,
                        const AbiturDefinitions& definitions, const SubjectCatalogue& catalogue);

int RunBlocksCommand(const ToolArgs& args);

}  // namespace velmora::tool
