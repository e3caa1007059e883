#pragma once

// Proposing examination subjects when too few written main subjects are chosen for an
// automatic choice of the Block II subjects.

#include "compute/CreditContext.h"

namespace velmora {

// Eligible rows: not a late-beginning language of the list, at least 2 points in each of
// the four semesters. When exactly one eligible natural science or foreign language exists,
// it gets the written examination. When exactly one eligible foreign language exists, it
// gets the oral examination, unless it holds the written one (a proposal never makes a
// second examination in one subject).
void ProposeExamSubjects(StudentRecord& record, const CreditContext& context);

}  // namespace velmora
