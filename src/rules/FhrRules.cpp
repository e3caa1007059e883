#include "rules/FhrRules.h"

#include <algorithm>

#include "compute/FhrCandidates.h"
#include "data/LanguageList.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

using R = FindingReason;

// Results with points, results with 5 points or more, and their sum.
struct ResultTally {
    int count = 0;
    int good = 0;
    int sum = 0;

    void add(int points)
    {
        good += points >= 5 ? 1 : 0;
        count += points > 0 ? 1 : 0;
        sum += points;
    }
    void add(const FhrCandidate& entry)
    {
        add(entry.first);
        add(entry.second);
    }
};

// What the pass over the subject rows collects.
struct RowPass {
    FhrCandidateList mainList;    // rows with Hauptfach = 1
    FhrCandidateList singleList;  // the other rows
    int coreCount = 0;            // credited results of doubled subjects with the partner mark
    ResultTally doubled;          // the doubled subjects' results as entered
    ResultTally single;           // credited results of main subjects not doubled
    int deutsch = 0;
    int mathematik = 0;
    int language = 0;  // most results in one foreign language
    int science = 0;   // ... in one natural science
    int social = 0;    // ... in one social science of the FHR
    bool lateUsed = false;
    bool lateComplete = false;
    bool earlyBoth = false;
};

int doubledRows(const StudentRecord& record)
{
    return static_cast<int>(std::count_if(std::begin(record.FaecherQualifikation),
                                          std::end(record.FaecherQualifikation),
                                          [](const SubjectSlot& slot) { return slot.doppeltWerten == 1; }));
}

class FhrTestRun {
public:
    FhrTestRun(StudentRecord& record, int n, const TestContext& context, TestResultTable& table)
        : record_(record), n_(n), context_(context), definitions_(context.definitions), table_(table),
          marks_(record, context.subjects)
    {
    }

    FHRResult run(bool searchPair, bool mayAsk, FhrSearchQuestion* question)
    {
        RunBlindTest(table_, context_.random);
        SetLanguageDataOutcome(table_,
                               BuildLanguageList(languages_, record_, context_.catalogue, definitions_),
                               record_, context_);
        bool search = searchPair;
        if (!search && mayAsk && question != nullptr && doubledRows(record_) != 2)
            search = question->searchPair(record_);

        passOverRows(search);
        pass_.mainList.sortBySum();
        pass_.singleList.sortBySum();
        for (const FhrCandidate& entry : pass_.singleList)
            listTotals_.add(entry);

        for (int number = 70; number <= 76; ++number)
            table_.set(number, TestOutcome::Error);
        const FHRResult result = search ? searchBestPair() : checkMarkedPair();
        testCompulsoryAreas();
        return result;
    }

private:
    bool has(int row, int attribute) const { return marks_.has(row, attribute); }

    void passOverRows(bool search)
    {
        for (int row = 1; row <= kSubjectRows; ++row) {
            SubjectSlot& slot = record_.row(row);
            if (search)
                slot.doppeltWerten = 0;
            if (slot.Fachname.view() == kEmptyRow)
                continue;
            const int first = FhrCreditedPoints(slot, n_);
            const int second = FhrCreditedPoints(slot, n_ + 1);
            const int results = (first > 0 ? 1 : 0) + (second > 0 ? 1 : 0);
            if (slot.Hauptfach == 1) {
                passMainRow(row, slot, first, second);
            } else {
                pass_.singleList.add(row, first, second);
            }
            if (has(row, kAttrFHRGesellschaftsfach))
                pass_.social = std::max(pass_.social, results);
        }
    }

