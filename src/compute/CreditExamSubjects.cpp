/*
 * Sets examination and credit flags row by row from catalogue attributes and the examination, BLL
 * and doubling marks. Each routine is one pass over all rows and only ever sets flags to 1, never
 * back to 0.
 */
#include "compute/CreditExamSubjects.h"

namespace velmora {

void CompulsoryExamSubjects(StudentRecord& record, const CreditContext& context)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        if (RowHas(context, slot, kAttrFach1) || RowHas(context, slot, kAttrFach2))
            slot.Pruefung_schr = 1;
    }
}

void CreditDoubledSubjects(StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (record.row(n).doppeltWerten == 1)
            SetSemesterCredits(record.row(n), 1);
    }
}

void CreditAllExamSubjects(StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (IsExamOrBllRow(record.row(n)))
            SetSemesterCredits(record.row(n), 1);
    }
}

void CreditExamSubjectsNotDoubled(StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        // Doubled rows are left to CreditDoubledSubjects, which CreditAutomatic runs right after
        // this.
        if (IsExamOrBllRow(slot) && slot.doppeltWerten != 1)
            SetSemesterCredits(record.row(n), 1);
    }
}

}  // namespace velmora
