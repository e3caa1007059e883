/*
 * Reads the print options record from the program folder, falling back to the data folder, and
 * writes it only to the program folder.
 */
#include "storage/PrintOptionsFile.h"

namespace velmora {

ImageRead ReadPrintOptions(const QString& programFolder, const QString& dataFolder, DruckOptionen& options)
{
    return ReadImageFromFolders(programFolder, dataFolder, kPrintOptionsFile, options);
}

ImageWrite WritePrintOptions(const QString& programFolder, const DruckOptionen& options)
{
    return WriteImageFile(programFolder + kPrintOptionsFile, options);
}

}  // namespace velmora