    // A main subject: its results go to the doubled or the single sum and count for the
    // compulsory areas.
    void passMainRow(int row, const SubjectSlot& slot, int first, int second)
    {
        const int results = (first > 0 ? 1 : 0) + (second > 0 ? 1 : 0);
        pass_.mainList.add(row, first, second);
        if (slot.doppeltWerten == 1) {
            if (has(row, kAttrCoreOrScienceOrLanguage))
                pass_.coreCount += results;
            // The doubled results count as entered, credited or not.
            pass_.doubled.add(FhrPoints(slot, n_));
            pass_.doubled.add(FhrPoints(slot, n_ + 1));
        } else {
            pass_.single.add(first);
            pass_.single.add(second);
        }
        if (has(row, kAttrFach1))
            pass_.deutsch += results;
        if (has(row, kAttrFach2))
            pass_.mathematik += results;
        if (has(row, kAttrFremdsprache))
            noteLanguage(slot, results, first > 0 && second > 0);
        if (has(row, kAttrNaturwissenschaft))
            pass_.science = std::max(pass_.science, results);
    }

    // A late-beginning language may only be credited in semesters 3 and 4, and then in both.
    void noteLanguage(const SubjectSlot& slot, int results, bool both)
    {
        pass_.language = std::max(pass_.language, results);
        for (const LanguageItem& item : languages_.items) {
            if (!(item.name == slot.Fachname.view()))
                continue;
            if (item.late == 1) {
                if (results > 0) {
                    pass_.lateUsed = true;
                    if (n_ == 3 && results == 2)
                        pass_.lateComplete = true;
                }
            } else if (both) {
                pass_.earlyBoth = true;
            }
        }
    }

    static TestOutcome passedIf(bool condition)
    {
        return condition ? TestOutcome::Passed : TestOutcome::Error;
    }

    // Tests 70-76; true when all seven pass.
    bool setPairOutcomes(int doubledCount, int doubledValue, int doubledGood, const ResultTally& singles,
                         int core)
    {
        const AbiturDefinitions& d = definitions_;
        const struct {
            bool passed;
            FindingReason reason;
            int value;
            int limit;
        } checks[7] = {
            {doubledCount == d.FHRAnzahlDoppelErgebnisse, R::FhrDoubledCount, doubledCount,
             d.FHRAnzahlDoppelErgebnisse},
            {doubledValue >= d.FHRMindestwertPaar, R::FhrDoubledValue, doubledValue, d.FHRMindestwertPaar},
            {doubledGood >= d.FHRDoppelErgebnisseAb5, R::FhrDoubledGood, doubledGood,
             d.FHRDoppelErgebnisseAb5},
            {singles.count == d.FHRAnzahlEinzelErgebnisse, R::FhrSingleCount, singles.count,
             d.FHRAnzahlEinzelErgebnisse},
            {singles.sum >= d.FHRMindestsummeEinzel, R::FhrSingleSum, singles.sum, d.FHRMindestsummeEinzel},
            {singles.good >= d.FHREinzelErgebnisseAb5, R::FhrSingleGood, singles.good,
             d.FHREinzelErgebnisseAb5},
            {core > 0, R::FhrNoCoreDoubled, core, 1},
        };
        bool all = true;
        for (int i = 0; i < 7; ++i) {
            table_.set(70 + i, passedIf(checks[i].passed));
            table_.dropFindings(70 + i);
            if (!checks[i].passed)
                table_.note({70 + i, checks[i].reason, {}, {checks[i].value, checks[i].limit}, {}});
            all = all && checks[i].passed;
        }
        return all;
    }

    FHRResult checkMarkedPair()
    {
        ResultTally singles = pass_.single;
        singles.count += listTotals_.count;
        singles.good += listTotals_.good;
        singles.sum += listTotals_.sum;
        const int value = 2 * pass_.doubled.sum;
        setPairOutcomes(pass_.doubled.count, value, pass_.doubled.good, singles, pass_.coreCount);

        FHRResult result;
        result.doppelt = value;
        result.einfach = singles.sum;
        result.gesamt = result.einfach + result.doppelt;
        return result;
    }

