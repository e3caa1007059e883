#pragma once

// Shared pieces of the crediting tests: the default parameters as a CreditContext and the
// credits of a record in readable form.

#include <string>

#include "compute/CreditContext.h"
#include "support/BlockBuilder.h"

namespace velmora::testing {

struct CreditDefaults : ComputeDefaults {
    CreditContext credit() const { return {catalogue, definitions}; }
};

// Anrechnung of semesters 1..4 (or all six entries) as "1011".
inline std::string Credits(const SubjectSlot& slot, int entries = 4)
{
    std::string mask;
    for (int m = 0; m < entries; ++m)
        mask += slot.Semesterdaten[m].Anrechnung == 1 ? '1' : '0';
    return mask;
}

// The credit masks of rows first..last, separated by blanks.
inline std::string Credits(const StudentRecord& record, int first, int last)
{
    std::string masks;
    for (int n = first; n <= last; ++n)
        masks += (n > first ? " " : "") + Credits(record.row(n));
    return masks;
}

// The credits of semesters 1-4 and the doubling marks, one item per row that has any:
// "4:12D" = row 4, semesters 1 and 2 credited, doppeltWerten set.
inline std::string CreditItems(const StudentRecord& record)
{
    std::string text;
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        std::string item;
        for (int semester = 1; semester <= 4; ++semester) {
            if (slot.Semesterdaten[semester - 1].Anrechnung == 1)
                item += std::to_string(semester);
        }
        if (slot.doppeltWerten == 1)
            item += "D";
        if (!item.empty())
            text += (text.empty() ? "" : " ") + std::to_string(row) + ":" + item;
    }
    return text;
}

}  // namespace velmora::testing
