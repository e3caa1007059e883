#pragma once

// The German sentences of the findings and the names of their places, beside the texts of the
// test catalogue. Both are Windows-1252, like every text of a record or the catalogue.

#include <string>

#include "rules/Findings.h"

namespace velmora {

// The reason with its figures, e.g. "Block I: 109 Punkte, mindestens 110 - es fehlt 1 Punkt."
std::string FindingText(const Finding& finding);

// Where to look: "Fach: Biologie, Semester 3", "Feld: Attest", or empty when the finding has no
// single place.
std::string FindingPlaceText(const Finding& finding);

}  // namespace velmora
