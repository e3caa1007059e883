#pragma once

// Opens every command: when the command starts, the editor's values go into the current record;
// on every way out, the views show the data again. A command that returns early therefore
// never leaves the editor showing something other than the record.

#include "commands/Ui.h"

namespace velmora {

class CommandScope {
public:
    explicit CommandScope(Ui& ui) : ui_(ui) { ui_.storeEditor(); }
    ~CommandScope()
    {
        if (refresh_)
            ui_.refreshViews();
    }

    // For a command that changed nothing the views show, such as a move that stayed put: the
    // editor keeps its state (cursor, selection) instead of being reloaded.
    void leaveViewsAlone() { refresh_ = false; }

    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    Ui& ui_;
    bool refresh_ = true;
};

}  // namespace velmora
