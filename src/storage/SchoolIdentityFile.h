#pragma once

// The school's three names in "Schulname.DAT" (program folder): a small Windows-1252 text
// file, one "Key=Value" line each, lines ended by CR LF:
//
//   Zeugnisname=<Zeugnisname der Schule, up to 50 characters>
//   NameReserve=<Name der Schule (Reserve), up to 50 characters>
//   Kurzname=<Kurzname der Schule, up to 25 characters>
//
// Values are cut to their lengths when read. Empty lines and unknown keys are skipped, so a
// later version may add keys; a line without '=' makes the file damaged.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include "data/ProgramSettings.h"

namespace velmora {

inline const QString kSchoolIdentityFile = QStringLiteral("Schulname.DAT");
inline constexpr qint64 kSchoolIdentityMaxFileSize = 4096;

enum class SchoolIdentityReadStatus { Missing, Loaded, Unreadable, Damaged };

// `identity` changes only when the file was read completely.
SchoolIdentityReadStatus ReadSchoolIdentity(const QString& path, SchoolIdentity& identity);
// The names in `device` (open for reading); Missing is the path version's alone.
SchoolIdentityReadStatus ReadSchoolIdentity(QIODevice& device, SchoolIdentity& identity);

QByteArray SchoolIdentityBytes(const SchoolIdentity& identity);
bool WriteSchoolIdentity(const QString& path, const SchoolIdentity& identity, QString* errorString = nullptr);

// Stores the names cut to their lengths; line breaks become blanks.
void SetSchoolIdentity(SchoolIdentity& identity, const std::string& certificateName,
                       const std::string& reserveName, const std::string& shortName);

}  // namespace velmora
