/*
 * Ranks a row's four semesters by points and credits the best of them. RankSemesters feeds both
 * BestUncreditedPoints, which sums the top places, and CreditBestSemesters, which sets Anrechnung
 * on them. Already credited semesters become empty places that sort like 0 points.
 */
#include "compute/CreditBestSemesters.h"

#include <algorithm>

namespace velmora {

std::array<SemesterPlace, 4> RankSemesters(const SubjectSlot& slot, bool all)
{
    std::array<SemesterPlace, 4> places;
    for (int s = 1; s <= kCreditedSemesters; ++s) {
        const SemesterEntry& entry = SemesterOf(slot, s);
        // A skipped semester keeps its default place {0, 0}.
        if (all || entry.Anrechnung != 1)
            places[s - 1] = {s, SummandPoints(entry.Bewertung.view())};
    }
    // Example: 8, 12, open and 12 points rank as semesters 2, 4, 1, 3.
    std::stable_sort(places.begin(), places.end(),
                     [](const SemesterPlace& a, const SemesterPlace& b) { return a.points > b.points; });
    return places;
}

int BestUncreditedPoints(const SubjectSlot& slot, int n)
{
    const std::array<SemesterPlace, 4> places = RankSemesters(slot, false);
    int sum = 0;
    for (int i = 0; i < std::clamp(n, 0, 4); ++i)
        sum += places[i].points;
    return sum;
}

void CreditBestSemesters(SubjectSlot& slot, int n, bool all)
{
    // n = 4 ignores the ranking and `all` and never clears existing credits.
    if (n == 4) {
        for (int s = 1; s <= kCreditedSemesters; ++s) {
            if (ValidPoints(SemesterOf(slot, s).Bewertung.view()) >= 1)
                SemesterOf(slot, s).Anrechnung = 1;
        }
        return;
    }
    if (n < 1 || n > 3)
        return;
    const std::array<SemesterPlace, 4> places = RankSemesters(slot, all);
    // Clearing happens after ranking, which with `all` already included the credited semesters.
    if (all)
        SetSemesterCredits(slot, 0);
    for (int i = 0; i < n; ++i) {
        if (places[i].semester != 0)
            SemesterOf(slot, places[i].semester).Anrechnung = 1;
    }
}

}  // namespace velmora
