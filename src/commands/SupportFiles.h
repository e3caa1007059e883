#pragma once

// Loading the program folder's support files into a session, in start-up order: school
// settings, Abitur definitions, program settings, school lists, subject catalogue.

#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora {

void LoadSupportFiles(Session& session, Ui& ui);

}  // namespace velmora
