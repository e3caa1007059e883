#pragma once

// "Drucker einrichten" (menus "Datei" and "Drucken", tool button "Druckereinstellungen") and
// "&Info-Seite zu Druck(er)".

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

// The platform's printer dialog; the printer chosen is kept for the run. Without any printer
// the message "Es ist kein Drucker eingerichtet." instead.
void SetUpPrinter(Ui& ui);

// The information page of the current printer, in the preview; its PDF is by the session's school.
void PreviewPrinterInfoPage(const Session& session, Ui& ui);

}  // namespace velmora
