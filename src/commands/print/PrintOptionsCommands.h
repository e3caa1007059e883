#pragma once

// The print options: loading at start-up and saving from the dialog "Druck-Optionen".

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// Defaults, then "DruckOptionen.DAT" from the program folder (else the data folder) read
// over them. A file that cannot be opened or is not 772 bytes long is reported; the defaults
// stay.
void LoadPrintOptions(Session& session, Ui& ui);

// Writes the whole record to the program folder; false (after the message) when that failed.
bool SavePrintOptions(Session& session, Ui& ui);

}  // namespace velmora
