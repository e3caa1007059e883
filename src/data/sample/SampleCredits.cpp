/*
 * Sets the Anrechnung flags of a student's semester results: for the Abitur from semesters 1..4,
 * and for the Fachhochschulreife from a pair of semesters. The catalogue in the defaults decides
 * which attributes a row's subject has, and the definitions supply the minimums and limits.
 * CreditForAbitur clears the flags, credits whole rows, then runs the Crediting steps in a fixed
 * order. Each step counts what earlier steps credited, so reordering them changes the result.
 * CreditForFhr uses the same attribute test, and it also clears and rebuilds the doubling marks.
 */
#include "data/sample/SampleCredits.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "data/RecordRows.h"

namespace velmora::sample {

namespace {

// One semester result and where it sits, so a sorted list can be written back to its slot.
struct Result {
    int points;
    int row;
    int semester;
};

// creditToMinimum accepts results of 0 points, while every other step needs at least 1 point.
int pointsOf(const SubjectSlot& slot, int semester)
{
    return PointsValue(slot.Semesterdaten[semester - 1].Bewertung.view(), true);
}

// Semesters are 1-based, so semester n is entry n - 1.
SemesterEntry& entry(SubjectSlot& slot, int semester)
{
    return slot.Semesterdaten[semester - 1];
}

const SemesterEntry& entry(const SubjectSlot& slot, int semester)
{
    return slot.Semesterdaten[semester - 1];
}

bool hasSubject(const SubjectSlot& slot)
{
    return !IsEmptyName(slot.Fachname.view());
}

// The BLL subject counts as an examination row even without a written or oral examination.
bool isExamRow(const SubjectSlot& slot)
{
    return slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1 || slot.BLLFach == 1;
}

// Credited results that count: credited with at least one point.
int countedResults(const SubjectSlot& slot, int first, int last)
{
    int count = 0;
    for (int semester = first; semester <= last; ++semester) {
        if (slot.Semesterdaten[semester - 1].Anrechnung == 1 && pointsOf(slot, semester) >= 1)
            ++count;
    }
    return count;
}

// Highest points first; equal points keep row and semester order.
void sortBest(std::vector<Result>& results)
{
    // Stable sorting keeps results with equal points in the order they were collected: by row,
    // then by semester.
    std::stable_sort(results.begin(), results.end(),
                     [](const Result& a, const Result& b) { return a.points > b.points; });
}

// Holds references to the record and the defaults, so it must not outlive either of them.
class Crediting {
public:
    Crediting(StudentRecord& record, const RecordDefaults& defaults) : record_(record), defaults_(defaults) {}

    // Empty rows never have an attribute. Any other row is looked up in the catalogue by its
    // stored name.
    bool has(int row, int attribute) const
    {
        const SubjectSlot& slot = record_.row(row);
        return hasSubject(slot) && FindSubject(defaults_.catalogue, slot.Fachname.view(), attribute) != 0;
    }

    // Sets the flags of all four semesters and clears none, whatever the points.
    void creditAll(int row)
    {
        for (int semester = 1; semester <= 4; ++semester)
            entry(record_.row(row), semester).Anrechnung = 1;
    }

    // Art or music, religion or philosophy: the best semesters of the first such row up to
    // the minimum (also semesters with 00 points: the obligation stays the student's).
    void creditToMinimum(int attribute, int minimum)
    {
        // Only the first row with the attribute is handled, because the method returns after it.
        // Example: minimum 2 with one semester already credited at 10 points gives missing 1, so
        // only the best open semester is credited. A missing of 0 or less credits nothing.
        for (int row = 1; row <= kSubjectRows; ++row) {
            if (!has(row, attribute))
                continue;
            SubjectSlot& slot = record_.row(row);
            std::vector<Result> open;
            for (int semester = 1; semester <= 4; ++semester) {
                if (entry(slot, semester).Anrechnung != 1 && pointsOf(slot, semester) >= 0)
                    open.push_back({pointsOf(slot, semester), row, semester});
            }
            sortBest(open);
            const int missing = minimum - countedResults(slot, 1, 4);
            for (int i = 0; i < missing && i < static_cast<int>(open.size()); ++i)
                entry(slot, open[i].semester).Anrechnung = 1;
            return;
        }
    }

    // One natural science or one foreign language with all four semesters: nothing to do when
    // one is credited already, else the strongest row graded in all four semesters.
    void creditOneRowFully(int attribute, int minimum)
    {
        // Returns at the first row that already meets the minimum, even if later rows are not
        // checked. Otherwise the row with the highest four-semester sum is chosen, and the strict
        // comparison keeps the earlier row on a tie. A row qualifies only with at least 1 point in
        // every semester; if none qualifies, nothing is credited.
        int best = 0;
        int bestSum = 0;
        for (int row = 1; row <= kSubjectRows; ++row) {
            if (!has(row, attribute))
                continue;
            const SubjectSlot& slot = record_.row(row);
            if (countedResults(slot, 1, 4) >= minimum)
                return;
            int sum = 0;
            bool complete = true;
            for (int semester = 1; semester <= 4; ++semester) {
                complete = complete && pointsOf(slot, semester) >= 1;
                sum += std::max(pointsOf(slot, semester), 0);
            }
            if (complete && sum > bestSum) {
                best = row;
                bestSum = sum;
            }
        }
        if (best != 0)
            creditAll(best);
    }

