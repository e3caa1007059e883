/*
 * Sorts the subject rows of a record into the main, counted and outside lists for one semester
 * pair. It also hands out padded entries and count texts to the tables that print them.
 */
#include "print/FhrRows.h"

#include "print/FormPieces.h"

namespace velmora::print {

namespace {

bool credited(const SubjectSlot& slot, int semester)
{
    // Semesterdaten is 0-based while `semester` is 1-based, and only an Anrechnung of exactly 1
    // counts as credited.
    return slot.Semesterdaten[semester - 1].Anrechnung == 1;
}

FhrRowEntry entryOf(const SubjectSlot& slot, int n)
{
    FhrRowEntry entry;
    entry.name = Printed(slot.Fachname);
    entry.first = Printed(slot.Semesterdaten[n - 1].Bewertung);
    // Index n holds semester n + 1, so first and second cover the pair; credited comes out as 0, 1
    // or 2.
    entry.second = Printed(slot.Semesterdaten[n].Bewertung);
    entry.credited = (credited(slot, n) ? 1 : 0) + (credited(slot, n + 1) ? 1 : 0);
    entry.present = true;
    return entry;
}

}  // namespace

FhrRowLists BuildFhrRowLists(const StudentRecord& record, int n)
{
    FhrRowLists lists;
    // For an n outside 1..3, all three lists stay empty and the forms print only placeholders.
    if (n < 1 || n > 3)
        return lists;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        const FhrRowEntry entry = entryOf(slot, n);
        // A doubled row with neither semester credited stands in the main list and among the
        // results outside the total alike.
        if (slot.doppeltWerten == 1)
            lists.main.push_back(entry);
        else if (entry.credited > 0)
            lists.counted.push_back(entry);
        if (entry.credited == 0)
            lists.outside.push_back(entry);
    }
    return lists;
}

FhrRowEntry FhrEntryAt(const std::vector<FhrRowEntry>& list, std::size_t index)
{
    return index < list.size() ? list[index] : FhrRowEntry{};
}

QString FhrCountText(const FhrRowEntry& entry, const QString& zeroText)
{
    return entry.credited > 0 ? QString::number(entry.credited) : zeroText;
}

}  // namespace velmora::print
