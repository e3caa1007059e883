#pragma once

// Shared pieces of the crediting tests: the default parameters as a CreditContext, the
// credits of a record in readable form, and records that more than one routine starts from.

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

// Row 1 doubled written, row 2 written, row 3 oral, row 4 BLL only, row 5 doubled without
// examination, row 6 neither; all ungraded in semester 4.
inline StudentRecord ExamRows()
{
    // clang-format off
    return BlockBuilder()
        .row(1, "Deutsch", "10 11 12 --").main().doubled().written()
        .row(2, "Mathematik", "10 11 12 --").main().written()
        .row(3, "Geschichte und Politische Bildung", "00 11 12 --").oral()
        .row(4, "Biologie", "10 11 12 --").bllSubject()
        .row(5, "Englisch", "10 11 12 --").main().doubled()
        .row(6, "Physik", "10 11 12 --").main();
    // clang-format on
}

// Written main subjects Deutsch (sum 40), Englisch (48), Biologie (36), Physik (44) and
// Mathematik without a written examination; earlier credits and marks everywhere.
inline BlockBuilder FourWrittenMainSubjects()
{
    // clang-format off
    return BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").main().written().credited("1111").doubled()
        .row(2, "Mathematik", "15 15 15 15").main().credited("1111")
        .row(4, "Englisch", "12 12 12 12").main().written().credited("1010")
        .row(5, "Biologie", "09 09 09 09").main().written()
        .row(6, "Physik", "11 11 11 11").main().written()
        .row(7, "Kunst und Gestaltung", "13 13 13 13").written().credited("1100").doubled()
        .row(12, "   - - -", "-- -- -- --").credited("1111");
    // clang-format on
}

}  // namespace velmora::testing
