/*
 * Inserts, deletes, restores and purges student records in the session's database. New records
 * come from MakeNewStudentRecord, which takes the next free key together with the session's
 * defaults and template record. Deleting only marks a record; CleanUpDatabase alone removes marked
 * records, and only after a question. After a change in order or count each command calls
 * RefreshVisibleCount. Warning messages appear only when Warnhinweise is 1.
 */
#include "commands/database/RecordOperations.h"

#include "commands/database/StudentList.h"
#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

bool warningsOn(const Session& session)
{
    return session.programSettings.Warnhinweise == 1;
}

}  // namespace

QString NoFreeKeyMessage()
{
    return QStringLiteral(
        "Erstellung eines neuen Schlüssels nicht möglich!\rZu viele Datensätze / Schüler in der "
        "Datenbank!");
}

std::optional<StudentRecord> MakeNewStudentRecord(const Session& session, Ui& ui)
{
    const Word key = NextFreeKey(session.database.records());
    // A key of 0 means no free key is left. No record is made, and callers change nothing.
    if (key == 0) {
        ui.message(MessageKind::Error, NoFreeKeyMessage());
        return std::nullopt;
    }
    StudentRecord record;
    InitStudentRecord(record, false, key, session.recordDefaults(), session.templateRecord);
    record.aktiv = kActive;  // a template read from a file may carry another status
    return record;
}

void InsertBehindCurrent(Session& session, const StudentRecord& record)
{
    StudentDatabase& database = session.database;
    // The record goes directly behind the current one and becomes current. For example, with
    // current index 3 it is inserted at 4, and the records from 4 onward each move up by one.
    const std::size_t position = database.currentIndex() + 1u;
    database.insert(position, record);
    database.setCurrentIndex(position);
    RefreshVisibleCount(session);
    database.setDirty(true);
}

bool InsertRecord(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("neuen Schüler einfügen"));
    StudentDatabase& database = session.database;
    bool inserted = false;
    // Indexes at or beyond activeCount are refused. For example, with 5 usable records a current
    // index of 5 or more only gives the message, and only when warnings are on.
    if (database.currentIndex() >= database.activeCount()) {
        if (warningsOn(session))
            ui.message(MessageKind::Error,
                       QStringLiteral("Bitte fügen Sie den neuen Schüler weiter vorne\rin der "
                                      "Gruppe der aktiven Schüler ein!"));
    } else if (const std::optional<StudentRecord> record = MakeNewStudentRecord(session, ui)) {
        InsertBehindCurrent(session, *record);
        inserted = true;
    }
    return inserted;
}

bool RefuseDeletingDeleted(const Session& session, Ui& ui)
{
    // False for a record that is not deleted, so the caller goes on; it reads current() and needs
    // a current record.
    if (session.database.current().aktiv != kDeleted)
        return false;
    if (warningsOn(session))
        ui.message(MessageKind::Information,
                   QStringLiteral("Der aktuelle Schüler / Datensatz ist bereits gelöscht!"));
    return true;
}

bool DeleteRecord(Session& session, Ui& ui)
{
    StudentDatabase& database = session.database;
    const std::size_t index = database.currentIndex();
    // An already deleted record gives false and changes nothing; the caller then leaves dirty
    // unset.
    if (database.record(index).aktiv == kDeleted)
        return false;

    if (database.activeCount() <= 1) {
        // The last usable record: a fresh one takes its place in front of all others.
        const std::optional<StudentRecord> fresh = MakeNewStudentRecord(session, ui);
        if (!fresh)
            return false;
        database.markDeleted(index);
        database.insert(0, *fresh);
    } else {
        // markDeleted gives the record's new position. The selection follows it only when deleted
        // records are shown.
        const std::size_t moved = database.markDeleted(index);
        if (session.programSettings.zeigeGeloeschte == 1)
            database.setCurrentIndex(moved);
    }
    RefreshVisibleCount(session);
    return true;
}

void DeleteWithQuestion(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Schüler löschen"));
    if (session.database.hasCurrent() && !RefuseDeletingDeleted(session, ui)) {
        const StudentRecord& record = session.database.current();
        const QString question = QStringLiteral("Soll der aktuelle Schüler / Datensatz: \r[") +
                                 toQString(record.Vorname.view()) + QLatin1Char(' ') +
                                 toQString(record.Name.view()) + QStringLiteral("]\rgelöscht werden?");
        // DeleteRecord runs only after a yes, and it does not set dirty itself. Dirty is therefore
        // set here, and only when something was actually deleted.
        if (ui.askDestructive(MessageKind::Confirmation, question) && DeleteRecord(session, ui))
            session.database.setDirty(true);
    }
}

bool CanRestore(const Session& session)
{
    const StudentDatabase& database = session.database;
    return database.hasCurrent() && database.current().aktiv == kDeleted;
}

void RestoreRecord(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Schüler zurückholen"));
    StudentDatabase& database = session.database;
    if (!CanRestore(session))
        return;
    if (session.programSettings.zeigeGeloeschte != 1) {
        // With deleted records hidden the list and the counters would disagree.
        if (warningsOn(session))
            ui.message(
                MessageKind::Information,
                QStringLiteral("Gelöschte Schüler können nur zurückgeholt werden,\rwenn auch gelöschte "
                               "Datensätze angezeigt werden!"));
        return;
    }

    // restore gives the record's new position, and the selection follows it there.
    database.setCurrentIndex(database.restore(database.currentIndex()));
    database.setDirty(true);
    RefreshVisibleCount(session);
}

void CleanUpDatabase(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Datenbankbereinigung"));
    StudentDatabase& database = session.database;
    // partitionUsableFirst reports whether the order changed, so a database already in order stays
    // clean.
    if (database.partitionUsableFirst())
        database.setDirty(true);
    RefreshVisibleCount(session);

    const int total = database.recordCount();
    const int usable = database.activeCount();
    // The deleted count is the difference between the two counts; for example, 12 records with 9
    // usable gives 3.
    const QString deleted = QString::number(total - usable);
    const QString question =
        QStringLiteral("Die Schülerdatenbank enthält:\r    ") + QString::number(total) +
        QStringLiteral(" Schüler insgesamt\r    ") + QString::number(usable) +
        QStringLiteral(" Schüler ist / sind derzeit nutzbar\r    ") + deleted +
        QStringLiteral(" Schüler ist / sind als gelöscht markiert\r\rWollen Sie die / den ") + deleted +
        QStringLiteral(" als gelöscht markierte(n)\rSchüler jetzt endgültig löschen!");
    if (ui.askDestructive(MessageKind::Confirmation, question)) {
        database.dropDeleted();
        if (database.recordCount() == 0) {
            // Only deleted records were left (a damaged file): keep one usable record.
            if (std::optional<StudentRecord> fresh = MakeNewStudentRecord(session, ui))
                database.insert(0, *fresh);
        }
        // Dirty is set after any confirmed purge, even when no record was marked.
        database.setDirty(true);
        RefreshVisibleCount(session);
    }
}

}  // namespace velmora
