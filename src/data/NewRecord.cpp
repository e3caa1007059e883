/*
 * Hands out free record keys and fills in new records. The key search first marks every used key
 * in a bitset in one pass over the records, then scans upward from 1 and takes the unused keys;
 * NextFreeKey is FreeKeys with a count of 1. MakeBlankRecord zeroes the whole record, then sets
 * the empty-row and no-points markers, blanks every subject row and presets the core subjects.
 * InitStudentRecord chooses between that blank record and a copy of the template record.
 */
#include "data/NewRecord.h"

#include <bitset>
#include <cstring>

#include "data/Conversions.h"

namespace velmora {

namespace {

std::bitset<kHighestKey + 1> usedKeys(const std::vector<StudentRecord>& records)
{
    std::bitset<kHighestKey + 1> used;
    for (const StudentRecord& record : records) {
        // Keys above kHighestKey are skipped, so they stay inside the bitset's range and never
        // block a lower key. A stored key 0 is marked but never offered, since the scan starts at
        // 1.
        if (record.interneNummer <= kHighestKey)
            used.set(record.interneNummer);
    }
    return used;
}

}  // namespace

Word NextFreeKey(const std::vector<StudentRecord>& records)
{
    const std::vector<Word> keys = FreeKeys(records, 1);
    // The list is empty only when every key 1..kHighestKey is taken, so 0 then means that no key
    // is free.
    return keys.empty() ? 0 : keys.front();
}

std::vector<Word> FreeKeys(const std::vector<StudentRecord>& records, std::size_t count)
{
    const std::bitset<kHighestKey + 1> used = usedKeys(records);
    std::vector<Word> keys;
    // With records keyed 1, 2 and 4, a count of 2 yields 3 and then 5. A count of 0 yields an
    // empty list.
    for (Word key = 1; key <= kHighestKey && keys.size() < count; ++key) {
        if (!used.test(key))
            keys.push_back(key);
    }
    return keys;
}

namespace {

void blankSubjectRow(SubjectSlot& slot, int rowNumber, const RecordDefaults& defaults)
{
    // With VorbelegteHauptfaecher 4, rows 1..4 get Hauptfach 1 and row 5 gets 0.
    slot.Hauptfach = rowNumber <= defaults.definitions.VorbelegteHauptfaecher ? 1 : 0;
    slot.Fachname.set(kEmptyRow);
    // Only a setting of exactly 1 presets the row to one semester; any other value leaves 0.
    slot.Semesterzahl = defaults.settings.EinfuehrungVorbelegt == 1 ? 1 : 0;
    slot.Kursname.set("");
    for (SemesterEntry& entry : slot.Semesterdaten)
        entry.Bewertung.set(kNoPoints);
    slot.Bewertung_prkt.set(kNoPoints);
    slot.Bewertung_schr.set(kNoPoints);
    slot.Bewertung_mdl.set(kNoPoints);
}

// Rows 1..3 get the catalogue's preset subject; the last flagged entry wins.
void presetCoreSubjects(StudentRecord& record, const SubjectCatalogue& catalogue)
{
    // A subject flagged for several rows fills each of them. A row that no subject flags keeps the
    // empty-row marker set by blankSubjectRow.
    for (const SubjectDefinition& subject : catalogue) {
        const Word presets[3] = {subject.istFach1, subject.istFach2, subject.istFach3};
        for (int row = 1; row <= 3; ++row) {
            if (presets[row - 1] == 1)
                record.row(row).Fachname.set(subject.Fachname.view());
        }
    }
}

}  // namespace

void MakeBlankRecord(StudentRecord& record, Word key, const RecordDefaults& defaults)
{
    // Zeroing every byte, reserves and padding included, leaves each field that is not set below
    // at 0.
    std::memset(&record, 0, sizeof record);
    record.aktiv = kActive;
    record.interneNummer = key;
    record.Name.set(kNewRecordName);
    TextToArray(kEmptyRow, record.Bemerkungen, 1000);
    for (Text<2>* points : {&record.Bewertung_Doku, &record.Bewertung_Kollo, &record.Gesamtbewertung,
                            &record.AbgangJahrgang, &record.AbgangHalbjahr})
        points->set(kNoPoints);
    for (ForeignLanguageRow& language : record.Fremdsprachen) {
        language.Fremdsprache.set(kEmptyRow);
        language.vonJahrgang.set(kNoPoints);
        language.bisJahrgang.set(kNoPoints);
        language.Abschlussart.set(kEmptyRow);
    }
    for (CompletedSubjectRow& completed : record.abgeschlosseneFaecher) {
        completed.Fachname.set(kEmptyRow);
        completed.vonJahrgang.set(kNoPoints);
        completed.bisJahrgang.set(kNoPoints);
        completed.Abschlussnote.set("-");
        completed.Abschlussart.set(kEmptyRow);
    }
    for (int row = 1; row <= kSubjectRows; ++row)
        blankSubjectRow(record.row(row), row, defaults);
    // This must follow the blanking loop, or the preset names would be overwritten with the
    // empty-row marker.
    presetCoreSubjects(record, defaults.catalogue);
}

void InitStudentRecord(StudentRecord& record, bool forTemplate, Word key, const RecordDefaults& defaults,
                       const StudentRecord& templateRecord)
{
    // The template record is always blank with kTemplateKey; the key argument and the
    // EigeneVorlage setting are ignored here.
    if (forTemplate) {
        MakeBlankRecord(record, kTemplateKey, defaults);
    } else if (defaults.settings.EigeneVorlage == 1) {
        // Every field, name included, comes from the template; only the key is replaced.
        record = templateRecord;
        record.interneNummer = key;
    } else {
        MakeBlankRecord(record, key, defaults);
    }
}

}  // namespace velmora
