#pragma once

// The start of the program: folders, support files, template and the first record.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// Expects `programFolder` to be set. Checks the program and data folders, loads the support
// files and the template record ("VorlageDS.XML") and leaves the database with one new record,
// unnamed and unchanged.
void StartUp(Session& session, Ui& ui);

}  // namespace velmora
