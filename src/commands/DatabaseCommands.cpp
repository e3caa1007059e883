/*
 * Implements the database file commands. Opening and new data first go through offerToSaveChanges.
 * Saving goes through saveUnderCurrentName or saveUnderNewName: both write with writeDatabaseTo
 * and then call finishSave for the XML copy, the clean markers, the class list and the template.
 * Opening reads into a separate result and checks it before replacing the records and taking over
 * the file identity. It then clears undo, writes the backups and makes sure one usable record
 * exists. The file name kUnnamedFileName marks data that must get another name before they can be
 * saved.
 */
#include "commands/DatabaseCommands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "commands/CommandScope.h"
#include "commands/StudentList.h"
#include "commands/TemplateCommands.h"
#include "data/NewRecord.h"
#include "exchange/XmlExport.h"
#include "storage/DatabaseFile.h"
#include "storage/SchoolListFiles.h"

namespace velmora {

namespace {

const QString kSaveChangesQuestion =
    QStringLiteral("Die aktuellen Daten wurden geändert, aber noch nicht gespeichert!\r"
                   "Das Öffnen einer Datei widerruft alle nicht gespeicherten Änderungen!\r\r"
                   "Wollen Sie die alten Daten noch speichern?");
const QString kOpenFailed =
    QStringLiteral("Beim Versuch eine neue Datei zu öffnen\rist ein Fehler aufgetreten!");
const QString kUnnamedInformation =
    QStringLiteral("Verwenden Sie für Ihre Daten\reinen anderen Dateinamen als!:\r\r");
const QString kCreateFailed = QStringLiteral("Beim Versuch eine neue Datei zu erzeugen\rist ein Fehler "
                                             "aufgetreten!\r\rDie Daten sind noch NICHT gespeichert!");
const QString kClassListQuestion =
    QStringLiteral("Die Klassen-Liste hat sich geändert!\r\rSoll die aktuelle Liste gespeichert werden?");
const QString kSafetyCopyFailed =
    QStringLiteral("Beim Versuch eine Sicherungsdatei zu speichern\rist ein Fehler aufgetreten!\r\r"
                   "Die Sicherungsdatei wurde NICHT gespeichert!");
const QString kClassListFailed =
    QStringLiteral("Beim Versuch die Klassen-Liste zu speichern\rist ein Fehler aufgetreten!\r\r"
                   "Die Klassen-Liste wurde NICHT gespeichert!");
const QString kNoUsableRecord = QStringLiteral("Die Datei enthält keinen nicht gelöschten Datensatz.");

QString folderFailure(const QString& attempt, const QString& folder, const QString& consequence)
{
    // Example shape: attempt, " im Ordner:", the folder with native separators, the error line,
    // then the consequence, each separated by two line breaks.
    return attempt + QStringLiteral(" im Ordner:\r\r") + QDir::toNativeSeparators(folder) +
           QStringLiteral("\r\rist ein Fehler aufgetreten!\r\r") + consequence;
}

QString backupFailed(const QString& folder)
{
    return folderFailure(QStringLiteral("Beim Versuch des Speichern einer Datensicherung"), folder,
                         QStringLiteral("Die Datensicherung wurde NICHT angelegt!"));
}

QString saveFailed(const QString& folder)
{
    return folderFailure(QStringLiteral("Beim Versuch der Datenspeicherung"), folder,
                         QStringLiteral("Die Daten sind noch NICHT gespeichert!"));
}

QString xmlCopyFailed(const QString& folder)
{
    return folderFailure(QStringLiteral("Beim Versuch des Speicherns der XML-Kopie"), folder,
                         QStringLiteral("Die XML-Kopie wurde NICHT gespeichert!"));
}

// A failure message followed by the system's reason for it.
QString withReason(const QString& message, const QString& reason)
{
    // An empty reason leaves the message alone, without trailing line breaks.
    return reason.isEmpty() ? message : message + QStringLiteral("\r\r") + reason;
}

QString damagedFile(const QString& fileName, const QString& detail)
{
    return kOpenFailed + QStringLiteral("\r\r") + fileName + QStringLiteral(":\r") + detail +
           QStringLiteral("\r\rDie Datei wurde NICHT geöffnet!");
}

// Folder (with trailing '/') and name of a chosen file.
struct FileIdentity {
    QString folder;
    QString fileName;
    QString xmlCopyName;
};

FileIdentity identityOf(const QString& path, bool addExtension)
{
    // Example: "/data/kurs" with addExtension gives folder "/data/", fileName "kurs.ORK" and
    // xmlCopyName "kurs.XML". completeBaseName strips only the last suffix, so "a.b.ORK" gives
    // "a.b.XML".
    const QFileInfo info(path);
    FileIdentity identity;
    identity.folder = info.absolutePath();
    // absolutePath ends in '/' only for the root folder, so the check avoids doubling it there.
    if (!identity.folder.endsWith(QLatin1Char('/')))
        identity.folder += QLatin1Char('/');
    identity.fileName = info.fileName();
    if (addExtension && info.suffix().isEmpty())
        identity.fileName += QLatin1Char('.') + kDatabaseExtension;
    identity.xmlCopyName = QFileInfo(identity.fileName).completeBaseName() + QStringLiteral(".XML");
    return identity;
}

XmlLayout xmlLayout(const Session& session)
{
    // Only the value 1 selects the short layout; any other value gives the full one.
    return session.programSettings.XmlKurzform == 1 ? XmlLayout::Short : XmlLayout::Full;
}

FileDialogRequest databaseDialog(const StudentDatabase& database, bool forSaving)
{
    FileDialogRequest request;
    request.initialFolder = database.dataFolder;
    request.filter = kDatabaseFilter;
    request.defaultExtension = kDatabaseExtension;
    if (forSaving)
        request.proposedPath = database.dataFolder + database.fileName;
    return request;
}

// After the database file was written: the XML copy, then the side steps of saving.
void finishSave(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    QString reason;
    if (!XmlGesamtExport(database.records(), xmlLayout(session), database.dataFolder + database.xmlCopyName,
                         &reason)) {
        // The database file is written; dirty stays set so the next save writes the copy again.
        ui.message(MessageKind::Error, withReason(xmlCopyFailed(database.dataFolder), reason));
        return;
    }
    // The data count as clean only after both the file and its XML copy were written.
    database.setDirty(false);
    session.undo.setClean();

    // The class list is offered only after a complete save; a failed write keeps classListChanged
    // set, so the question comes again on the next save.
    if (session.lists.classListChanged && ui.ask(MessageKind::Confirmation, kClassListQuestion)) {
        if (WriteClassList(session.programFolder, session.lists.classes))
            session.lists.classListChanged = false;
        else
            ui.message(MessageKind::Error, kClassListFailed);
    }
    SaveTemplateOrReport(session, ui);
}

bool writeDatabaseTo(const Session& session, const QString& path, QString* reason)
{
    return WriteDatabaseFile(path, session.database.records(), session.database.activeCount(), reason);
}

bool saveUnderNewName(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    for (;;) {
        // The loop repeats only when the unnamed file name was chosen; a cancel or a failed write
        // ends it with false.
        const std::optional<QString> chosen = ui.chooseFileToSave(databaseDialog(database, true));
        if (!chosen)
            return false;
        const FileIdentity target = identityOf(*chosen, true);
        if (target.fileName == kUnnamedFileName) {
            ui.message(MessageKind::Information, kUnnamedInformation + target.fileName);
            continue;
        }
        // The name is taken over only once the data are in the file.
        QString reason;
        if (!writeDatabaseTo(session, target.folder + target.fileName, &reason)) {
            ui.message(MessageKind::Error, withReason(kCreateFailed, reason));
            // After a failed write the session still names the previous file.
            return false;
        }
        database.dataFolder = target.folder;
        database.fileName = target.fileName;
        database.xmlCopyName = target.xmlCopyName;
        finishSave(session, ui);
        return true;
    }
}

bool saveUnderCurrentName(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    // Unnamed data get the information first and then the save dialog.
    if (database.fileName == kUnnamedFileName) {
        ui.message(MessageKind::Information, kUnnamedInformation + database.fileName);
        return saveUnderNewName(session, ui);
    }
    QString reason;
    if (!writeDatabaseTo(session, database.dataFolder + database.fileName, &reason)) {
        ui.message(MessageKind::Error, withReason(saveFailed(database.dataFolder), reason));
        return false;
    }
    finishSave(session, ui);
    return true;
}

// True when the command may go on: nothing to save, the person declined, or the save worked.
bool offerToSaveChanges(Session& session, Ui& ui)
{
    // Example: dirty data and Yes, but the save fails, gives false and the calling command stops.
    // A No gives true, and the changes are then replaced by that command.
    if (!session.database.dirty() || !ui.ask(MessageKind::Confirmation, kSaveChangesQuestion))
        return true;
    return saveUnderCurrentName(session, ui);
}

void writeBackups(Session& session, Ui& ui)
{
    const StudentDatabase& database = session.database;
    QString reason;
    // The XML backup is tried only when the database backup was written, and reason holds the text
    // of whichever failed. The names get ".BAK" after the full name, such as "kurs.ORK.BAK" and
    // "kurs.XML.BAK".
    const bool written =
        writeDatabaseTo(session, database.dataFolder + database.fileName + QStringLiteral(".BAK"), &reason) &&
        XmlGesamtExport(database.records(), xmlLayout(session),
                        database.dataFolder + database.xmlCopyName + QStringLiteral(".BAK"), &reason);
    if (!written)
        ui.message(MessageKind::Error, withReason(backupFailed(database.dataFolder), reason));
}

// A file whose records are all deleted gets a fresh record in front, as deleting the last
// usable record does: the database never runs out of usable records.
void ensureUsableRecord(Session& session)
{
    StudentDatabase& database = session.database;
    if (database.activeCount() > 0)
        return;
    StudentRecord record;
    // The key is taken with NextFreeKey over the records already read.
    InitStudentRecord(record, false, NextFreeKey(database.records()), session.recordDefaults(),
                      session.templateRecord);
    record.aktiv = kActive;
    // Inserting at index 0 makes the fresh record the current one once OpenDatabase sets index 0.
    database.insert(0, record);
    // The data now differ from the file, so they are marked changed.
    database.setDirty(true);
}

}  // namespace

bool NewDatabase(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!offerToSaveChanges(session, ui))
        return false;

