/*
 * Moves the current record between the database and the editor fields. load copies the record into
 * undoCopy_ and the fields. store writes the fields back through storeRecord, which records one
 * undo step when the database reports changes. The dirty flag is passed by reference through
 * LoadEditor, StoreEditor and SubjectChanged and written back to the database after each call.
 */
#include "commands/editor/StudentEditor.h"

#include "data/Conversions.h"

namespace velmora {

void StudentEditor::load()
{
    if (!hasRecord())
        return;
    undoCopy_ = session_.database.current();
    bool dirty = session_.database.dirty();
    fields_ = LoadEditor(undoCopy_, context(), dirty);
    session_.database.setDirty(dirty);
}

void StudentEditor::storeRecord(const StudentRecord& after, bool changedBefore, const QString& caption)
{
    StudentDatabase& database = session_.database;
    database.beginChanges();
    database.setRecord(database.currentIndex(), after);
    // takeChanges yields nothing when setRecord changed nothing, and then no undo step is pushed.
    if (std::optional<ChangeSet> changes = database.takeChanges())
        session_.undo.push({caption, std::move(*changes)}, database, changedBefore);
}

StoreResult StudentEditor::store(Ui& ui, const QString& caption)
{
    if (!hasRecord())
        return {};
    StudentDatabase& database = session_.database;
    // A dirty flag set by subjectChanged ahead of this store does not count as an earlier change.
    const bool changedBefore = database.dirty() && !markedChangedAhead_;
    StudentRecord record = database.current();
    bool dirty = database.dirty();
    StoreResult result = StoreEditor(fields_, record, ui, dirty);
    database.setDirty(dirty);
    storeRecord(record, changedBefore, caption);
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
    storeRecord(undoCopy_, session_.database.dirty(), QStringLiteral("Eingaben zurücknehmen"));
    load();
}

bool StudentEditor::pageChanged(Ui& ui)
{
    store(ui);
    // The fields are reloaded only when the data are dirty after the store.
    if (!session_.database.dirty())
        return false;
    load();
    return true;
}

StoreResult StudentEditor::selectRecord(Ui& ui, int index)
{
    StoreResult result = store(ui);
    // An index outside the visible or stored records keeps the current record, but it is still
    // reloaded.
    if (index >= 0 && index < session_.database.visibleCount() && index < session_.database.recordCount())
        session_.database.setCurrentIndex(static_cast<std::size_t>(index));
    load();
    return result;
}

void StudentEditor::strikeRemarks(Ui& ui)
{
    store(ui);
    if (!hasRecord())
        return;
    StudentRecord record = session_.database.current();
    // The remarks are overwritten with kEmptyRow, bounded by kRemarkMaxLength, as their own undo
    // step after the pending edits are stored.
    TextToArray(kEmptyRow, record.Bemerkungen, kRemarkMaxLength);
    storeRecord(record, session_.database.dirty(), QStringLiteral("Text löschen"));
    load();
}

void StudentEditor::subjectChanged(int row)
{
    bool dirty = session_.database.dirty();
    // Only a clean state marks the dirty flag as set ahead, so a later store does not treat it as
    // an earlier change.
    if (!dirty)
        markedChangedAhead_ = true;
    SubjectChanged(fields_, row, context(), dirty);
    session_.database.setDirty(dirty);
}

void StudentEditor::hauptfachMarkChanged()
{
    HauptfachMarkChanged(fields_, context());
}

}  // namespace velmora
