#pragma once

// Choosing the two main subjects counted double in Block II.

#include <utility>
#include <vector>

#include "compute/CreditContext.h"

namespace velmora {

// A main subject that may be counted double: written examination, not a late-beginning
// language, at least 2 points in each semester.
struct DoubledCandidate {
    int row = 0;
    int sum = 0;           // of semesters 1..4
    bool partner = false;  // Pflichtfach1, Pflichtfach2, natural science or foreign language
};

// The candidates by sum, highest first, equal sums in row order.
std::vector<DoubledCandidate> DoubledCandidates(const StudentRecord& record, const CreditContext& context);

// Positions (0-based) of the chosen pair in `candidates`, searched as the pairs (j, a) with
// j from k-1 down to 1 and a from k down to 2, a != j (1-based): a pair qualifies when
// 2 x (sum j + sum a) reaches BlockIIMinimum and one of them is a partner subject; a
// qualifying pair at least as good as the best so far is taken, so among equal values the
// pair seen last wins. Without any qualifying pair the two highest sums are taken. Needs at
// least two candidates.
std::pair<int, int> ChooseDoubledPair(const std::vector<DoubledCandidate>& candidates,
                                      const AbiturDefinitions& definitions);

// Clears the credits of semesters 1..4 of every row with a subject; then, with at least two
// candidates, the chosen pair gets all six entries credited and doppeltWerten = 1, and every
// other row loses its doppeltWerten mark. With fewer candidates the credits stay cleared and
// the doubling marks as they were.
void ChooseDoubledMainSubjects(StudentRecord& record, const CreditContext& context);

}  // namespace velmora
