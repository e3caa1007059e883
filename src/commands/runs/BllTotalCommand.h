#pragma once

// "Gesamtpunktzahl berechnen" (BLL page of the editor): the BLL total of the current record
// from its documentation and colloquium points.

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

void ComputeBLLTotal(Session& session, Ui& ui);

}  // namespace velmora
