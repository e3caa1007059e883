#pragma once

// The candidate lists the FHR test and the FHR computation share: one entry per subject row
// with the points of the two semesters of the pair, their sum and a chosen mark. Fixed size,
// no allocation; positions are numbered 1..count as the pair searches count them.

#include <array>

#include "data/Catalogue.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

struct FhrCandidate {
    int row = 0;     // subject row 1..17
    int first = 0;   // points of semester n
    int second = 0;  // points of semester n + 1
    int sum = 0;
    bool chosen = false;
};

class FhrCandidateList {
public:
    void clear() { count_ = 0; }
    void add(int row, int first, int second)
    {
        entries_[count_++] = {row, first, second, first + second, false};
    }

    int count() const { return count_; }
    // Entry at position 1..count.
    FhrCandidate& at(int position) { return entries_[position - 1]; }
    const FhrCandidate& at(int position) const { return entries_[position - 1]; }
    const FhrCandidate* begin() const { return entries_.data(); }
    const FhrCandidate* end() const { return entries_.data() + count_; }

    // Highest sum first by bubble passes: equal sums keep their order (the row order when
    // the entries were added row by row).
    void sortBySum();
    // The number of entries whose sum is above 0.
    int countWithPoints() const;
    void clearChosen();

private:
    std::array<FhrCandidate, kSubjectRows> entries_{};
    int count_ = 0;
};

// Visits the pairs of positions (j, a) of a sorted list of k entries in the order both pair
// searches use: j from k - 1 down to 1 and, for each j, a from k down to 2, a != j. Most pairs
// are seen twice; the last pair visited is (1, 2), the two highest sums.
template <typename Visit> void ForEachFhrPair(int k, Visit&& visit)
{
    for (int j = k - 1; j >= 1; --j) {
        for (int a = k; a >= 2; --a) {
            if (a != j)
                visit(j, a);
        }
    }
}

// The catalogue marks the FHR asks about (istFach1, istFach2, istFremdsprache,
// istNaturwissenschaft, istFHRGesellschaftsfach and the partner mark, attribute 21), looked
// up once per row.
using FhrRowMarks = RowAttributes;

// Points of semester `semester` (1..4) of a row: the stored points, missing or invalid = 0.
int FhrPoints(const SubjectSlot& slot, int semester);
// The same when the semester is credited (Anrechnung = 1), else 0.
int FhrCreditedPoints(const SubjectSlot& slot, int semester);
// A row that holds a subject: its name is not "   - - -".
bool HoldsFhrSubject(const SubjectSlot& slot);

}  // namespace velmora
