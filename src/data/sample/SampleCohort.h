#pragma once

// A fictional final-year cohort of about forty students for trying the program out and for
// tests that pin each student's outcomes: complete and partial records, passes and failures,
// the BLL, late-beginning languages, demotions, leavers, an inactive and a deleted record.

#include <vector>

#include "data/NewRecord.h"
#include "data/StudentRecord.h"

namespace velmora {

// The cohort in database order: keys 1..N, the deleted record last. Deterministic: the same
// defaults give the same bytes on every call and platform.
std::vector<StudentRecord> MakeSampleCohort(const RecordDefaults& defaults);

}  // namespace velmora
