#pragma once

// The crediting routines that follow the examination and doubling marks row by row. They set
// the flags whatever the points are; the block sums ignore credited results below 1 point.

#include "compute/CreditContext.h"

namespace velmora {

// Every row whose subject is istFach1 or istFach2 gets the written examination.
void CompulsoryExamSubjects(StudentRecord& record, const CreditContext& context);

// Rows counted double: semesters 1..4 credited.
void CreditDoubledSubjects(StudentRecord& record);

// Rows with a written or oral examination or the BLL: semesters 1..4 credited.
void CreditAllExamSubjects(StudentRecord& record);

// The same for the examination rows that are not counted double (Blocks III and I).
void CreditExamSubjectsNotDoubled(StudentRecord& record);

}  // namespace velmora
