/*
 * Supports the FHR computation with per-row catalogue marks, a candidate list sorted by sum, and
 * single-semester point helpers. FHRRowMarks condenses six catalogue attributes into a bit set per
 * row in one catalogue pass, so has() needs no further search.
 */
#include "compute/FHRCandidates.h"

#include <utility>

#include "compute/Points.h"
#include "data/Catalogue.h"

namespace velmora {

namespace {

// One bit for each attribute has() can answer; kMarkPartner stands for four catalogue flags
// combined.
constexpr unsigned kMarkFach1 = 1u << 0;
constexpr unsigned kMarkFach2 = 1u << 1;
constexpr unsigned kMarkLanguage = 1u << 2;
constexpr unsigned kMarkScience = 1u << 3;
constexpr unsigned kMarkSocial = 1u << 4;
constexpr unsigned kMarkPartner = 1u << 5;

unsigned markBit(int attribute)
{
    switch (attribute) {
    case kAttrFach1:
        return kMarkFach1;
    case kAttrFach2:
        return kMarkFach2;
    case kAttrFremdsprache:
        return kMarkLanguage;
    case kAttrNaturwissenschaft:
        return kMarkScience;
    case kAttrFHRGesellschaftsfach:
        return kMarkSocial;
    case kAttrCoreOrScienceOrLanguage:
        return kMarkPartner;
    default:
        // Any other attribute maps to no bit, so has() answers false for it.
        return 0;
    }
}

unsigned marksOf(const SubjectDefinition& subject)
{
    unsigned marks = 0;
    marks |= subject.istFach1 == 1 ? kMarkFach1 : 0;
    marks |= subject.istFach2 == 1 ? kMarkFach2 : 0;
    marks |= subject.istFremdsprache == 1 ? kMarkLanguage : 0;
    marks |= subject.istNaturwissenschaft == 1 ? kMarkScience : 0;
    marks |= subject.istFHRGesellschaftsfach == 1 ? kMarkSocial : 0;
    // The same four flags make a partner subject in the doubled-subject choice: Pflichtfach1,
    // Pflichtfach2, natural science or foreign language.
    const bool partner = subject.Pflichtfach1 == 1 || subject.Pflichtfach2 == 1 ||
                         subject.istNaturwissenschaft == 1 || subject.istFremdsprache == 1;
    marks |= partner ? kMarkPartner : 0;
    return marks;
}

}  // namespace

// One pass over the catalogue per row answers all six marks as FindSubject would: some entry
// of that name carries the mark, unless entry 0 (whose index means "not found") comes first.
FHRRowMarks::FHRRowMarks(const StudentRecord& record, const SubjectCatalogue& catalogue)
{
    for (int row = 1; row <= kSubjectRows; ++row) {
        const std::string_view name = record.row(row).Fachname.view();
        unsigned found = 0;
        unsigned blocked = 0;
        for (int index = 0; index < kCatalogueEntries; ++index) {
            if (catalogue[index].Fachname.view() != name)
                continue;
            (index == 0 ? blocked : found) |= marksOf(catalogue[index]);
        }
        marks_[row - 1] = found & ~blocked;
    }
}

bool FHRRowMarks::has(int row, int attribute) const
{
    return (marks_[row - 1] & markBit(attribute)) != 0;
}

void FHRCandidateList::sortBySum()
{
    // Bubble sort, highest sum first. Only a strictly smaller sum moves down, so equal sums keep
    // their order; passes repeat until one makes no swap.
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

int FHRCandidateList::countWithPoints() const
{
    int k = 0;
    for (const FHRCandidate& entry : *this)
        k += entry.sum > 0 ? 1 : 0;
    return k;
}

void FHRCandidateList::clearChosen()
{
    for (int i = 0; i < count_; ++i)
        entries_[i].chosen = false;
}

int FHRPoints(const SubjectSlot& slot, int semester)
{
    // semester is 1-based. Points come through SummandPoints rather than ValidPoints, which the
    // crediting routines use.
    return SummandPoints(slot.Semesterdaten[semester - 1].Bewertung.view());
}

int FHRCreditedPoints(const SubjectSlot& slot, int semester)
{
    // A semester without Anrechnung = 1 adds 0 points.
    return slot.Semesterdaten[semester - 1].Anrechnung == 1 ? FHRPoints(slot, semester) : 0;
}

bool HoldsFHRSubject(const SubjectSlot& slot)
{
    // A row holds a subject unless its name equals kEmptyRow exactly.
    return slot.Fachname.view() != kEmptyRow;
}

}  // namespace velmora
