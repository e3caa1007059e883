/*
 * Reads and writes the Abitur definitions image in the program folder, and builds the description
 * text a saved file carries.
 */
#include "storage/AbiturDefinitionsFile.h"

namespace velmora {

ImageRead ReadAbiturDefinitions(const QString& programFolder, AbiturDefinitions& definitions)
{
    // The folder and the file name are simply joined, so programFolder must already end with a
    // separator.
    return ReadImageFile(programFolder + kAbiturDefinitionsFile, definitions);
}

ImageWrite WriteAbiturDefinitions(const QString& programFolder, const AbiturDefinitions& definitions)
{
    return WriteImageFile(programFolder + kAbiturDefinitionsFile, definitions);
}

std::string AbiturDescription(const std::string& schoolReserveName, const QDate& date)
{
    // Day and month always have two digits, with leading zeros.
    return schoolReserveName + "; " + date.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}

}  // namespace velmora
