#pragma once

// Ending the program: the question, the save of changed data and the safety copy.

#include <functional>

#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora {

using SessionCommand = std::function<void(Session&, Ui&)>;
// True when the database file was written (its XML copy may still have failed).
using SaveCommand = std::function<bool(Session&, Ui&)>;

// The file commands the closing sequence runs. Each reports its own failures.
struct ClosingSteps {
    SaveCommand saveDatabase;        // under the current name
    SaveCommand saveDatabaseAs;      // asks for a name first
    SessionCommand writeTemplate;    // "VorlageDS.XML"; clears `templateChanged`
    SessionCommand writeSafetyCopy;  // "Orvak4.SIC"
};

// CloseRequested: true when the program may end now. Changed data are either saved or the
// person declined to save them (answered No); cancelling the save dialog keeps the program
// open, and a failed save offers another file name instead of ending silently. Whenever the
// program ends, the safety copy has been written first.
bool CloseRequested(Session& session, Ui& ui, const ClosingSteps& steps);

}  // namespace velmora
