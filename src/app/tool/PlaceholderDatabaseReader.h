#pragma once

// PLACEHOLDER until the database file codec (data/DatabaseFile.h, ReadDatabaseFile) is in
// the tree: reads format version 3 of a .ORK file for velmora-tool only. It is replaced by
// ReadDatabaseFile and then deleted; nothing else may use it.

#include <QString>
#include <vector>

#include "data/StudentRecord.h"

namespace velmora::tool {

// The records in database order, or false with a German message in `error`; `records` is
// only changed on success.
bool ReadDatabaseRecordsPlaceholder(const QString& path, std::vector<StudentRecord>& records, QString& error);

} // namespace velmora::tool
