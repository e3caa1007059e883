#pragma once

// Valuing the open results of a record (points texts that are not "00".."15") for a
// projection or a maximum. Both work on a copy the caller made; a stored record is never
// filled.

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"

namespace velmora {

// Every row 1..17 (rows without a subject too): v := integer part of (sum of the valid
// semester points / number of the last graded semester + 0.49). Open semesters after the last
// graded one and open chosen examinations get v; open semesters before it stay open. An
// included BLL with an open total gets (documentation + colloquium) / 2 rounded with +0.49,
// else the documentation, else row 1's v.
void FillWithAverage(StudentRecord& record);

// Every row 1..17: open semesters after the last graded one and open chosen examinations get
// "15"; an included BLL gets BLLPointsProjected when its total is open.
void FillWithMaximum(StudentRecord& record, const AbiturDefinitions& definitions);

}  // namespace velmora
