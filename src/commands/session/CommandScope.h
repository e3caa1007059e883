#pragma once

// Opens every command: when the command starts, the editor's values go into the current record;
// on every way out, the views show the data again. A command that returns early therefore
// never leaves the editor showing something other than the record.
//
// A command that changes stored records opens the scope with the session and its caption:
// the database is then taken as it was after the editor was stored, and on the way out the
// records the command changed (the database's record of changes) become one step of the
// session's undo stack ("Rückgängig"). Scopes opened inside a command's scope belong to it.

#include <QString>

#include "commands/database/UndoStack.h"
#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

class CommandScope {
public:
    explicit CommandScope(Ui& ui) : ui_(ui) { ui_.storeEditor(); }
    CommandScope(Session& session, Ui& ui, QString caption);
    ~CommandScope();

    // For a command that changed nothing the views show, such as a move that stayed put: the
    // editor keeps its state (cursor, selection) instead of being reloaded.
    void leaveViewsAlone() { refresh_ = false; }

    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    Ui& ui_;
    bool refresh_ = true;
    Session* session_ = nullptr;
    QString caption_;
    bool wasDirty_ = false;
};

// The caption of a menu entry for the undo stack: without its accelerator mark and trailing
// blanks.
QString StepCaption(const QString& menuCaption);

}  // namespace velmora
