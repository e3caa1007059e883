#pragma once

// "Gesamtpunktzahl berechnen" (BLL page of the editor): the BLL total of the current record
// from its documentation and colloquium points.

#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora {

void ComputeBLLTotal(Session& session, Ui& ui);

}  // namespace velmora
