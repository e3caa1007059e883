#pragma once

// The editor of the current record: its shown values, the undo copy taken when the record was
// loaded, and the editor's own commands. Windows bind `fields()` to their controls; the list
// and the rest of the window are refreshed by the caller.

#include "commands/editor/EditorFields.h"
#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

class StudentEditor {
public:
    explicit StudentEditor(Session& session) : session_(session) {}

    EditorFields& fields() { return fields_; }
    const EditorFields& fields() const { return fields_; }
    EditorContext context() const { return {session_.catalogue, session_.definitions}; }

    // LoadEditor: the record at `currentIndex` into the fields; keeps the undo copy.
    void load();
    // StoreEditor: the fields into the record at `currentIndex`. A store that changed the
    // record is a step of the undo stack, named `caption`.
    StoreResult store(Ui& ui, const QString& caption = kEditsCaption);

    // The undo captions of the editor's stores.
    static inline const QString kEditsCaption = QStringLiteral("Eingaben");
    static inline const QString kAcceptCaption = QStringLiteral("Übernehmen");

    // AcceptEdits ("die Eingaben von diesem Formular übernehmen / bestätigen"): store and load.
    StoreResult acceptEdits(Ui& ui);
    // UndoEdits: the undo copy goes back over the record and is loaded; a step of the undo
    // stack when that changed the record.
    void undoEdits();
    // Page change: store; load again only when the data are changed. True when it loaded.
    bool pageChanged(Ui& ui);
    // A click in the student list: store, make line `index` current, load it.
    StoreResult selectRecord(Ui& ui, int index);
    // StrikeRemarks ("Text löschen (und durch Streichung ersetzen)").
    void strikeRemarks(Ui& ui);

    // Selection change in the "Fächer" box of row 1..15, click on an "HF" box.
    void subjectChanged(int row);
    void hauptfachMarkChanged();

private:
    bool hasRecord() const { return session_.database.hasCurrent(); }
    // Sets the current record to `after` as one undo step named `caption`.
    void storeRecord(const StudentRecord& after, bool changedBefore, const QString& caption);

    Session& session_;
    EditorFields fields_;
    StudentRecord undoCopy_{};
    // The editor marked the data changed ahead of its store (a subject was chosen): that is
    // no change outside the undo stack.
    bool markedChangedAhead_ = false;
};

}  // namespace velmora
