#pragma once

// Crediting the best semesters of one row, the step the minimum obligations are met with.

#include <array>

#include "compute/CreditContext.h"

namespace velmora {

// One place of the ranking: a semester 1..4 with its points, or an empty place (semester 0,
// 0 points) standing for a semester that is already credited.
struct SemesterPlace {
    int semester = 0;
    int points = 0;
};

// Semesters 1..4 ranked by points, highest first, equal points in semester order. Credited
// semesters are empty places unless `all` is set; open points count 0.
std::array<SemesterPlace, 4> RankSemesters(const SubjectSlot& slot, bool all);

// The points of the first `n` places of the ranking without `all` (n is cut to 0..4): what
// crediting the row's n best uncredited semesters adds.
int BestUncreditedPoints(const SubjectSlot& slot, int n);

// n = 4: every semester with at least 1 point is credited. n = 1..3: the first n places of the
// ranking are credited; an empty place is used up without effect; with `all` the row's
// credits are cleared first. Any other n changes nothing.
void CreditBestSemesters(SubjectSlot& slot, int n, bool all);

}  // namespace velmora
