#include "compute/FhrCompute.h"

#include "compute/FhrCandidates.h"
#include "data/Catalogue.h"
#include "data/LanguageList.h"

namespace velmora {

namespace {

// One FHRCompute run: the record, the pair and the running single count and sum.
class FhrCrediting {
public:
    FhrCrediting(StudentRecord& record, int n, const SubjectCatalogue& catalogue,
                 const AbiturDefinitions& definitions)
        : record_(record), n_(n), marks_(record, catalogue), definitions_(definitions)
    {
        BuildLanguageList(languages_, record, catalogue, definitions);
    }

    FHRResult run()
    {
        clearPairCredits();
        FHRResult result;
        result.doppelt = chooseDoubledPair();

        // Counted once, before any compulsory area is credited: only the doubled pair is.
        const int deutsch = creditedInArea(kAttrFach1);
        const int mathematik = creditedInArea(kAttrFach2);
        const int science = creditedInArea(kAttrNaturwissenschaft);
        const int social = creditedInArea(kAttrFHRGesellschaftsfach);
        const int language = creditedInArea(kAttrFremdsprache);

        if (deutsch < kRequired)
            creditEveryRowOf(kAttrFach1);
        if (mathematik < kRequired)
            creditEveryRowOf(kAttrFach2);
        if (science < kRequired)
            creditBestRowOf(kAttrNaturwissenschaft, false);
        if (social < kRequired)
            creditBestRowOf(kAttrFHRGesellschaftsfach, false);
        if (language < kRequired)
            creditBestRowOf(kAttrFremdsprache, true);
        fillSingleResults();

        result.einfach = sum_;
        result.gesamt = result.einfach + result.doppelt;
        return result;
    }

private:
    static constexpr int kRequired = 2;  // both semesters of the pair

    int pair(int k) const { return n_ + k; }  // k = 0, 1
    bool has(int row, int attribute) const { return marks_.has(row, attribute); }
    bool gradedInBoth(int row) const
    {
        const SubjectSlot& slot = record_.row(row);
        return FhrPoints(slot, pair(0)) >= 1 && FhrPoints(slot, pair(1)) >= 1;
    }
    // Late-beginning languages count only in the pair 3 + 4.
    bool excludedLateLanguage(int row) const
    {
        if (n_ == 3)
            return false;
        const std::string_view name = record_.row(row).Fachname.view();
        for (const LanguageItem& item : languages_.items) {
            if (item.late == 1 && item.name == name)
                return true;
        }
        return false;
    }

    void clearPairCredits()
    {
        for (SubjectSlot& slot : record_.FaecherQualifikation) {
            if (!HoldsFhrSubject(slot))
                continue;
            slot.Semesterdaten[pair(0) - 1].Anrechnung = 0;
            slot.Semesterdaten[pair(1) - 1].Anrechnung = 0;
        }
    }

    // The pair search of the Block II choice with the FHR minimum: a pair qualifies with a
    // value of at least FHRMindestwertPaar and a subject carrying the partner mark; the last
    // qualifying pair seen with a value >= the best wins; without one the two highest sums.
    // Returns the pair's value, 0 when fewer than two main subjects are graded in both.
    int chooseDoubledPair()
    {
        FhrCandidateList candidates;
        for (int row = 1; row <= kSubjectRows; ++row) {
            const SubjectSlot& slot = record_.row(row);
            if (HoldsFhrSubject(slot) && slot.Hauptfach == 1 && gradedInBoth(row) &&
                !excludedLateLanguage(row))
                candidates.add(row, FhrPoints(slot, pair(0)), FhrPoints(slot, pair(1)));
        }
        candidates.sortBySum();
        const int k = candidates.countWithPoints();
        if (k < 2)
            return 0;

        int chosenJ = 0;
        int chosenA = 0;
        int best = 0;
        ForEachFhrPair(k, [&](int j, int a) {
            const FhrCandidate& first = candidates.at(j);
            const FhrCandidate& second = candidates.at(a);
            const int value = 2 * (first.sum + second.sum);
            const bool partner =
                has(first.row, kAttrCoreOrScienceOrLanguage) || has(second.row, kAttrCoreOrScienceOrLanguage);
            if (value >= definitions_.FHRMindestwertPaar && partner && value >= best) {
                chosenJ = j;
                chosenA = a;
                best = value;
            }
            if (chosenJ == 0 && j == 1 && a == 2) {
                chosenJ = 1;
                chosenA = 2;
                best = value;
            }
        });
        for (int position : {chosenJ, chosenA}) {
            SubjectSlot& slot = record_.row(candidates.at(position).row);
            slot.Semesterdaten[pair(0) - 1].Anrechnung = 1;
            slot.Semesterdaten[pair(1) - 1].Anrechnung = 1;
            slot.doppeltWerten = 1;
        }
        return best;
    }

