#pragma once

// A cohort of any size for trying out how the program copes with many students: the active
// students of the sample cohort repeated until the count is reached, every graded semester moved
// by -3..+3 points (kept within 0..15) by a fixed pseudo-random sequence, the internal numbers
// counted from 1. The same count gives the same bytes on every call and platform.

#include <vector>

#include "data/NewRecord.h"
#include "data/StudentRecord.h"

namespace velmora {

inline constexpr int kLargeCohortMaximum = 65535;  // what a database file can hold

// `count` records, 1..kLargeCohortMaximum.
std::vector<StudentRecord> MakeLargeCohort(const RecordDefaults& defaults, int count);

}  // namespace velmora
