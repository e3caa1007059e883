#pragma once

// Ending the program: the question, the save of changed data and the safety copy.

#include <functional>

#include "commands/database/DatabaseCommands.h"
#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

using SessionCommand = std::function<void(Session&, Ui&)>;
using SaveCommand = std::function<SaveOutcome(Session&, Ui&)>;

// The file commands the closing sequence runs. Each reports its own failures.
struct ClosingSteps {
    SaveCommand saveDatabase;        // under the current name
    SaveCommand saveDatabaseAs;      // asks for a name first
    SessionCommand writeTemplate;    // "VorlageDS.XML"; clears `templateChanged`
    SessionCommand writeSafetyCopy;  // "Orvak4.SIC"
};

// CloseRequested: true when the program may end now. Changed data are either saved or the
// person declined to save them (answered "Nein"); "Abbrechen" in any question on the way, or in
// a dialog or question of the save, keeps the program open with the data unchanged in memory and
// still marked changed. A failed save offers another file name instead of ending silently.
// Whenever the program ends, the safety copy has been written first.
bool CloseRequested(Session& session, Ui& ui, const ClosingSteps& steps);

}  // namespace velmora
