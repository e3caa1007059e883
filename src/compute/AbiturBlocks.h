#pragma once

// The Abitur blocks of one student: Block I (single-weighted semester results), Block II (the
// subjects counted double), Block III (the examination subjects and the BLL), and the counts
// the admission and final tests judge, all from one pass over subject rows 1..17.

#include <array>
#include <cstdint>

#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// What is assumed for results that are still open.
enum class BlockVariant {
    Final,         // the record as it is
    Admission,     // every chosen examination without rating counts 15; open BLL parts 15
    OralAdmission, // every chosen oral examination without rating counts 15; BLL projected
};

struct AbiturBlockResult {
    std::int32_t gesamt = 0;
    std::int32_t block1 = 0;
    std::int32_t block2 = 0;
    std::int32_t block3 = 0;

    bool operator==(const AbiturBlockResult&) const = default;
};

struct BlockCounts {
    Word block1Results = 0;   // Block I results
    Word block1Good = 0;      // Block I results with 5 points or more
    Word block1FromExams = 0; // Block I results taken from examination subjects
    Word ratedExams = 0;      // examination subjects with a chosen and rated written or oral exam
    Word parts = 0;           // Block III parts
    Word bllSubjectParts = 0; // those of them from the credited semester 4 of a BLL subject
    Word doubledExams = 0;    // doubled subjects that are main subjects with a written or any oral exam
    Word doubledResults = 0;  // credited doubled results
    Word reaching = 0;        // examination subjects whose own sum reaches PruefungsfachSchwelle
    Word mainReaching = 0;    // those of them that are main subjects counted double

    // Credit obligations; a credited result has Anrechnung = 1 and at least 1 point.
    Word coreDoubled = 0; // doubled: Pflichtfach1, Pflichtfach2, science, or a listed non-late language
    Word deutsch = 0;     // credited results of all rows with Pflichtfach1
    Word mathematik = 0;  // ... Pflichtfach2
    Word geschichte = 0;  // ... Pflichtfach3
    Word kunstMusik = 0;  // ... istKunstMusik
    Word religion = 0;    // ... istReligionPhilosophie
    Word science = 0;     // most credited results in one natural-science row
    Word language = 0;    // most credited results in one foreign-language row
    Word sport = 0;       // credited results of sport rows
    Word sportMarked = 0; // those with Zusatzinfo = 1
    bool sportMainSubject = false; // some sport row is a main subject

    // Late-beginning language (status 2): the marks of the last foreign-language row.
    bool lateLanguageRequiredCredited = true; // every "must" semester is credited with points
    bool lateLanguageForbiddenFree = true;    // no "must not" semester is credited

    bool languageNotListed = false;  // a foreign-language row with status 10 or more
    bool examRatingMismatch = false; // both exams chosen and one unrated, or a rating without its exam
    bool bllTotalMissing = false;    // BLL included and Gesamtbewertung open (after the variant's fill)

    bool operator==(const BlockCounts&) const = default;
};

struct AbiturBlocks {
    AbiturBlockResult result;
    BlockCounts counts;
};

// What the pass reads besides the record.
struct BlockContext {
    const AbiturDefinitions& definitions;
    const SubjectCatalogue& catalogue;
    // LanguageStatus of each row's subject (row n at index n-1), read only for foreign-language
    // rows: 0 listed, 1 or 2 late-beginning (2: one of the first two), 10 or more not listed.
    std::array<int, kSubjectRows> languageStatus{};
};

// Writes the assumptions of the variant into `record`: Admission gives every chosen
// examination without rating "15" and, with the BLL included, open BLL parts "15" and an open
// Gesamtbewertung BLLPointsCurrent; OralAdmission gives chosen oral examinations without
// rating "15"; Final changes nothing. For callers that keep the assumed record (a copy).
void PrepareBlockVariant(StudentRecord& record, BlockVariant variant, const AbiturDefinitions& definitions);

// The blocks and counts of `record` under `variant`. The record is never changed: the
// variant's assumptions are applied to a working copy.
AbiturBlocks ComputeAbiturBlocks(const StudentRecord& record, BlockVariant variant,
                                 const BlockContext& context);

} // namespace velmora
