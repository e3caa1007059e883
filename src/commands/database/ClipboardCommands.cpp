#include "commands/database/ClipboardCommands.h"

#include <algorithm>

#include "commands/database/RecordOperations.h"
#include "commands/session/CommandScope.h"
#include "data/NewRecord.h"
#include "storage/QtText.h"

namespace velmora {

// value_or gives a default-constructed record when nothing was cut or copied, so callers never
// meet an empty optional.
StudentRecord ClipboardRecord(const Session& session)
{
    return session.clipboard.value_or(StudentRecord{});
}

void CutRecord(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Ausschneiden (Schüler)"));
    // The record is taken before the deletion, and the clipboard and dirty flag change only when
    // DeleteRecord succeeds.
    if (session.database.hasCurrent() && !RefuseDeletingDeleted(session, ui)) {
        const StudentRecord record = session.database.current();
        if (DeleteRecord(session, ui)) {
            session.clipboard = record;
            session.database.setDirty(true);
        }
    }
}

void CopyRecord(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (session.database.hasCurrent())
        session.clipboard = session.database.current();
}

bool PasteRecord(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("Einfügen (Schüler)"));
    StudentDatabase& database = session.database;
    const StudentRecord record = ClipboardRecord(session);
    bool inserted = false;
    // A paste is refused for a deleted clipboard record or when the current position is at or past
    // the active count. The message appears only when Warnhinweise is 1.
    if (record.aktiv == kDeleted || database.currentIndex() >= database.activeCount()) {
        if (session.programSettings.Warnhinweise == 1)
            ui.message(MessageKind::Error,
                       QStringLiteral("Bitte fügen Sie den Schüler weiter vorne\rin der Gruppe "
                                      "der aktiven Schüler ein!"));
    } else {
        // The key is chosen with the copy counted, so it never keeps a key already in use.
        const std::vector<Word> free = FreeKeys(database.records(), 2);
        // Two free keys are asked for so that one is left even if the other equals the clipboard
        // record's own key: with free keys {5, 7} and a copy holding key 5, the paste gets 7.
        const auto notTheCopy = [&](Word candidate) { return candidate != record.interneNummer; };
        const auto found = std::find_if(free.begin(), free.end(), notTheCopy);
        const Word key = found != free.end() ? *found : Word{0};
        // Zero stands for no usable key found.
        if (key == 0) {
            ui.message(MessageKind::Error, NoFreeKeyMessage());
        } else {
            StudentRecord copy = record;
            copy.interneNummer = key;
            InsertBehindCurrent(session, copy);
            inserted = true;
        }
    }
    return inserted;
}

void ShowClipboard(const Session& session, Ui& ui)
{
    // Names the record by first name, last name and birth date; for an empty clipboard these texts
    // come from the zero record.
    const StudentRecord record = ClipboardRecord(session);
    ui.message(MessageKind::Information,
               QStringLiteral("in der internen Zwischenablage befindet sich der Datensatz des Schülers:\r") +
                   toQString(record.Vorname.view()) + QLatin1Char(' ') + toQString(record.Name.view()) +
                   QStringLiteral("; ") + toQString(record.Geburtsdatum.view()) + QStringLiteral("; ..."));
}

}  // namespace velmora
