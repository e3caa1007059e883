#pragma once

// What the crediting routines read besides the record, and the small judgements they share.
// The routines only set flags (Anrechnung, Pruefung_schr, Pruefung_mdl, doppeltWerten); they
// never change points.

#include <string_view>

#include "compute/Points.h"
#include "data/AbiturDefinitions.h"
#include "data/Catalogue.h"
#include "data/LanguageList.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

struct CreditContext {
    const SubjectCatalogue& catalogue;
    const AbiturDefinitions& definitions;
};

inline constexpr int kCreditedSemesters = 4;  // entries 1..4; 5 and 6 are never credited here

// Semester s (1..4) of a row.
inline SemesterEntry& SemesterOf(SubjectSlot& slot, int s)
{
    return slot.Semesterdaten[s - 1];
}
inline const SemesterEntry& SemesterOf(const SubjectSlot& slot, int s)
{
    return slot.Semesterdaten[s - 1];
}

// A credited result: Anrechnung = 1 and at least 1 point.
inline bool IsCreditedResult(const SemesterEntry& entry)
{
    return entry.Anrechnung == 1 && ValidPoints(entry.Bewertung.view()) >= 1;
}

inline int CreditedResults(const SubjectSlot& slot)
{
    int count = 0;
    for (int s = 1; s <= kCreditedSemesters; ++s)
        count += IsCreditedResult(SemesterOf(slot, s)) ? 1 : 0;
    return count;
}

// Anrechnung of semesters 1..4.
inline void SetSemesterCredits(SubjectSlot& slot, Word value)
{
    for (int s = 1; s <= kCreditedSemesters; ++s)
        SemesterOf(slot, s).Anrechnung = value;
}

// Every semester 1..4 holds at least `minimum` points.
inline bool AllSemestersReach(const SubjectSlot& slot, int minimum)
{
    for (int s = 1; s <= kCreditedSemesters; ++s) {
        if (ValidPoints(SemesterOf(slot, s).Bewertung.view()) < minimum)
            return false;
    }
    return true;
}

inline bool RowHas(const CreditContext& context, const SubjectSlot& slot, int attribute)
{
    return FindSubject(context.catalogue, slot.Fachname.view(), attribute) != 0;
}

inline bool IsExamOrBllRow(const SubjectSlot& slot)
{
    return slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1 || slot.BLLFach == 1;
}

// The row's subject is a late-beginning language of the list (begun in year 10 or later, or
// marked spaetbeginnend); with `firstTwo` only when it is one of the first two table entries.
inline bool IsLateLanguageRow(const SubjectSlot& slot, const LanguageList& list, bool firstTwo = false)
{
    const int status = LanguageStatus(slot.Fachname.view(), list);
    return firstTwo ? status == 2 : status == 1 || status == 2;
}

}  // namespace velmora
