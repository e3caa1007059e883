/*
 * The same candidate list and semester point helpers under the Fhr spelling: the list is
 * bubble-sorted by sum, highest first, and points are read through SummandPoints.
 */
#include "compute/FhrCandidates.h"

#include <utility>

#include "compute/Points.h"
#include "data/Catalogue.h"

namespace velmora {

// Only a strictly smaller sum moves down, so equal sums keep their order; passes repeat until none
// swaps.
void FhrCandidateList::sortBySum()
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < count_; ++i) {
            if (entries_[i].sum < entries_[i + 1].sum) {
                std::swap(entries_[i], entries_[i + 1]);
                swapped = true;
            }
        }
    }
}

int FhrCandidateList::countWithPoints() const
{
    int k = 0;
    // Candidates with a sum of 0 or less are not counted.
    for (const FhrCandidate& entry : *this)
        k += entry.sum > 0 ? 1 : 0;
    return k;
}

void FhrCandidateList::clearChosen()
{
    for (int i = 0; i < count_; ++i)
        entries_[i].chosen = false;
}

int FhrPoints(const SubjectSlot& slot, int semester)
{
    return SummandPoints(slot.Semesterdaten[semester - 1].Bewertung.view());
}

int FhrCreditedPoints(const SubjectSlot& slot, int semester)
{
    // Uncredited semesters give 0 points.
    return slot.Semesterdaten[semester - 1].Anrechnung == 1 ? FhrPoints(slot, semester) : 0;
}

bool HoldsFhrSubject(const SubjectSlot& slot)
{
    // Only an exact kEmptyRow name counts as empty.
    return slot.Fachname.view() != kEmptyRow;
}

}  // namespace velmora
