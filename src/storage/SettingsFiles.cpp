/*
 * Thin wrappers that pair each settings record with its file name and pass it to the shared
 * image-file helpers. Reading is given both folders, writing the program folder alone.
 */
#include "storage/SettingsFiles.h"

namespace velmora {

ImageRead ReadProgramSettings(const QString& programFolder, const QString& dataFolder,
                              ProgramSettings& settings)
{
    return ReadImageFromFolders(programFolder, dataFolder, kProgramSettingsFile, settings);
}

ImageWrite WriteProgramSettings(const QString& programFolder, const ProgramSettings& settings)
{
    // The folder is joined with no separator, so it must already end in one.
    return WriteImageFile(programFolder + kProgramSettingsFile, settings);
}

ImageRead ReadSchoolSettings(const QString& programFolder, const QString& dataFolder,
                             SchoolSettings& settings)
{
    return ReadImageFromFolders(programFolder, dataFolder, kSchoolSettingsFile, settings);
}

ImageWrite WriteSchoolSettings(const QString& programFolder, const SchoolSettings& settings)
{
    // The same joining rule holds here: programFolder must end in a separator.
    return WriteImageFile(programFolder + kSchoolSettingsFile, settings);
}

}  // namespace velmora
