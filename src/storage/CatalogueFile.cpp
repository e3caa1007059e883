/*
 * Loads the catalogue image from the program folder or, failing that, the data folder, and saves
 * it.
 */
#include "storage/CatalogueFile.h"

namespace velmora {

ImageRead ReadCatalogueFile(const QString& programFolder, const QString& dataFolder,
                            SubjectCatalogue& catalogue)
{
    return ReadImageFromFolders(programFolder, dataFolder, kCatalogueFile, catalogue);
}

ImageWrite WriteCatalogueFile(const QString& programFolder, const SubjectCatalogue& catalogue)
{
    // Saving always goes to the program folder, even when the catalogue was read from the data
    // folder.
    return WriteImageFile(programFolder + kCatalogueFile, catalogue);
}

}  // namespace velmora
