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

StoreResult StudentEditor::store(Ui& ui)
{
    if (!hasRecord())
        return {};
    return StoreEditor(fields_, session_.database.current(), ui, session_.database.dirty);
}

StoreResult StudentEditor::acceptEdits(Ui& ui)
{
    const StoreResult result = store(ui);
    load();
    return result;
}

void StudentEditor::undoEdits()
{
    if (!hasRecord())
        return;
    session_.database.current() = undoCopy_;
    load();
}

bool StudentEditor::pageChanged(Ui& ui)
{
    store(ui);
    if (!session_.database.dirty)
        return false;
    load();
    return true;
}

StoreResult StudentEditor::selectRecord(Ui& ui, int index)
{
    const StoreResult result = store(ui);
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
    TextToArray(kEmptyRow, session_.database.current().Bemerkungen, kRemarkMaxLength);
    load();
    session_.database.dirty = true;
}

void StudentEditor::subjectChanged(int row)
{
    SubjectChanged(fields_, row, context(), session_.database.dirty);
}

void StudentEditor::hauptfachMarkChanged()
{
    HauptfachMarkChanged(fields_, context());
}

}  // namespace velmora