    // Every pair of the sorted main-subject list with points; a passing pair must be strictly
    // better than the best so far, so the first examined wins among equal values.
    FHRResult searchBestPair()
    {
        FhrCandidateList& mains = pass_.mainList;
        int bestValue = 0;
        int bestRows[2] = {0, 0};
        FHRResult best;
        ForEachFhrPair(mains.countWithPoints(), [&](int e, int t) {
            mains.clearChosen();
            FhrCandidate& first = mains.at(e);
            FhrCandidate& second = mains.at(t);
            ResultTally doubled;
            doubled.add(first);
            doubled.add(second);
            const int value = 2 * doubled.sum;
            first.chosen = true;
            second.chosen = true;

            ResultTally singles = listTotals_;
            for (const FhrCandidate& entry : mains) {
                if (!entry.chosen)
                    singles.add(entry);
            }
            const int core = (has(first.row, kAttrCoreOrScienceOrLanguage) ? 1 : 0) +
                             (has(second.row, kAttrCoreOrScienceOrLanguage) ? 1 : 0);
            if (setPairOutcomes(doubled.count, value, doubled.good, singles, core) && value > bestValue) {
                bestValue = value;
                bestRows[0] = first.row;
                bestRows[1] = second.row;
                best.doppelt = value;
                best.einfach = singles.sum;
                best.gesamt = best.einfach + best.doppelt;
            }
        });
        if (bestValue == 0) {
            // No pair passes: the outcomes are those of the last pair examined, the reason is
            // that none passed.
            for (int number = 70; number <= 76; ++number) {
                table_.dropFindings(number);
                table_.note({number, R::FhrNoPassingPair, {}, {}, {}});
            }
            return {};
        }
        for (int row : bestRows)
            record_.row(row).doppeltWerten = 1;
        // The outcomes judge the pair now marked, not the last one examined.
        for (int number = 70; number <= 76; ++number)
            table_.set(number, TestOutcome::Passed);
        return best;
    }

    // Tests 81-86: exactly the required results in each area (three Deutsch results fail as
    // well as one), and a late-beginning language only in semesters 3 and 4.
    void testCompulsoryAreas()
    {
        const struct {
            int number;
            int results;
            int required;
        } areas[] = {
            {81, pass_.deutsch, definitions_.FHRPflichtDeutsch},
            {82, pass_.language, definitions_.FHRPflichtFremdsprache},
            {83, pass_.social, definitions_.FHRPflichtGesellschaft},
            {84, pass_.mathematik, definitions_.FHRPflichtMathematik},
            {85, pass_.science, definitions_.FHRPflichtNaturwissenschaft},
        };
        for (const auto& area : areas) {
            table_.set(area.number, TestOutcome::Done);
            table_.set(area.number, passedIf(area.results == area.required));
            if (area.results != area.required)
                table_.note(
                    {area.number, R::FhrAreaResults, {}, {area.number, area.results, area.required}, {}});
        }
        table_.set(86, TestOutcome::Done);
        if (pass_.lateUsed && !pass_.earlyBoth) {
            table_.set(86, passedIf(pass_.lateComplete));
            table_.note({86, R::FhrLateLanguageSplit, {}, {}, {}});
        }
    }

    StudentRecord& record_;
    const int n_;
    const TestContext& context_;
    const AbiturDefinitions& definitions_;
    TestResultTable& table_;
    const FhrRowMarks marks_;  // the names do not change during a run
    LanguageList languages_;
    RowPass pass_;
    ResultTally listTotals_;  // both points of every single-subject entry
};

}  // namespace

FHRResult TestFHR(StudentRecord& record, int n, bool searchPair, bool mayAsk, const TestContext& context,
                  TestResultTable& table, FhrSearchQuestion* question)
{
    if (!IsFhrPair(n))
        return {};
    return FhrTestRun(record, n, context, table).run(searchPair, mayAsk, question);
}

}  // namespace velmora
