#pragma once

// The subject table of the internal printouts as data: the cells of one subject row and the
// block sums below the table, from the record and the Abitur definitions.

#include <QString>
#include <array>
#include <optional>

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"

namespace velmora::print {

struct SubjectRowCells {
    QString fach;
    QString mark;                          // "?!?" doubled and BLL, "2x" doubled, "BesLL" BLL, else empty
    QString main;                          // "HF" for a main subject
    std::array<QString, 4> semesters;      // " 12 " credited (or all plain), "(12)" otherwise
    std::array<bool, 4> semesterMarked{};  // Zusatzinfo of the semester entry is 1
    QString written;                       // Bewertung_schr when the written examination is chosen
    QString oral;                          // Bewertung_mdl when the oral examination is chosen
    QString block1;                        // the row's Block I part; empty for doubled rows
    QString block2;                        // the row's Block II part; doubled rows only
    QString block3;                        // the row's Block III part; examination and BLL rows only
};

// A row of the table. A row without a subject ("   - - -") prints its name alone.
SubjectRowCells SubjectRowCellsOf(const SubjectSlot& slot, bool alleBewertungenNormal,
                                  const AbiturDefinitions& definitions);

// The parts of one row; nothing where the row has no part of that block.
std::optional<int> RowBlock1(const SubjectSlot& slot);
std::optional<int> RowBlock2(const SubjectSlot& slot, const AbiturDefinitions& definitions);
std::optional<int> RowBlock3(const SubjectSlot& slot, const AbiturDefinitions& definitions);

// "Summe Block I", "Summe Block II", "Summe Block III" over rows 1..17 (rows 16 and 17 are
// not printed but count): Block I of the rows with a subject that are not doubled, Block II
// of the doubled rows, Block III of the examination and BLL rows.
struct SubjectTableSums {
    int block1 = 0;
    int block2 = 0;
    int block3 = 0;
};
SubjectTableSums SumsOf(const StudentRecord& record, const AbiturDefinitions& definitions);

}  // namespace velmora::print
