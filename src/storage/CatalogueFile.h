#pragma once

// The subject catalogue file "FachDef4.DAT": one catalogue image of 19592 bytes, entries
// 0..30 in order and nothing else.

#include <QString>

#include "data/SubjectCatalogue.h"
#include "storage/ImageFile.h"

namespace velmora {

inline const QString kCatalogueFile = QStringLiteral("FachDef4.DAT");

// Reads programFolder + "FachDef4.DAT", else dataFolder + "FachDef4.DAT"; the catalogue
// changes only when a file of the right size was read.
ImageRead ReadCatalogueFile(const QString& programFolder, const QString& dataFolder,
                            SubjectCatalogue& catalogue);
ImageWrite WriteCatalogueFile(const QString& programFolder, const SubjectCatalogue& catalogue);

}  // namespace velmora
