#pragma once

// "Abitur-&Zeugnis" of the print menu and of "Druck&vorschau": the current student's Abitur
// certificate after the test gate, delivered as the print option "Papierzufuehrung" says.

#include "commands/PrintCommands.h"
#include "commands/Session.h"
#include "commands/Ui.h"

namespace velmora {

// The test gate (the test result window instead of a certificate with findings, or the
// warning when both options allow printing it), the table messages, then by Papierzufuehrung:
// 0 the four A4 pages (preview: four previews; print: page by page, page 1 without a question
// when nurNotwendigeDialoge is on); 1 the certificate's window; 2 the A3 set (preview: one
// preview; print: sheet by sheet with questions); 3 the A3 set as one job.
void AbiturzeugnisDruckVorbereitung(Session& session, Ui& ui, PrintDelivery delivery);

// "Abitur-Zeugnis: " + Vorname Name + two line breaks + "Soll jetzt die Seite N ausgedruckt werden?"
QString AbiturzeugnisPageQuestion(const StudentRecord& record, int page);

}  // namespace velmora
