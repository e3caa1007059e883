#include "commands/database/DatabaseCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "commands/database/BackupCopies.h"
#include "commands/database/StudentList.h"
#include "commands/database/TemplateCommands.h"
#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"
#include "exchange/XmlExport.h"
#include "storage/DatabaseFile.h"
#include "storage/DatabaseLock.h"
#include "storage/FileIo.h"
#include "storage/FileStamp.h"
#include "storage/FileSystem.h"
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
const QString kOverwrite = QStringLiteral("Überschreiben");
const QString kSaveUnder = QStringLiteral("Speichern unter ...");
const QString kCancel = QStringLiteral("Abbrechen");
const QString kOpenReadOnly = QStringLiteral("Schreibgeschützt öffnen");
const QString kOpenAnyway = QStringLiteral("Trotzdem öffnen");

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString changedOnDisk(const QString& path, const QDateTime& modified)
{
    return QStringLiteral("Die Datei %1 wurde am %2 um %3 Uhr auf dem Datenträger geändert, nachdem sie hier "
                          "geöffnet oder gespeichert wurde (von einem anderen Programm oder an einem anderen "
                          "Arbeitsplatz).\r\rBeim Überschreiben gehen diese Änderungen verloren.")
        .arg(shownPath(path), modified.toString(QStringLiteral("dd.MM.yyyy")),
             modified.toString(QStringLiteral("HH:mm:ss")));
}

QString openedElsewhere(const QString& path, const LockOwner& owner)
{
    const QString who = owner.user.isEmpty() ? QStringLiteral("von einem anderen Programm")
                                             : QStringLiteral("von %1 auf dem Rechner %2 (Prozess %3)")
                                                   .arg(owner.user, owner.machine)
                                                   .arg(owner.process);
    const QString since = owner.since.isValid() ? QStringLiteral(" seit %1 um %2 Uhr")
                                                      .arg(owner.since.toString(QStringLiteral("dd.MM.yyyy")),
                                                           owner.since.toString(QStringLiteral("HH:mm")))
                                                : QString();
    return QStringLiteral(
               "Die Datei %1 ist%2 %3 geöffnet.\r\rÄndern zwei Arbeitsplätze dieselbe Datei, gehen "
               "Änderungen verloren.")
        .arg(shownPath(path), since, who);
}

QString lockedByOther(const QString& path, const LockOwner& owner)
{
    return openedElsewhere(path, owner) +
           QStringLiteral(" Schreibgeschützt geöffnet bleibt \"Speichern unter ...\" möglich.");
}

QString noLockMade(const QString& path, const QString& reason)
{
    return QStringLiteral("Für die Datei %1 konnte keine Sperre angelegt werden: %2\r\rAndere Arbeitsplätze "
                          "werden nicht gewarnt, solange Sie die Datei bearbeiten.")
        .arg(shownPath(path), reason);
}

QString readOnlyRefused(const QString& path)
{
    return QStringLiteral(
               "Die Datei %1 ist schreibgeschützt geöffnet und wird nicht überschrieben.\r\r"
               "Mit \"Speichern unter ...\" können Sie die Daten unter einem anderen Namen speichern.")
        .arg(shownPath(path));
}

QString folderFailure(const QString& attempt, const QString& folder, const QString& consequence)
{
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
    const QFileInfo info(path);
    FileIdentity identity;
    identity.folder = info.absolutePath();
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
                         &reason, database.rulesForCopies())) {
        // The database file is written; dirty stays set so the next save writes the copy again.
        ui.message(MessageKind::Error, withReason(xmlCopyFailed(database.dataFolder), reason));
        return;
    }
    database.setDirty(false);
    session.undo.setClean();

    if (session.lists.classListChanged && ui.ask(MessageKind::Confirmation, kClassListQuestion)) {
        QString listReason;
        if (WriteClassList(session.programFolder, session.lists.classes, &listReason))
            session.lists.classListChanged = false;
        else
            ui.message(
                MessageKind::Error,
                withReason(kClassListFailed, QDir::toNativeSeparators(session.programFile(kClassListFile)) +
                                                 QStringLiteral(":\r") + listReason));
    }
    SaveTemplateOrReport(session, ui);
}