    // A late-beginning language among the first two of the language table must be credited in
    // the semesters whose rule is 2.
    void creditLateLanguage()
    {
        // One rule per semester; only semesters whose rule is 2 are credited here.
        const AbiturDefinitions& d = defaults_.definitions;
        const Word rules[4] = {d.SpaetbeginnSemester1, d.SpaetbeginnSemester2, d.SpaetbeginnSemester3,
                               d.SpaetbeginnSemester4};
        int listed = 0;
        for (const ForeignLanguageRow& language : record_.Fremdsprachen) {
            if (IsEmptyName(language.Fremdsprache.view()))
                continue;
            // Only the first two non-empty entries of the language table are checked; the third
            // one ends the method.
            if (++listed > 2)
                return;
            // A language is late-beginning when it is marked so, or when it starts at or after the
            // definitions' year group.
            const bool late = language.spaetbeginnend == 1 ||
                              YearGroupValue(language.vonJahrgang.view()) >= d.SpaetbeginnAbJahrgang;
            for (int row = 1; late && row <= kSubjectRows; ++row) {
                SubjectSlot& slot = record_.row(row);
                // Both names are compared in the record's stored encoding.
                if (!(slot.Fachname == language.Fremdsprache.view()))
                    continue;
                for (int semester = 1; semester <= 4; ++semester) {
                    if (rules[semester - 1] == 2 && pointsOf(slot, semester) >= 1)
                        entry(slot, semester).Anrechnung = 1;
                }
            }
        }
    }

    // The best remaining results of the subjects that are neither examined nor doubled, until
    // Block I holds its number of results; sport within its limits.
    void fillBlockI()
    {
        const AbiturDefinitions& d = defaults_.definitions;
        BlockIState state = surveyBlockI();
        sortBest(state.open);
        for (const Result& result : state.open) {
            if (state.results >= d.BlockIAnzahl)
                break;
            SemesterEntry& e = entry(record_.row(result.row), result.semester);
            if (isPlainSport(result.row)) {
                const bool marked = e.Zusatzinfo == 1;
                const bool allowed = state.sport < d.SportOhneMarkierung ||
                                     (state.sport < d.SportMaximal && (state.sportMarked || marked));
                if (!allowed)
                    continue;
                ++state.sport;
                state.sportMarked = state.sportMarked || marked;
            }
            e.Anrechnung = 1;
            ++state.results;
        }
    }

    bool isPlainSport(int row) const { return has(row, kAttrSport) && record_.row(row).Hauptfach != 1; }

private:
    // Block I as credited so far: its results, the credited sport results, and the results
    // still open for it.
    struct BlockIState {
        int results = 0;
        int sport = 0;
        bool sportMarked = false;
        std::vector<Result> open;
    };

    // Doubled rows are left out entirely. Examination rows add only their credited semesters 1..3
    // and offer nothing open. Other rows add semesters 1..4 and offer their uncredited results.
    BlockIState surveyBlockI() const
    {
        BlockIState state;
        for (int row = 1; row <= kSubjectRows; ++row) {
            const SubjectSlot& slot = record_.row(row);
            if (!hasSubject(slot) || slot.doppeltWerten == 1)
                continue;
            state.results += countedResults(slot, 1, isExamRow(slot) ? 3 : 4);
            if (!isExamRow(slot))
                surveySemesters(row, state);
        }
        return state;
    }

