#pragma once

// The backups beside a database file just opened, made from the file itself rather than from the
// records in memory: the database backup is a copy of the file's bytes by the system, the XML
// backup is written from the records read back from that copy. This reads and writes only the
// files named here, so it may run in the background while the person works on; it is for a file
// that holds exactly what writing its records gives (DatabaseReadResult::inWrittenForm).

#include <QString>
#include <optional>

#include "exchange/XmlExport.h"
#include "storage/FileIo.h"
#include "storage/FileStamp.h"

namespace velmora {

struct BackupCopies {
    QString source;          // the database file opened
    FileStamp read;          // the stamp of the bytes read when it was opened
    QString databaseBackup;  // "NAME.ORK.BAK"
    QString xmlBackup;       // "BASE.XML.BAK"
    XmlLayout layout;
    WriteRules rules;
};

// Writes both backups, the database backup first. The reason when one of them cannot be
// written, or when the file changed after it was opened (the backups would not be of the data
// read); nothing when both are in place.
std::optional<QString> WriteBackupCopies(const BackupCopies& backups);

}  // namespace velmora
