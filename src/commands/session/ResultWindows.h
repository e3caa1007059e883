#pragma once

// Opening the two result windows every test and computation command shares, from the run the
// command returned: the counted test results with `titel` for the result window, the result
// texts for the Abitur result window.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The result window ("Test: " + titel) of the run's counted test results.
void ShowTestResultWindow(const Session& session, Ui& ui, const TestRun& run);

// The Abitur result window of the run's result texts.
void ShowAbiturResultWindow(Ui& ui, const TestRun& run);

}  // namespace velmora
