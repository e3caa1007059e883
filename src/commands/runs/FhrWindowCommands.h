#pragma once

// The FHR items of the menus "&Testen" and "Bere&chnen" as the person starts them (mode 0):
// the command runs, the views show the record again, then the window it decided on opens.

#include "commands/runs/FhrCommands.h"

namespace velmora {

// Opens the window of a mode-0 outcome: the test result window ("Test: " + titel) or the FHR
// window ("Ergebnis: " + titel). Printouts are not opened here.
void ShowFhrFollowUp(Session& session, Ui& ui, const FhrCommandOutcome& outcome);

// "&Testen" -> "&Fachhochschulreife" -> "aus &1. und 2. Semester" etc. (n = 1, 2, 3).
void RunFhrTest(Session& session, Ui& ui, int n);
// "Bere&chnen" -> "&Fachhochschulreife" -> "&Hochrechnung aus 1. Semester".
void RunFhrProjection(Session& session, Ui& ui);
// "Bere&chnen" -> "&Fachhochschulreife" -> "aus &1. und 2. Semester" etc. (n = 1, 2, 3).
void RunFhrFixedPair(Session& session, Ui& ui, int n);
// "Bere&chnen" -> "&Fachhochschulreife" -> "&beste Variante ermitteln", also the tool button.
void RunFhrBestPair(Session& session, Ui& ui);

}  // namespace velmora
