#pragma once

// The record layouts of database files of versions 1 and 2, converted into the current
// StudentRecord on reading. Texts are copied with at most their declared length (bytes after
// the length become zero); all other fields are copied byte for byte; fields the older
// versions lack get their blank defaults.

#include <cstddef>

#include "data/StudentRecord.h"

namespace velmora {

inline constexpr std::size_t kVersion1RecordSize = 6368;
inline constexpr std::size_t kVersion2RecordSize = 6752;

// `bytes` holds one record of the version's size.
StudentRecord ConvertVersion1Record(const char* bytes);
StudentRecord ConvertVersion2Record(const char* bytes);

}  // namespace velmora
