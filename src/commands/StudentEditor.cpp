/*
 * Moves data between the current record and the editor fields and records each change for undo.
 * load copies the current record into fields_ and keeps an undo copy. store writes the fields back
 * and pushes an undo step only when the record's bytes differ. The page, selection and remark
 * actions store first and load last, so afterwards the fields show the stored record.
 */
#include "commands/StudentEditor.h"

#include "data/Conversions.h"

namespace velmora {

void StudentEditor::load()
{
    if (!hasRecord())
        return;
    StudentRecord& record = session_.database.current();
    undoCopy_ = record;
    fields_ = LoadEditor(record, context(), session_.database.dirty);
}

void StudentEditor::recordStep(const StudentRecord& before, bool changedBefore, const QString& caption)
{
    StudentDatabase& database = session_.database;
    const StudentRecord& after = database.current();
    // An unchanged record pushes nothing, so storing without edits adds no undo entry.
    if (SameRecordBytes(before, after))
        return;
    // The counters are the same before and after, because editing one record changes no counts.
    const DatabaseCounters counters = DatabaseCounters::of(database);
    session_.undo.push({caption, database.currentIndex, {before}, {after}, counters, counters}, database,
                       changedBefore);
}

StoreResult StudentEditor::store(Ui& ui, const QString& caption)
{
    if (!hasRecord())
        return {};
    const StudentRecord before = session_.database.current();
    // When subjectChanged made the database dirty ahead of this store, that flag is not treated as
    // an earlier change.
    const bool changedBefore = session_.database.dirty && !markedChangedAhead_;
    StoreResult result = StoreEditor(fields_, session_.database.current(), ui, session_.database.dirty);
    recordStep(before, changedBefore, caption);
    markedChangedAhead_ = false;
    return result;
}

StoreResult StudentEditor::acceptEdits(Ui& ui)
{
    StoreResult result = store(ui, kAcceptCaption);
    load();
    return result;
}

void StudentEditor::undoEdits()
{
    if (!hasRecord())
        return;
    const StudentRecord before = session_.database.current();
    // Puts back the record as it was at the last load, as an undoable step.
    session_.database.current() = undoCopy_;
    recordStep(before, session_.database.dirty, QStringLiteral("Eingaben zurücknehmen"));
    load();
}

bool StudentEditor::pageChanged(Ui& ui)
{
    store(ui);
    // Returns true only when the database is dirty after storing, and only then reloads the
    // fields.
    if (!session_.database.dirty)
        return false;
    load();
    return true;
}

StoreResult StudentEditor::selectRecord(Ui& ui, int index)
{
    StoreResult result = store(ui);
    // An index outside the visible or existing records keeps the current one; the editor is stored
    // and reloaded either way.
    if (index >= 0 && index < session_.database.visibleCount && index < session_.database.recordCount())
        session_.database.currentIndex = static_cast<Word>(index);
    load();
    return result;
}

void StudentEditor::strikeRemarks(Ui& ui)
{
    store(ui);
    if (!hasRecord())
        return;
    const StudentRecord before = session_.database.current();
    TextToArray(kEmptyRow, session_.database.current().Bemerkungen, kRemarkMaxLength);
    recordStep(before, session_.database.dirty, QStringLiteral("Text löschen"));
    load();
}

void StudentEditor::subjectChanged(int row)
{
    // Notes that this edit is what makes the database dirty, so the next store can tell.
    if (!session_.database.dirty)
        markedChangedAhead_ = true;
    SubjectChanged(fields_, row, context(), session_.database.dirty);
}

void StudentEditor::hauptfachMarkChanged()
{
    HauptfachMarkChanged(fields_, context());
}

}  // namespace velmora