    StudentRecord record;
    // The list is empty here because every old record is replaced.
    InitStudentRecord(record, false, NextFreeKey({}), session.recordDefaults(), session.templateRecord);
    record.aktiv = kActive;
    StudentDatabase& database = session.database;
    database.replaceAll({record});
    RefreshVisibleCount(session);
    database.fileName = kUnnamedFileName;
    // New data start clean, so ending the program right away asks nothing about saving.
    database.setDirty(false);
    session.undo.clear();  // the steps belong to the data that were replaced
    return true;
}

bool OpenDatabase(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!offerToSaveChanges(session, ui))
        return false;

    StudentDatabase& database = session.database;
    FileDialogRequest request = databaseDialog(database, false);
    const std::optional<QString> chosen = ui.chooseFileToOpen(request);
    if (!chosen)
        return false;
    const FileIdentity source = identityOf(*chosen, false);

    // Read into a fresh result; the session changes only once the whole file was read.
    DatabaseReadResult read = ReadDatabaseFile(*chosen);
    // An unopenable file gets the short message; any other failure names the file and the reader's
    // detail.
    if (read.status == DatabaseReadStatus::CannotOpen) {
        ui.message(MessageKind::Error, kOpenFailed);
        return false;
    }
    if (!read.ok()) {
        ui.message(MessageKind::Error, damagedFile(source.fileName, read.errorText));
        return false;
    }
    // Only a file without an active record whose record count already reaches the largest Word
    // value is refused. Example: 0 active among 10 records is opened, and ensureUsableRecord adds
    // a record in front.
    if (read.activeCount == 0 && read.records.size() >= std::numeric_limits<Word>::max()) {
        ui.message(MessageKind::Error, damagedFile(source.fileName, kNoUsableRecord));
        return false;
    }

    // From here on, nothing returns false; the session takes over the records and the file
    // identity together.
    database.replaceAll(std::move(read.records));
    database.dataFolder = source.folder;
    database.fileName = source.fileName;
    database.xmlCopyName = source.xmlCopyName;
    database.setDirty(false);
    session.undo.clear();  // the steps belong to the data that were replaced

    // A failed backup is reported but does not undo the opening.
    if (session.programSettings.KeineSicherung != 1)
        writeBackups(session, ui);

    ensureUsableRecord(session);
    database.setCurrentIndex(0);
    RefreshVisibleCount(session);
    return true;
}

bool SaveDatabase(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    return saveUnderCurrentName(session, ui);
}

bool SaveDatabaseAs(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    return saveUnderNewName(session, ui);
}

bool WriteSafetyCopy(Session& session, Ui& ui)
{
    // The editor is stored directly, without a CommandScope, so no undo step is recorded and the
    // views are not refreshed.
    ui.storeEditor();
    QString reason;
    // The copy goes to the program folder, not the data folder, and the dirty marker is left as it
    // is.
    if (!writeDatabaseTo(session, session.programFile(kSafetyCopyFile), &reason)) {
        ui.message(MessageKind::Error, withReason(kSafetyCopyFailed, reason));
        return false;
    }
    return true;
}

}  // namespace velmora
