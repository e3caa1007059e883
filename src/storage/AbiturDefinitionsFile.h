#pragma once

// The Abitur definitions file "Abi4Def.DAT" in the program folder: one 1704-byte record image.

#include <QDate>
#include <QString>
#include <string>

#include "data/AbiturDefinitions.h"
#include "storage/ImageFile.h"

namespace velmora {

inline const QString kAbiturDefinitionsFile = QStringLiteral("Abi4Def.DAT");

// The record changes only when a file of the right size was read.
ImageRead ReadAbiturDefinitions(const QString& programFolder, AbiturDefinitions& definitions);
ImageWrite WriteAbiturDefinitions(const QString& programFolder, const AbiturDefinitions& definitions);

// The description a saved file carries: the school's reserve name, "; " and the date as
// dd.MM.yyyy (Windows-1252 bytes; cut to 255 when stored).
std::string AbiturDescription(const std::string& schoolReserveName, const QDate& date);

}  // namespace velmora
