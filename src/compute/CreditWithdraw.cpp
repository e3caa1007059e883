/*
 * Clears the credits of semesters 1..4 in one pass over every row, including rows without a
 * subject.
 */
#include "compute/CreditWithdraw.h"

#include "compute/CreditContext.h"

namespace velmora {

void WithdrawCredits(StudentRecord& record, bool alsoDoubled)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        SetSemesterCredits(slot, 0);
        if (alsoDoubled)
            slot.doppeltWerten = 0;
    }
}

}  // namespace velmora
