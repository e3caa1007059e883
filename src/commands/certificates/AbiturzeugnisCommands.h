#pragma once

// "Abitur-&Zeugnis" of the print menu and of "Druck&vorschau": the current student's Abitur
// certificate after the test gate, delivered as the print option "Papierzufuehrung" says.

#include "commands/port/Ui.h"
#include "commands/print/GroupPrintRun.h"
#include "commands/print/PrintCommands.h"
#include "commands/print/PrintoutActions.h"
#include "commands/session/Session.h"

namespace velmora {

// The test gate (the test result window instead of a certificate with findings, or the
// warning when both options allow printing it), the table messages, then by Papierzufuehrung:
// 1 the certificate's window, otherwise PreviewAbiturzeugnis or PrintAbiturzeugnis.
void AbiturzeugnisDruckVorbereitung(Session& session, Ui& ui, PrintDelivery delivery);

// The certificate of a prepared job previewed by Papierzufuehrung: 0 the four A4 pages, each in
// its own preview; otherwise "Abschlusszeugnis A3" in one preview (the window's
// "Gesamt-Vorschau" included, so it never opens the window again).
void PreviewAbiturzeugnis(Ui& ui, const print::PrintJob& job);

// The certificate of a prepared job printed by Papierzufuehrung: 0 page by page, 2 sheet by
// sheet (the first without a question when nurNotwendigeDialoge is on, every other after
// AbiturzeugnisPageQuestion); 1 and 3 "Abschlusszeugnis A3" as one job without questions.
void PrintAbiturzeugnis(Ui& ui, const print::PrintJob& job);
// The same inside a group print: each page question also offers "Abbrechen", which ends the
// whole run (RunEnded); a job the printer does not take ends it too (PrintFailed).
StudentPrintOutcome PrintAbiturzeugnisInGroup(Ui& ui, const print::PrintJob& job);

// The window "Abitur-Zeugnis" of Papierzufuehrung 1: preview and print of each A4 page and each
// A3 sheet with its margin shift, "Gesamt-Vorschau" and "Gesamt-Ausdruck". The buttons act on
// the job as it was when the window opened.
PrintoutActionsContent AbiturzeugnisWindow(Ui& ui, const print::PrintJob& job);

// "Abitur-Zeugnis: " + Vorname Name + two line breaks + "Soll jetzt die Seite N ausgedruckt werden?"
QString AbiturzeugnisPageQuestion(const StudentRecord& record, int page);

inline const QString kAbiturzeugnisWindowCaption = QStringLiteral("Abitur-Zeugnis");

}  // namespace velmora
