#pragma once

// Shared pieces of the crediting tests: the default parameters as a CreditContext and the
// credit marks of a row as a readable mask.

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

}  // namespace velmora::testing