// The work on a file shows that the program is busy (a busy cursor) while it lasts, and its steps
// once the file tells how many records it holds.
class FileWork {
public:
    FileWork(Ui& ui, QString label) : ui_(ui), label_(std::move(label)), busy_(ui.startProgress(label_, 0)) {}

    // What the reader or writer tells after each chunk of records.
    RecordProgress progress()
    {
        return [this](std::size_t done, std::size_t total) {
            if (!steps_)
                steps_ = ui_.startFileProgress(label_, static_cast<int>(total));
            static_cast<void>(steps_->step(static_cast<int>(done)));
        };
    }

private:
    Ui& ui_;
    QString label_;
    std::unique_ptr<RunProgress> busy_;
    std::unique_ptr<RunProgress> steps_;  // closes before the busy cursor goes
};

const QString kSaving = QStringLiteral("Die Datei wird gespeichert ...");

// A copy of the database (a backup, the safety copy).
bool writeDatabaseCopy(Ui& ui, const Session& session, const QString& path, QString* reason)
{
    FileWork work(ui, kSaving);
    return WriteDatabaseFile(path, session.database.records(), session.database.activeCount(), reason,
                             work.progress(), nullptr, session.database.rulesForCopies());
}

// Writes the database file the session works on; its stamp is that of the bytes written (taken
// while they stream to the file), so a change by somebody else right after the write still
// counts as a change.
bool writeWorkingFile(Ui& ui, Session& session, const QString& path, QString* reason)
{
    // The backups of the file just opened may still be reading the file this write replaces.
    ui.waitForBackground();
    FileWork work(ui, kSaving);
    FileStamp written;
    // The person chose the file by its name: a link by that name leads to it.
    WriteRules rules;
    rules.followLink = true;
    if (!WriteDatabaseFile(path, session.database.records(), session.database.activeCount(), reason,
                           work.progress(), &written, rules))
        return false;
    session.openedFile.remember(path, written);
    if (!reason->isEmpty())
        ui.message(MessageKind::Warning, *reason);  // written, not confirmed on the disk
    return true;
}

// Tells that the lock of `path` could not be made, when the attempt knows why.
void reportMissingLock(Ui& ui, const QString& path, const QString& reason)
{
    if (!reason.isEmpty())
        ui.message(MessageKind::Warning, noLockMade(path, reason));
}

// The lock of a file about to be opened. False when the person cancelled; `readOnly` tells
// whether the file is to be used read-only.
bool lockForOpening(Session& session, Ui& ui, const QString& path, std::optional<DatabaseLock>& lock,
                    bool& readOnly)
{
    readOnly = false;
    if (session.openedFile.holdsLockOf(path))
        return true;
    LockAttempt attempt = DatabaseLock::Acquire(path);
    if (!attempt.heldBy) {
        reportMissingLock(ui, path, attempt.problem);
        lock = std::move(attempt.lock);
        return true;
    }
    const int answer = ui.choose(MessageKind::Warning, lockedByOther(path, *attempt.heldBy),
                                 {kOpenReadOnly, kOpenAnyway, kCancel}, 0);
    if (answer == 0) {
        readOnly = true;
        return true;
    }
    if (answer != 1)
        return false;
    QString reason;
    lock = DatabaseLock::TakeOver(path, &reason);
    if (!lock)
        reportMissingLock(ui, path, reason);
    return true;
}

// The lock of a file about to be written, taken before the write: another copy of the program
// that has the file open is not overwritten without asking.
struct SavingLock {
    bool cancelled = false;
    std::optional<DatabaseLock> lock;  // a lock the session does not hold yet
};

SavingLock lockForSaving(Session& session, Ui& ui, const QString& path)
{
    if (session.openedFile.holdsLockOf(path) && session.openedFile.lockStillHeld())
        return {};
    LockAttempt attempt = DatabaseLock::Acquire(path);
    if (!attempt.heldBy) {
        reportMissingLock(ui, path, attempt.problem);
        return {false, std::move(attempt.lock)};
    }
    if (ui.choose(MessageKind::Warning, openedElsewhere(path, *attempt.heldBy), {kOverwrite, kCancel}, 1) !=
        0)
        return {true, std::nullopt};
    QString reason;
    std::optional<DatabaseLock> lock = DatabaseLock::TakeOver(path, &reason);
    if (!lock)
        reportMissingLock(ui, path, reason);
    return {false, std::move(lock)};
}

