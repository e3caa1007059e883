#pragma once

// The foreign-language list: the student's table of foreign languages joined with the foreign
// languages found among the subject rows. Read by the subject-choice test, the admission and
// final tests, the FHR test and the computations.

#include <array>
#include <string_view>

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

inline constexpr int kLanguageListSize = 10;

struct LanguageItem {
    Text<40> name{};        // Windows-1252, empty in unused items
    int row = 0;            // last subject row 1..17 of this name; 0 when not a subject
    int tablePosition = 0;  // row 1..5 of Fremdsprachen; 0 for a language added from the subjects
    int sequence = 0;       // place in the list before sorting, 1..10
    int rang = 0;           // 1, 2, 3: begun by year 5, 7, 9 and carried on to year 10 or later
    int fromYear = 0;
    int toYear = 0;
    int continuous = 0;  // from year 7 or earlier and to year 10 or later (or open)
    int late = 0;        // begun in year 10 or later, or marked spaetbeginnend
};

// The inconsistencies BuildLanguageList reports (the highest one found).
enum LanguageListCode : int {
    kLanguagesConsistent = 0,
    kLanguagesDoubtful = 1,   // an entry looks odd (order, late start, open end)
    kLanguageNotInTable = 2,  // a language among the subjects is missing from the table
};

struct LanguageList {
    std::array<LanguageItem, kLanguageListSize> items;

    // An initialised list: names empty, numbers 0, sequence 1..10.
    LanguageList() { clear(); }
    void clear()
    {
        for (int k = 1; k <= kLanguageListSize; ++k) {
            items[k - 1] = LanguageItem{};
            items[k - 1].sequence = k;
        }
    }

    // Item k = 1..10.
    LanguageItem& item(int k) { return items[k - 1]; }
    const LanguageItem& item(int k) const { return items[k - 1]; }
};

// Fills an initialised list from the record; returns a LanguageListCode.
int BuildLanguageList(LanguageList& list, const StudentRecord& record, const SubjectCatalogue& catalogue,
                      const AbiturDefinitions& definitions);

// 0: a listed language that does not begin late; 1 or 2: a late-beginning language (2: one of
// the first two list entries); 10 and more: not listed, or the list misses a subject language.
int LanguageStatus(std::string_view name, const StudentRecord& record, const SubjectCatalogue& catalogue,
                   const AbiturDefinitions& definitions);
// The same on a list already built; the list's code is not looked at.
int LanguageStatus(std::string_view name, const LanguageList& list);

}  // namespace velmora
