/*
 * Proposes examinations from the rows that pass the language-list and two-point tests. It counts
 * the eligible sciences and foreign languages and remembers the last row of each. A row that is
 * both counts in both groups.
 */
#include "compute/CreditExamProposal.h"

namespace velmora {

void ProposeExamSubjects(StudentRecord& record, const CreditContext& context)
{
    LanguageList list;
    BuildLanguageList(list, record, context.catalogue, context.definitions);

    int sciences = 0;
    int languages = 0;
    int lastScience = 0;
    int lastLanguage = 0;
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        if (IsLateLanguageRow(slot, list) || !AllSemestersReach(slot, 2))
            continue;
        if (RowHas(context, slot, kAttrNaturwissenschaft)) {
            ++sciences;
            lastScience = n;
        }
        if (RowHas(context, slot, kAttrFremdsprache)) {
            ++languages;
            lastLanguage = n;
        }
    }
    // A single eligible subject across both groups gets the written examination. With one science
    // and one language neither gets it, though the language can still get the oral one below.
    if (sciences + languages == 1)
        record.row(sciences == 1 ? lastScience : lastLanguage).Pruefung_schr = 1;
    if (languages == 1 && record.row(lastLanguage).Pruefung_schr != 1)
        record.row(lastLanguage).Pruefung_mdl = 1;
}

}  // namespace velmora
