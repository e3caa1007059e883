#pragma once

// The crediting sequences of the menu, as record-level steps for the commands and for the
// projections that work on a copy.

#include "compute/CreditContext.h"

namespace velmora {

// "optimale Semesterleistungen für Block I einbringen (gesamter Block I)":
// CreditCompulsoryResults, CompleteBlockI.
void CreditOptimalBlockI(StudentRecord& record, const CreditContext& context);

// "Alle Kurse für Abitur (Automatik)": CreditExamSubjectsNotDoubled, CreditDoubledSubjects,
// CreditCompulsoryResults, CompleteBlockI. Earlier credits stay, and the doubled subjects are
// taken as marked.
void CreditAutomatic(StudentRecord& record, const CreditContext& context);

}  // namespace velmora
