#pragma once

// The tables that place a student's subjects on the fixed rows of the certificates:
// `FaecherTabelle` (the 25 subject rows of the Abitur and leaving certificates),
// `PruefungsfaecherTabelle` (the examination rows of the Abitur certificate) and
// `AbgangsfaecherTabelle` (the subjects completed before year group 11 on the leaving
// certificate). Each is built from the record alone; cell 0 holds the error code of the build,
// and a table with an error still holds every row that could be placed.

#include <array>
#include <string>

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

inline constexpr int kCertificatePositions = 25;

// Cell 0 error code; cells 1..25 the subject row (1..17) printed at that certificate position,
// 0 for an empty position; cell 26 the subject row that could not be placed.
using FaecherTabelle = std::array<Word, 27>;
inline constexpr int kUnplacedCell = 26;

// Error codes of FaecherTabelle: summed per failed placement, replaced by kUnplaceable when a
// subject found no row at all.
inline constexpr Word kNoFreeLanguageRow = 1;
inline constexpr Word kNoFreeSocialScienceRow = 10;
inline constexpr Word kNoFreeScienceRow = 100;
inline constexpr Word kNoFreeOtherRow = 1000;
inline constexpr Word kUnplaceable = 10000;

// Cell 0 error code; cells 1..6 subject rows in examination order (0: none, or the BLL among
// them); cells 1..5 are the printed examination rows.
using PruefungsfaecherTabelle = std::array<Word, 7>;

// Cell 0 error code; cells 1..6 the printed rows: 1..5 a completed-subject row, 11..15 the
// foreign-language row entry - 10, 0 empty; cell 7 always 0.
using AbgangsfaecherTabelle = std::array<Word, 8>;
inline constexpr int kAbgangsRows = 6;
inline constexpr Word kLanguageEntry = 10;

// The certificate position of every named subject row, by the catalogue entries of its name:
// fixed positions, the religion row 13 (a second and third religion go to the free
// social-science rows) and the next free row of the subject's field. A catalogue position
// beyond the certificate (above 25) counts as a subject without a row.
FaecherTabelle BuildFaecherTabelle(const StudentRecord& record, const SubjectCatalogue& catalogue);

// Doubled main-subject examinations, written examinations, the included BLL, oral
// examinations. Error codes: 100 * entries when fewer than AnzahlPruefungsfaecher, else
// 10 * written entries (BLL included) when fewer than AnzahlSchriftlichePruefungen, else the
// doubled entries when fewer than AnzahlDoppelfaecher.
PruefungsfaecherTabelle BuildPruefungsfaecherTabelle(const StudentRecord& record,
                                                     const AbiturDefinitions& definitions);

// Completed subjects, then the languages that ended before year group 11, sorted by
// `AbgangSortierung` (0 none, 1 name, 2 starting and then final year group). Error codes:
// + 1 per language without a final year group, + 10 per language without a free row.
AbgangsfaecherTabelle BuildAbgangsfaecherTabelle(const StudentRecord& record, Word abgangSortierung);

// The error messages of the three builds (UTF-8, '\r' for line breaks); empty for code 0.
std::string FaecherTabelleMessage(const FaecherTabelle& table);
std::string PruefungsfaecherTabelleMessage(const PruefungsfaecherTabelle& table);
std::string AbgangsfaecherTabelleMessage(const AbgangsfaecherTabelle& table);

}  // namespace velmora
