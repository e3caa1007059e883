#pragma once

// Making new records: blank records, template-based records and free keys.

#include <vector>

#include "data/AbiturDefinitions.h"
#include "data/ProgramSettings.h"
#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"

namespace velmora {

// What a blank record takes its presets from.
struct RecordDefaults {
    const SubjectCatalogue& catalogue;
    const ProgramSettings& settings;
    const AbiturDefinitions& definitions;
};

// The smallest key 1..65525 that no record carries, 0 when all are taken. One pass over the
// records, so it stays fast for a full database.
Word NextFreeKey(const std::vector<StudentRecord>& records);

// The keys that `count` records appended one after another would get from NextFreeKey: the
// smallest unused keys in ascending order, fewer than `count` when not enough are free.
std::vector<Word> FreeKeys(const std::vector<StudentRecord>& records, std::size_t count);

// A blank record with the given key (the template key for the template record).
void MakeBlankRecord(StudentRecord& record, Word key, const RecordDefaults& defaults);

// InitStudentRecord: with forTemplate a blank template record; otherwise a copy of
// `templateRecord` when the setting "eigene Vorlage" is on, else a blank record, each with key
// `key` (from NextFreeKey; 0 when none was free).
void InitStudentRecord(StudentRecord& record, bool forTemplate, Word key, const RecordDefaults& defaults,
                       const StudentRecord& templateRecord);

}  // namespace velmora
