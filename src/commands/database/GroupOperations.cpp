/*
 * Runs the group commands over the range that GroupRange gives. Each command opens a CommandScope
 * with its caption, asks its question if it has one, and then hands a per-record change to
 * forActiveInGroup. That helper edits a copy of each active record and writes it back only when
 * SameRecordBytes finds a difference, and only then sets dirty. So a command that changes nothing
 * leaves the database clean.
 */
#include "commands/database/GroupOperations.h"

#include "commands/database/GroupRange.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/session/CommandScope.h"
#include "compute/CreditWithdraw.h"

namespace velmora {

namespace {

// Applies `change` to every record of the range with aktiv = 1 and marks the database dirty
// when a byte changed. The current record stays selected.
template <typename Change> void forActiveInGroup(Session& session, IndexRange range, Change change)
{
    StudentDatabase& database = session.database;
    for (int i = range.begin; i < range.end; ++i) {
        if (database.record(static_cast<std::size_t>(i)).aktiv != kActive)
            continue;
        // The change works on a copy so that the stored record can still be compared with the
        // result.
        StudentRecord record = database.record(static_cast<std::size_t>(i));
        change(record);
        if (!SameRecordBytes(database.record(static_cast<std::size_t>(i)), record)) {
            database.setRecord(static_cast<std::size_t>(i), record);
            database.setDirty(true);
        }
    }
}

QString receiptCaption(ReceiptData which)
{
    switch (which) {
    case ReceiptData::Zeugnisart:
        return QStringLiteral("\"Zeugnisart\" für alle nachfolgenden Schüler übernehmen");
    case ReceiptData::Ueberlassungsart:
        return QStringLiteral("\"Überlassungsart\" für alle nachfolgenden Schüler übernehmen");
    case ReceiptData::Both:
        break;
    }
    // ReceiptData::Both leaves the switch and ends here, as does any value outside the three
    // listed.
    return QStringLiteral("\"Zeugnis- u. Überlassungsart\" für alle nachfolgenden Schüler übernehmen");
}

}  // namespace

void GroupSetIntroductoryMarks(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("für GRUPPE: alle Fächer in Einführungsphase \"belegt\""));
    // Each active record of the group goes through SetIntroductoryMarksOf with 1.
    forActiveInGroup(session, GroupRange(session.database),
                     [](StudentRecord& record) { SetIntroductoryMarksOf(record, 1); });
}

void GroupWithdrawCredits(Session& session, Ui& ui)
{
    CommandScope scope(session, ui,
                       QStringLiteral("für GRUPPE: alle Einbringungen (Anrechnungen) zurücknehmen"));
    const IndexRange range = GroupRange(session.database);
    // An empty range skips both the question and the loop.
    if (!range.empty()) {
        // When DoppeltNeuErmitteln is 1 the || stops before the question. Otherwise the person's
        // answer decides whether the double-weighting marks are withdrawn too.
        const bool alsoDoubled =
            session.programSettings.DoppeltNeuErmitteln == 1 ||
            ui.askDestructive(
                MessageKind::Confirmation,
                QString::fromUtf8(kGroupWithdrawDoubledQuestion.data(),
                                  static_cast<qsizetype>(kGroupWithdrawDoubledQuestion.size())));
        forActiveInGroup(session, range,
                         [alsoDoubled](StudentRecord& record) { WithdrawCredits(record, alsoDoubled); });
    }
}

void GroupClearSemesterGrades(Session& session, Ui& ui)
{
    CommandScope scope(session, ui, QStringLiteral("für GRUPPE: Bewertungen 1. bis 4. Semester löschen"));
    const IndexRange range = GroupRange(session.database);
    // The question comes only for a non-empty range, and a refusal changes nothing.
    if (!range.empty() &&
        ui.askDestructive(MessageKind::Confirmation,
                          QStringLiteral("Wollen Sie jetzt für alle Schüler der Gruppe wirklich\r"
                                         "alle Bewertungen und Anrechnungen löschen?")))
        forActiveInGroup(session, range, ClearSemesterGradesOf);
}

void PropagateReceiptData(Session& session, Ui& ui, ReceiptData which)
{
    CommandScope scope(session, ui, receiptCaption(which));
    // Without a current record there is nothing to copy from.
    if (!session.database.hasCurrent())
        return;
    const StudentRecord& current = session.database.current();
    // Both values are copied before the loop. The current record is the first of the range, so the
    // loop rewrites it too, with its own values, which leaves it byte-equal and not dirty.
    const Word zeugnisart = current.Zeugnisart;
    const Word ueberlassungsart = current.Ueberlassungsart;
    forActiveInGroup(session, GroupRange(session.database), [&](StudentRecord& record) {
        // Zeugnisart is copied for Zeugnisart and Both; Ueberlassungsart is copied for
        // Ueberlassungsart and Both.
        if (which != ReceiptData::Ueberlassungsart)
            record.Zeugnisart = zeugnisart;
        if (which != ReceiptData::Zeugnisart)
            record.Ueberlassungsart = ueberlassungsart;
    });
}

}  // namespace velmora
