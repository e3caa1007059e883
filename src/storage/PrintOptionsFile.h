#pragma once

// "DruckOptionen.DAT": read from the program folder, else from the data folder, over the
// record in memory; written whole to the program folder.

#include <QString>

#include "data/PrintOptions.h"
#include "storage/ImageFile.h"

namespace velmora {

inline const QString kPrintOptionsFile = QStringLiteral("DruckOptionen.DAT");

// The record changes only when a file of exactly 772 bytes was read.
ImageRead ReadPrintOptions(const QString& programFolder, const QString& dataFolder, DruckOptionen& options);
ImageWrite WritePrintOptions(const QString& programFolder, const DruckOptionen& options);

}  // namespace velmora
