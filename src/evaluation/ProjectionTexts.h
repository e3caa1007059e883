#pragma once

// The result texts of the projection and the maximum (Windows-1252, like the record's texts).

#include <string>

#include "compute/ResultTexts.h"
#include "evaluation/Projection.h"

namespace velmora {

// The group modes of the menu "Bere&chnen" -> "f&ür GRUPPE ...".
inline constexpr int kProjectionGroupMode = 20;  // "&Hochrechnung Abi-Ergebnis"
inline constexpr int kMaximumGroupMode = 21;     // "&maximal noch erreichbares Abiturergebnis"

int ProjectionGroupMode(ProjectionKind kind);

// Single student: titel "Hochrechnung Abitur-Ergebnis (Vorname Name)" or "maximal erreichbares
// Abitur-Ergebnis (Vorname Name)", the assumption in bedingungen, testergebnis empty, and
// ergebnisLabel "theoretisches Abitur-Ergebnis:" or "maximal erreichbares Abitur-Ergebnis:".
// The number texts are left alone.
void SetProjectionTexts(ResultTexts& texts, ProjectionKind kind, const StudentRecord& record);

// The group window's caption: "Hochrechnung des Abitur-Ergebnisses" (mode 20) or "Berechnung
// des maximal noch möglichen Abitur-Ergebnis" (mode 21).
std::string ProjectionGroupTitle(ProjectionKind kind);

}  // namespace velmora
