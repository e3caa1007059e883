#pragma once

// Loading the program folder's support files into a session, in start-up order: school
// settings (and the school's names), Abitur definitions, program settings, print options,
// school lists, subject catalogue with the subject lists, and the template record.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The whole start-up sequence. The data folder starts as the program folder when it is not
// set yet.
void LoadSupportFiles(Session& session, Ui& ui);

// The steps of LoadSupportFiles, for callers that load further files in between (the print
// options follow the program settings).
void CheckSupportFolders(Session& session, Ui& ui);
void LoadSettingsFiles(Session& session, Ui& ui);
void LoadListsAndCatalogue(Session& session, Ui& ui);

}  // namespace velmora
