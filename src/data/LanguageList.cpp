/*
 * Builds a student's list of foreign languages and judges how far it can be trusted.
 * BuildLanguageList takes the filled rows of the record's language table in order and derives the
 * years, continuity, late start and rang of each. It then appends languages the subject rows hold
 * but the table lacks, and orders the first five items. Its code is raised with std::max, except
 * that a missing language sets kLanguageNotInTable outright. LanguageStatus looks one name up in
 * such a list.
 */
#include "data/LanguageList.h"

#include <algorithm>
#include <utility>

#include "data/Catalogue.h"
#include "data/Conversions.h"

namespace velmora {

namespace {

// Year groups begun by: 5 gives rang 1, 7 rang 2, 9 rang 3, when carried on to year 10 or
// later. An open end still gives the rang but makes the entry doubtful.
void assignRang(LanguageItem& item, int& code)
{
    constexpr int kBegunBy[3] = {5, 7, 9};
    // Stops at the first rang given. From year 6 to 11, rang 1 is skipped because 6 > 5 and rang 2
    // is given; an end year between 01 and 09 gives no rang.
    for (int rang = 1; rang <= 3 && item.rang == 0; ++rang) {
        if (item.fromYear > kBegunBy[rang - 1])
            continue;
        if (item.toYear >= 10) {
            item.rang = rang;
        } else if (item.toYear == 0) {
            item.rang = rang;
            code = std::max(code, int{kLanguagesDoubtful});
        }
    }
}

bool listHolds(const LanguageList& list, std::string_view name)
{
    return std::any_of(list.items.begin(), list.items.end(),
                       [name](const LanguageItem& item) { return item.name == name; });
}

// Bubble passes over items 1..5: earlier starting year first (an item without a starting
// year never moves forward), for equal starting years the longer one first.
void sortFirstFive(LanguageList& list)
{
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int k = 1; k < 5; ++k) {
            LanguageItem& current = list.item(k);
            LanguageItem& next = list.item(k + 1);
            const bool earlier = next.fromYear > 0 && next.fromYear < current.fromYear;
            const bool longer = next.fromYear == current.fromYear && current.toYear < next.toYear;
            if (earlier || longer) {
                std::swap(current, next);
                swapped = true;
            }
        }
    }
}

}  // namespace

int BuildLanguageList(LanguageList& list, const StudentRecord& record, const SubjectCatalogue& catalogue,
                      const AbiturDefinitions& definitions)
{
    int code = kLanguagesConsistent;
    int count = 0;
    for (int k = 1; k <= kLanguageRows; ++k) {
        const ForeignLanguageRow& language = record.Fremdsprachen[k - 1];
        if (language.Fremdsprache == kEmptyRow)
            continue;
        // Items are numbered from 1 and filled rows are packed together, so tablePosition keeps
        // the table row the item came from.
        LanguageItem& item = list.item(++count);
        item.tablePosition = k;
        item.name.set(language.Fremdsprache.view());
        item.fromYear = YearGroupValue(language.vonJahrgang.view());
        item.toYear = YearGroupValue(language.bisJahrgang.view());
        // From "07" to "10", or from "07" with no end, the language is continuous; an unreadable
        // year reads as 0.
        item.continuous = item.fromYear <= 7 && (item.toYear >= 10 || item.toYear == 0) ? 1 : 0;
        item.late = item.fromYear >= 10 || language.spaetbeginnend == 1 ? 1 : 0;
        for (int row = 1; row <= kSubjectRows; ++row) {
            // When several subject rows hold the name, the last of them is kept.
            if (record.row(row).Fachname.view() == item.name.view())
                item.row = row;
        }
        if (item.fromYear >= definitions.SpaetbeginnAbJahrgang && language.spaetbeginnend != 1)
            code = std::max(code, int{kLanguagesDoubtful});
        assignRang(item, code);
    }

    const SubjectIndex subjects(catalogue);
    for (int row = 1; row <= kSubjectRows; ++row) {
        const std::string_view name = record.row(row).Fachname.view();
        if (!SubjectHas(subjects, name, kAttrFremdsprache) || listHolds(list, name))
            continue;
        // The language is appended only while the list has room.
        code = kLanguageNotInTable;
        if (count + 1 <= kLanguageListSize)
            list.item(++count).name.set(name);
    }

    sortFirstFive(list);
    for (int k = 1; k <= 5; ++k) {
        // An item whose stored sequence differs from its place after sorting makes the list
        // doubtful.
        if (list.item(k).sequence != k)
            code = std::max(code, int{kLanguagesDoubtful});
    }
    return code;
}

namespace {

struct Lookup {
    bool found = false;
    int status = 0;
};

Lookup lookUp(std::string_view name, const LanguageList& list)
{
    Lookup result;
    for (const LanguageItem& item : list.items) {
        // Unused items carry no name; an empty name is never a listed language.
        if (item.name.view().empty() || item.name.view() != name)
            continue;
        result.found = true;
        // The status comes from the last matching late item; without one it stays 0.
        if (item.late == 1)
            result.status = item.sequence > 2 ? 1 : 2;
    }
    return result;
}

}  // namespace

int LanguageStatus(std::string_view name, const StudentRecord& record, const SubjectCatalogue& catalogue,
                   const AbiturDefinitions& definitions)
{
    LanguageList list;
    const int code = BuildLanguageList(list, record, catalogue, definitions);
    const Lookup result = lookUp(name, list);
    // 10 is added when the name is missing or the rows hold a language the table lacks; a late
    // item with sequence 3 then gives 11.
    return result.found && code != kLanguageNotInTable ? result.status : result.status + 10;
}

int LanguageStatus(std::string_view name, const LanguageList& list)
{
    const Lookup result = lookUp(name, list);
    return result.found ? result.status : result.status + 10;
}

}  // namespace velmora
