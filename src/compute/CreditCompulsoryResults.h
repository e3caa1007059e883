#pragma once

// "Pflicht-Semesterleistungen für Abitur einbringen (Mindesteinbringungspflicht)": credits the
// fewest best results that meet the minimum obligations of the core subjects, art or music,
// religion or philosophy, one natural science, one foreign language and a late-beginning
// language.

#include "compute/CreditContext.h"

namespace velmora {

void CreditCompulsoryResults(StudentRecord& record, const CreditContext& context);

}  // namespace velmora