// The session's file is now the one at `path`, written just now under the lock taken for it;
// `sameFile` tells whether it was the session's file before.
void takeOverWrittenFile(Session& session, const QString& path, bool sameFile,
                         std::optional<DatabaseLock> lock)
{
    OpenedDatabaseFile& opened = session.openedFile;
    if (!lock && sameFile)
        return;
    const std::optional<FileStamp> written = opened.stamp();
    opened.forget();
    opened.keepLock(std::move(lock));
    opened.remember(path, written);
}

SaveOutcome saveUnderNewName(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    for (;;) {
        const std::optional<QString> chosen = ui.chooseFileToSave(databaseDialog(database, true));
        if (!chosen)
            return SaveOutcome::Cancelled;
        const FileIdentity target = identityOf(*chosen, true);
        if (target.fileName == kUnnamedFileName) {
            ui.message(MessageKind::Information, kUnnamedInformation + target.fileName);
            continue;
        }
        const QString path = target.folder + target.fileName;
        // Whatever path leads to the file opened read-only: it stays unwritten.
        if (session.openedFile.readOnly() && session.openedFile.isRemembered(path)) {
            ui.message(MessageKind::Warning, readOnlyRefused(path));
            continue;
        }
        const bool sameFile = session.openedFile.isRemembered(path);
        SavingLock saving = lockForSaving(session, ui, path);
        if (saving.cancelled)
            return SaveOutcome::Cancelled;
        // The name is taken over only once the data are in the file.
        QString reason;
        if (!writeWorkingFile(ui, session, path, &reason)) {
            ui.message(MessageKind::Error, withReason(kCreateFailed, reason));
            return SaveOutcome::Failed;
        }
        takeOverWrittenFile(session, path, sameFile, std::move(saving.lock));
        database.dataFolder = target.folder;
        database.fileName = target.fileName;
        database.xmlCopyName = target.xmlCopyName;
        finishSave(session, ui);
        return SaveOutcome::Saved;
    }
}

SaveOutcome saveUnderCurrentName(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    if (database.fileName == kUnnamedFileName) {
        ui.message(MessageKind::Information, kUnnamedInformation + database.fileName);
        return saveUnderNewName(session, ui);
    }
    const QString path = database.dataFolder + database.fileName;
    if (session.openedFile.readOnly()) {
        ui.message(MessageKind::Warning, readOnlyRefused(path));
        return SaveOutcome::Failed;
    }
    if (const std::optional<QDateTime> changed = session.openedFile.changedSince(path)) {
        const int answer = ui.choose(MessageKind::Warning, changedOnDisk(path, *changed),
                                     {kOverwrite, kSaveUnder, kCancel}, 2);
        if (answer == 1)
            return saveUnderNewName(session, ui);
        if (answer != 0)
            return SaveOutcome::Cancelled;
    }
    const bool sameFile = session.openedFile.isRemembered(path);
    SavingLock saving = lockForSaving(session, ui, path);
    if (saving.cancelled)
        return SaveOutcome::Cancelled;
    QString reason;
    if (!writeWorkingFile(ui, session, path, &reason)) {
        ui.message(MessageKind::Error, withReason(saveFailed(database.dataFolder), reason));
        return SaveOutcome::Failed;
    }
    takeOverWrittenFile(session, path, sameFile, std::move(saving.lock));
    finishSave(session, ui);
    return SaveOutcome::Saved;
}

// True when the command may go on: nothing to save, the person declined, or the save worked.
bool offerToSaveChanges(Session& session, Ui& ui)
{
    if (!session.database.dirty() || !ui.ask(MessageKind::Confirmation, kSaveChangesQuestion))
        return true;
    return saveUnderCurrentName(session, ui) == SaveOutcome::Saved;
}

