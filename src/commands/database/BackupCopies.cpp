/*
 * Makes the backups of a just-opened file from the file itself. The file's bytes are copied first,
 * then the copy is read back with its stamp. That stamp must match the one taken at opening,
 * otherwise the file changed in between. Only then is the XML backup written from the records read
 * back.
 */
#include "commands/database/BackupCopies.h"

#include "storage/DatabaseFile.h"

namespace velmora {

std::optional<QString> WriteBackupCopies(const BackupCopies& backups)
{
    QString reason;
    if (!CopyFileAtomically(backups.source, backups.databaseBackup, &reason, backups.rules))
        return reason;
    std::optional<FileStamp> copied;
    const DatabaseReadResult read = ReadDatabaseFile(backups.databaseBackup, {}, &copied);
    if (!read.ok())
        return read.errorText;
    if (!copied || !copied->sameContentAs(backups.read))
        return QStringLiteral("Die Datei wurde nach dem Öffnen von einem anderen Programm geändert.");
    if (!XmlGesamtExport(read.records, backups.layout, backups.xmlBackup, &reason, backups.rules))
        return reason;
    return std::nullopt;
}

}  // namespace velmora
