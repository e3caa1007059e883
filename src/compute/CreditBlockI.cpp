#include "compute/CreditBlockI.h"

#include <array>

#include "data/RecordRows.h"

namespace velmora {

namespace {

// A row without a subject never enters Block I, so its points are neither counted nor
// credited (a maximum projection gives such rows 15 points).
bool isPlainRow(const SubjectSlot& slot)
{
    return !IsExamOrBllRow(slot) && slot.doppeltWerten != 1 && !IsEmptyName(slot.Fachname.view());
}

struct Filling {
    const AbiturDefinitions& definitions;
    int target;
    int credited = 0;          // credited results of the plain rows
    int sport = 0;             // credited sport results (ordinary sport rows, and those added here)
    bool sportMarked = false;  // a marked sport result is among them

    bool full() const { return credited >= target; }

    void credit(SemesterEntry& entry)
    {
        entry.Anrechnung = 1;
        ++credited;
    }

    // Sport semesters with exactly `level` points. Returns true when a marked result was just
    // credited for the first time: it allows further sport results, so the caller starts
    // again from 15 points to take those passed over.
    bool sportRow(SubjectSlot& slot, int level)
    {
        bool restart = false;
        for (int s = 1; s <= kCreditedSemesters && !full(); ++s) {
            SemesterEntry& entry = SemesterOf(slot, s);
            if (entry.Anrechnung == 1 || ValidPoints(entry.Bewertung.view()) != level)
                continue;
            const bool marked = entry.Zusatzinfo == 1;
            if (sport < definitions.SportOhneMarkierung) {
                credit(entry);
                ++sport;
                sportMarked = sportMarked || marked;
            } else if ((marked || sportMarked) && sport < definitions.SportMaximal) {
                restart = restart || (marked && !sportMarked);
                sportMarked = true;
                credit(entry);
                ++sport;
            }
        }
        return restart;
    }

    void otherRow(SubjectSlot& slot, int level)
    {
        for (int s = 1; s <= kCreditedSemesters && !full(); ++s) {
            SemesterEntry& entry = SemesterOf(slot, s);
            if (entry.Anrechnung != 1 && ValidPoints(entry.Bewertung.view()) == level)
                credit(entry);
        }
    }
};

}  // namespace

int BlockIPlainTarget(const AbiturDefinitions& definitions)
{
    return definitions.BlockIAnzahl -
           3 * (definitions.AnzahlPruefungsfaecher - definitions.AnzahlDoppelfaecher);
}

void CompleteBlockI(StudentRecord& record, const CreditContext& context)
{
    std::array<bool, kSubjectRows> sportRow{};
    Filling filling{context.definitions, BlockIPlainTarget(context.definitions)};
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        sportRow[n - 1] = RowHas(context, slot, kAttrSport);
        if (!isPlainRow(slot))
            continue;
        const int credited = CreditedResults(slot);
        filling.credited += credited;
        if (!sportRow[n - 1] || slot.Hauptfach != 0)
            continue;
        filling.sport += credited;
        for (int s = 1; s <= kCreditedSemesters; ++s) {
            const SemesterEntry& entry = SemesterOf(slot, s);
            if (IsCreditedResult(entry) && entry.Zusatzinfo == 1)
                filling.sportMarked = true;
        }
    }

    int level = 15;
    while (!filling.full() && level >= 1) {
        bool restart = false;
        for (int n = 1; n <= kSubjectRows && !restart; ++n) {
            SubjectSlot& slot = record.row(n);
            if (sportRow[n - 1] && (isPlainRow(slot) || slot.BLLFach == 1))
                restart = filling.sportRow(slot, level);
        }
        if (restart) {
            // Sport results passed over at higher points may be taken now.
            level = 15;
            continue;
        }
        for (int n = 1; n <= kSubjectRows; ++n) {
            SubjectSlot& slot = record.row(n);
            if (!sportRow[n - 1] && isPlainRow(slot))
                filling.otherRow(slot, level);
        }
        --level;
    }
}

}  // namespace velmora