    int creditedInArea(int attribute) const
    {
        int count = 0;
        for (int row = 1; row <= kSubjectRows; ++row) {
            const SubjectSlot& slot = record_.row(row);
            if (!HoldsFhrSubject(slot) || !has(row, attribute))
                continue;
            for (int k = 0; k < 2; ++k)
                count += slot.Semesterdaten[pair(k) - 1].Anrechnung == 1 ? 1 : 0;
        }
        return count;
    }

    // Credits one semester as a single result. A semester credited already is not counted
    // twice (a catalogue may give one subject the marks of two areas).
    void creditSingle(int row, int semester)
    {
        SemesterEntry& entry = record_.row(row).Semesterdaten[semester - 1];
        if (entry.Anrechnung == 1)
            return;
        entry.Anrechnung = 1;
        ++count_;
        sum_ += FhrPoints(record_.row(row), semester);
    }
    void creditBoth(int row)
    {
        creditSingle(row, pair(0));
        creditSingle(row, pair(1));
    }

    // Deutsch and Mathematik: every row of the subject, whatever its points.
    void creditEveryRowOf(int attribute)
    {
        for (int row = 1; row <= kSubjectRows; ++row) {
            if (HoldsFhrSubject(record_.row(row)) && has(row, attribute))
                creditBoth(row);
        }
    }

    // Natural science, social science, foreign language: the row graded in both semesters
    // with the highest sum, the earlier row on equal sums.
    void creditBestRowOf(int attribute, bool withoutLateLanguages)
    {
        FhrCandidateList candidates;
        for (int row = 1; row <= kSubjectRows; ++row) {
            const SubjectSlot& slot = record_.row(row);
            if (!HoldsFhrSubject(slot) || !has(row, attribute) || !gradedInBoth(row))
                continue;
            if (withoutLateLanguages && excludedLateLanguage(row))
                continue;
            candidates.add(row, FhrPoints(slot, pair(0)), FhrPoints(slot, pair(1)));
        }
        candidates.sortBySum();
        if (candidates.count() > 0)
            creditBoth(candidates.at(1).row);
    }

    // Best points first; on equal points the lower row, then semester n before n + 1.
    void fillSingleResults()
    {
        const int wanted = definitions_.FHRAnzahlEinzelErgebnisse;
        for (int level = 15; level >= 1 && count_ < wanted; --level) {
            for (int row = 1; row <= kSubjectRows && count_ < wanted; ++row) {
                const SubjectSlot& slot = record_.row(row);
                if (!HoldsFhrSubject(slot))
                    continue;
                for (int k = 0; k < 2 && count_ < wanted; ++k) {
                    if (slot.Semesterdaten[pair(k) - 1].Anrechnung != 1 && FhrPoints(slot, pair(k)) == level)
                        creditSingle(row, pair(k));
                }
            }
        }
    }

    StudentRecord& record_;
    const int n_;
    const FhrRowMarks marks_;  // the names do not change during a run
    const AbiturDefinitions& definitions_;
    LanguageList languages_;
    int count_ = 0;  // single results credited so far
    int sum_ = 0;
};

}  // namespace

FHRResult FHRCompute(StudentRecord& record, int n, const SubjectCatalogue& catalogue,
                     const AbiturDefinitions& definitions)
{
    if (!IsFhrPair(n))
        return {};
    return FhrCrediting(record, n, catalogue, definitions).run();
}

FHRResult FHRFromCredits(const StudentRecord& record, int n)
{
    if (!IsFhrPair(n))
        return {};
    int single = 0;
    int doubled = 0;
    for (const SubjectSlot& slot : record.FaecherQualifikation) {
        if (!HoldsFhrSubject(slot))
            continue;
        const bool doubledRow = slot.Hauptfach == 1 && slot.doppeltWerten == 1;
        for (int semester : {n, n + 1}) {
            const int points = FhrCreditedPoints(slot, semester);
            if (points >= 1)
                (doubledRow ? doubled : single) += points;
        }
    }
    FHRResult result;
    result.einfach = single;
    result.doppelt = 2 * doubled;
    result.gesamt = result.einfach + result.doppelt;
    return result;
}

FHRResult FhrProjectFromSemester1(StudentRecord& copy, const SubjectCatalogue& catalogue,
                                  const AbiturDefinitions& definitions)
{
    for (SubjectSlot& slot : copy.FaecherQualifikation) {
        for (SemesterEntry& entry : slot.Semesterdaten)
            entry.Anrechnung = 0;
        slot.Semesterdaten[1].Bewertung = slot.Semesterdaten[0].Bewertung;
    }
    return FHRCompute(copy, 1, catalogue, definitions);
}

}  // namespace velmora
