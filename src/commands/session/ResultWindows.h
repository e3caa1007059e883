#pragma once

// Opening the two result windows every test and computation command shares, from what the
// last command left in the session: the test results with the settings and `titel` for the
// result window, the result texts for the Abitur result window.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The result window ("Test: " + titel) of the session's counted test results.
void ShowTestResultWindow(const Session& session, Ui& ui);

// The Abitur result window of the session's result texts.
void ShowAbiturResultWindow(const Session& session, Ui& ui);

}  // namespace velmora
