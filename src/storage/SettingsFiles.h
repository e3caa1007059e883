#pragma once

// The settings files: program settings "Orvak4.DAT" (298 bytes) and school settings
// "Schule.DAT" (278 bytes), each the raw image of its record. They are read from the program
// folder, else from the data folder, and written to the program folder.

#include <QString>

#include "data/ProgramSettings.h"
#include "storage/ImageFile.h"

namespace velmora {

inline const QString kProgramSettingsFile = QStringLiteral("Orvak4.DAT");
inline const QString kSchoolSettingsFile = QStringLiteral("Schule.DAT");

// The record changes only when a file of the right size was read.
ImageRead ReadProgramSettings(const QString& programFolder, const QString& dataFolder,
                              ProgramSettings& settings);
ImageWrite WriteProgramSettings(const QString& programFolder, const ProgramSettings& settings);

ImageRead ReadSchoolSettings(const QString& programFolder, const QString& dataFolder,
                             SchoolSettings& settings);
ImageWrite WriteSchoolSettings(const QString& programFolder, const SchoolSettings& settings);

}  // namespace velmora
