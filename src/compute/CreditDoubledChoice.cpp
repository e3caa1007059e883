/*
 * Picks the two main subjects counted double in Block II. DoubledCandidates collects eligible rows
 * with their four-semester sums, highest first. ChooseDoubledPair searches pairs against
 * BlockIIMinimum and the partner rule. ChooseDoubledMainSubjects clears the credits, then credits
 * and marks the chosen pair and unmarks every other row.
 */
#include "compute/CreditDoubledChoice.h"

#include <algorithm>

#include "data/RecordRows.h"

namespace velmora {

std::vector<DoubledCandidate> DoubledCandidates(const StudentRecord& record, const CreditContext& context)
{
    LanguageList list;
    BuildLanguageList(list, record, context.catalogue, context.definitions);
    std::vector<DoubledCandidate> candidates;
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        if (slot.Hauptfach != 1 || slot.Pruefung_schr != 1 || IsLateLanguageRow(slot, list) ||
            !AllSemestersReach(slot, 2))
            continue;
        int sum = 0;
        for (int s = 1; s <= kCreditedSemesters; ++s)
            sum += ValidPoints(SemesterOf(slot, s).Bewertung.view());
        candidates.push_back({n, sum, RowHas(context, slot, kAttrCoreOrScienceOrLanguage)});
    }
    // stable_sort keeps equal sums in row order, so the fallback pair and the tie rule of
    // ChooseDoubledPair follow row order among equal sums.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const DoubledCandidate& a, const DoubledCandidate& b) { return a.sum > b.sum; });
    return candidates;
}

std::pair<int, int> ChooseDoubledPair(const std::vector<DoubledCandidate>& candidates,
                                      const AbiturDefinitions& definitions)
{
    const int k = static_cast<int>(candidates.size());
    const auto entry = [&](int position) -> const DoubledCandidate& { return candidates[position - 1]; };
    std::pair<int, int> choice{0, 1};
    bool chosen = false;
    int best = 0;
    // With k = 3 the pairs are tried as (2,3), (1,3), (1,2). With sums 40, 35, 30 the values are
    // 130, 140, 150, so (1,2) wins if one of the two is a partner. If only candidate 3 is a
    // partner, (1,3) wins with 140.
    for (int j = k - 1; j >= 1; --j) {
        for (int a = k; a >= 2; --a) {
            if (a == j)
                continue;
            // Each sum covers four semesters and is counted twice, so sums 40 and 35 give 150.
            const int value = 2 * (entry(j).sum + entry(a).sum);
            const bool qualifies =
                value >= definitions.BlockIIMinimum && (entry(j).partner || entry(a).partner);
            if (qualifies && (!chosen || value >= best)) {
                choice = {j - 1, a - 1};
                best = value;
                chosen = true;
            }
        }
    }
    return choice;  // without a qualifying pair: positions 1 and 2, the two highest sums
}

void ChooseDoubledMainSubjects(StudentRecord& record, const CreditContext& context)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        // Rows without a subject keep their credits. Every other row loses semesters 1..4,
        // including the rows that get credited again below.
        if (!IsEmptyName(record.row(n).Fachname.view()))
            SetSemesterCredits(record.row(n), 0);
    }
    const std::vector<DoubledCandidate> candidates = DoubledCandidates(record, context);
    // ChooseDoubledPair indexes two entries, so a single candidate must not reach it.
    if (candidates.size() < 2)
        return;
    const auto [first, second] = ChooseDoubledPair(candidates, context.definitions);
    // The pair comes back as positions in the sorted list and is mapped to row numbers here.
    const int rows[2] = {candidates[first].row, candidates[second].row};
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        if (n == rows[0] || n == rows[1]) {
            // The saved entries of demoted semesters are marked as well; no computation reads
            // them.
            for (SemesterEntry& entry : slot.Semesterdaten)
                entry.Anrechnung = 1;
            slot.doppeltWerten = 1;
        } else {
            // Exactly two rows are counted double: a mark left from an earlier choice goes.
            slot.doppeltWerten = 0;
        }
    }
}

}  // namespace velmora
