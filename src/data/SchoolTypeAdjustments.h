#pragma once

// Special schools make further subjects possible main subjects.

#include "data/ProgramSettings.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// Applied to entries 1..30 after the defaults: sport at a "Sport-Gymnasium", music at a
// "Musik-Gymnasium", art when KunstSchule is on.
void ApplySpecialSchoolAdjustments(SubjectCatalogue& catalogue, const SchoolSettings& school);

}  // namespace velmora