// The backups beside a file just opened. A file as the program writes it, unchanged since, is
// backed up from its own bytes in the background; any other from the records read. A copy
// opened read-only writes nothing into the folder.
void writeBackups(Session& session, Ui& ui, const QString& source, bool inWrittenForm, const FileStamp& read)
{
    if (session.openedFile.readOnly())
        return;
    const StudentDatabase& database = session.database;
    const QString folder = database.dataFolder;
    const BackupCopies backups{source,
                               read,
                               folder + database.fileName + QStringLiteral(".BAK"),
                               folder + database.xmlCopyName + QStringLiteral(".BAK"),
                               xmlLayout(session),
                               database.rulesForCopies()};
    const QFileInfo now(source);
    if (inWrittenForm && now.size() == read.size && now.lastModified() == read.modified) {
        ui.runInBackground(QStringLiteral("Die Datensicherung wird angelegt ..."), [backups, folder] {
            const std::optional<QString> reason = WriteBackupCopies(backups);
            return reason ? withReason(backupFailed(folder), *reason) : QString();
        });
        return;
    }
    QString reason;
    const bool written =
        writeDatabaseCopy(ui, session, backups.databaseBackup, &reason) &&
        XmlGesamtExport(database.records(), backups.layout, backups.xmlBackup, &reason, backups.rules);
    if (!written)
        ui.message(MessageKind::Error, withReason(backupFailed(folder), reason));
}

// A file whose records are all deleted gets a fresh record in front, as deleting the last
// usable record does: the database never runs out of usable records.
void ensureUsableRecord(Session& session)
{
    StudentDatabase& database = session.database;
    if (database.activeCount() > 0)
        return;
    StudentRecord record;
    InitStudentRecord(record, false, NextFreeKey(database.records()), session.recordDefaults(),
                      session.templateRecord);
    record.aktiv = kActive;
    database.insert(0, record);
    database.setDirty(true);
}

}  // namespace

bool NewDatabase(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!offerToSaveChanges(session, ui))
        return false;

    StudentRecord record;
    InitStudentRecord(record, false, NextFreeKey({}), session.recordDefaults(), session.templateRecord);
    record.aktiv = kActive;
    StudentDatabase& database = session.database;
    database.replaceAll({record});
    RefreshVisibleCount(session);
    database.fileName = kUnnamedFileName;
    database.setDirty(false);
    session.openedFile.forget();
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

    // Read into a fresh result; the session changes only once the whole file was read. The stamp
    // is that of the bytes read, taken in the same pass: a change made while the file is read
    // to bytes already read counts as a change.
    std::optional<FileStamp> stamp;
    DatabaseReadResult read;
    {
        FileWork work(ui, QStringLiteral("Die Datei wird gelesen ..."));
        read = ReadDatabaseFile(*chosen, work.progress(), &stamp);
    }
    if (read.status == DatabaseReadStatus::CannotOpen) {
        ui.message(MessageKind::Error, damagedFile(source.fileName, ReadFailureReason(*chosen)));
        return false;
    }
    if (!read.ok()) {
        ui.message(MessageKind::Error, damagedFile(source.fileName, read.errorText));
        return false;
    }
    if (read.activeCount == 0 && read.records.size() >= std::numeric_limits<Word>::max()) {
        ui.message(MessageKind::Error, damagedFile(source.fileName, kNoUsableRecord));
        return false;
    }
    std::optional<DatabaseLock> lock;
    bool readOnly = false;
    if (!lockForOpening(session, ui, *chosen, lock, readOnly))
        return false;
    if (!session.openedFile.holdsLockOf(*chosen)) {
        session.openedFile.forget();
        session.openedFile.keepLock(std::move(lock));
    }
    session.openedFile.setReadOnly(readOnly);
    session.openedFile.remember(*chosen, stamp);

    database.replaceAll(std::move(read.records));
    database.dataFolder = source.folder;
    database.fileName = source.fileName;
    database.xmlCopyName = source.xmlCopyName;
    database.setDirty(false);
    session.undo.clear();  // the steps belong to the data that were replaced

    // A failed backup is reported but does not undo the opening.
    if (session.programSettings.KeineSicherung != 1)
        writeBackups(session, ui, *chosen, read.inWrittenForm, *stamp);

    ensureUsableRecord(session);
    database.setCurrentIndex(0);
    RefreshVisibleCount(session);
    return true;
}

SaveOutcome SaveDatabase(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    return saveUnderCurrentName(session, ui);
}

SaveOutcome SaveDatabaseAs(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    return saveUnderNewName(session, ui);
}

bool WriteSafetyCopy(Session& session, Ui& ui)
{
    ui.storeEditor();
    QString reason;
    if (!writeDatabaseCopy(ui, session, session.programFile(kSafetyCopyFile), &reason)) {
        ui.message(MessageKind::Error, withReason(kSafetyCopyFailed, reason));
        return false;
    }
    return true;
}

}  // namespace velmora