    // Counts sport results already credited with at least 1 point, and notes any mark among them,
    // so fillBlockI starts from the true sport count.
    void surveySemesters(int row, BlockIState& state) const
    {
        const SubjectSlot& slot = record_.row(row);
        for (int semester = 1; semester <= 4; ++semester) {
            const SemesterEntry& e = entry(slot, semester);
            const bool rated = pointsOf(slot, semester) >= 1;
            if (e.Anrechnung == 1 && rated && isPlainSport(row)) {
                ++state.sport;
                state.sportMarked = state.sportMarked || e.Zusatzinfo == 1;
            }
            if (e.Anrechnung != 1 && rated)
                state.open.push_back({pointsOf(slot, semester), row, semester});
        }
    }

public:
private:
    StudentRecord& record_;
    const RecordDefaults& defaults_;
};

}  // namespace

// Only semesters 1..4 of every slot are cleared. Entries 5 and 6 keep their flags.
void CreditForAbitur(StudentRecord& record, const RecordDefaults& defaults)
{
    const AbiturDefinitions& d = defaults.definitions;
    Crediting crediting(record, defaults);
    for (SubjectSlot& slot : record.FaecherQualifikation) {
        for (int semester = 1; semester <= 4; ++semester)
            entry(slot, semester).Anrechnung = 0;
    }
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        // A row is core when it has any of the three compulsory-subject attributes.
        const bool core = crediting.has(row, kAttrPflichtfach1) || crediting.has(row, kAttrPflichtfach2) ||
                          crediting.has(row, kAttrPflichtfach3);
        if (hasSubject(slot) && (slot.doppeltWerten == 1 || isExamRow(slot) || core))
            crediting.creditAll(row);
    }
    // This order matters: art or music and religion or philosophy first, then the one-row
    // minimums, then the late language. fillBlockI comes last because it fills up to the total
    // from whatever is left.
    crediting.creditToMinimum(kAttrKunstMusik, d.EinbringungKunstMusik);
    crediting.creditToMinimum(kAttrReligionPhilosophie, d.EinbringungReligionPhilosophie);
    crediting.creditOneRowFully(kAttrNaturwissenschaft, d.EinbringungNaturwissenschaft);
    crediting.creditOneRowFully(kAttrFremdsprache, d.EinbringungFremdsprache);
    crediting.creditLateLanguage();
    crediting.fillBlockI();
}

namespace {

// The best uncredited pair of single results of a compulsory area, credited unless the area
// already has two credited results; the number of results credited.
int creditAreaForFhr(StudentRecord& record, const Crediting& crediting, int attribute, int n)
{
    // The area is covered when a row with the attribute already has both semesters credited with
    // at least 1 point, such as a doubled main row or a row credited for an earlier area.
    // Candidates exclude doubled rows and need at least 1 point in both semesters. The strict
    // comparison keeps the earlier row on a tie. The 0 or 2 returned is added to the singles
    // count.
    int best = 0;
    int bestSum = 0;
    bool covered = false;
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (!crediting.has(row, attribute))
            continue;
        const SubjectSlot& slot = record.row(row);
        covered = covered || countedResults(slot, n, n + 1) == 2;
        const int sum = pointsOf(slot, n) + pointsOf(slot, n + 1);
        if (slot.doppeltWerten != 1 && pointsOf(slot, n) >= 1 && pointsOf(slot, n + 1) >= 1 &&
            sum > bestSum) {
            best = row;
            bestSum = sum;
        }
    }
    if (covered || best == 0)
        return 0;
    for (int semester : {n, n + 1})
        entry(record.row(best), semester).Anrechnung = 1;
    return 2;
}

// The best remaining single results of the pair until the FHR holds its number of them.
void fillFhrSingles(StudentRecord& record, int n, int singles, const RecordDefaults& defaults)
{
    // Collects the uncredited results of semesters n and n+1 with at least 1 point from rows that
    // are not doubled. If singles already reaches FHRAnzahlEinzelErgebnisse, nothing is credited.
    std::vector<Result> open;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        if (!hasSubject(slot) || slot.doppeltWerten == 1)
            continue;
        for (int semester : {n, n + 1}) {
            if (entry(slot, semester).Anrechnung != 1 && pointsOf(slot, semester) >= 1)
                open.push_back({pointsOf(slot, semester), row, semester});
        }
    }
    sortBest(open);
    for (const Result& result : open) {
        if (singles >= defaults.definitions.FHRAnzahlEinzelErgebnisse)
            break;
        entry(record.row(result.row), result.semester).Anrechnung = 1;
        ++singles;
    }
}

}  // namespace

// Only the flags of semesters n and n+1 are cleared; other semesters keep theirs, but every
// doubling mark is reset. The two main rows are then doubled and credited whatever their points.
// Example: if none of the five areas is covered and each has a candidate, singles is 10 before
// fillFhrSingles runs.
void CreditForFhr(StudentRecord& record, int n, int firstMain, int secondMain, const RecordDefaults& defaults)
{
    Crediting crediting(record, defaults);
    const int pair[2] = {n, n + 1};
    for (SubjectSlot& slot : record.FaecherQualifikation) {
        slot.doppeltWerten = 0;
        for (int semester : pair)
            entry(slot, semester).Anrechnung = 0;
    }
    for (int row : {firstMain, secondMain}) {
        record.row(row).doppeltWerten = 1;
        for (int semester : pair)
            entry(record.row(row), semester).Anrechnung = 1;
    }

    int singles = 0;
    for (int attribute :
         {kAttrFach1, kAttrFach2, kAttrFremdsprache, kAttrFHRGesellschaftsfach, kAttrNaturwissenschaft})
        singles += creditAreaForFhr(record, crediting, attribute, n);
    fillFhrSingles(record, n, singles, defaults);
}

}  // namespace velmora::sample
