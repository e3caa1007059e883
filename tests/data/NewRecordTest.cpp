/*
 * Checks key allocation for new student records and the preset that MakeBlankRecord writes into a
 * blank record. NextFreeKey returns the smallest key from 1 up that no record holds, or 0 when all
 * keys up to kHighestKey are taken. FreeKeys returns the keys that records appended one after
 * another would take, and stops early when the keys run out. MakeBlankRecord fills a record from
 * the catalogue, the program settings and the Abitur definitions.
 */
#include <gtest/gtest.h>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

using namespace velmora;

namespace {

std::vector<StudentRecord> recordsWithKeys(std::initializer_list<Word> keys)
{
    // Each record is default-constructed with only interneNummer set, one record per key in the
    // given order.
    std::vector<StudentRecord> records(keys.size());
    std::size_t i = 0;
    for (Word key : keys)
        records[i++].interneNummer = key;
    return records;
}

}  // namespace

TEST(NewRecordTest, NextFreeKeyIsTheSmallestUnusedKey)
{
    // Keys 1, 2 and 4 leave 3 as the first gap, and with no records the first key is 1.
    EXPECT_EQ(NextFreeKey(recordsWithKeys({1, 2, 4})), 3);
    EXPECT_EQ(NextFreeKey(recordsWithKeys({})), 1);
    EXPECT_EQ(NextFreeKey(recordsWithKeys({kTemplateKey, 2})), 1);
}

TEST(NewRecordTest, NextFreeKeyIsZeroWhenEveryKeyIsTaken)
{
    // kHighestKey records hold every key from 1 to kHighestKey, leaving no key free.
    std::vector<StudentRecord> records(kHighestKey);
    for (Word key = 1; key <= kHighestKey; ++key)
        records[key - 1].interneNummer = key;
    EXPECT_EQ(NextFreeKey(records), 0);
    // Record 40000 held key 40001, so giving it kTemplateKey leaves 40001 as the only unused key.
    records[40000].interneNummer = kTemplateKey;
    EXPECT_EQ(NextFreeKey(records), 40001);
}

TEST(NewRecordTest, FreeKeysAreTheKeysRecordsAppendedInTurnWouldGet)
{
    // With 1, 2, 4 and 7 taken, four keys fill the gaps 3, 5 and 6 and then continue with 8, past
    // the highest key in use.
    EXPECT_EQ(FreeKeys(recordsWithKeys({1, 2, 4, 7}), 4), (std::vector<Word>{3, 5, 6, 8}));
    EXPECT_EQ(FreeKeys(recordsWithKeys({}), 0), std::vector<Word>{});

    std::vector<StudentRecord> records(kHighestKey - 2);
    for (Word key = 1; key <= kHighestKey - 2; ++key)
        records[key - 1].interneNummer = key;
    // Only kHighestKey - 1 and kHighestKey are still unused, so asking for five keys returns those
    // two.
    EXPECT_EQ(FreeKeys(records, 5), (std::vector<Word>{kHighestKey - 1, kHighestKey}));  // no more
}

TEST(NewRecordTest, BlankRecordPresetsFromCatalogueSettingsAndDefinitions)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    ProgramSettings settings;
    SetDefaultProgramSettings(settings);
    AbiturDefinitions definitions;
    SetDefaultAbiturDefinitions(definitions);
    StudentRecord record;
    MakeBlankRecord(record, 7, {catalogue, settings, definitions});

    EXPECT_EQ(record.aktiv, 1);
    EXPECT_EQ(record.interneNummer, 7);
    EXPECT_EQ(record.Name, " ???");
    // Rows 1 to 3 take the subjects that the catalogue flags for those rows, and row 4 gets the
    // empty-row text.
    EXPECT_EQ(record.row(1).Fachname, "Deutsch");
    EXPECT_EQ(record.row(2).Fachname, "Mathematik");
    EXPECT_EQ(record.row(3).Fachname, "Geschichte und Politische Bildung");
    EXPECT_EQ(record.row(4).Fachname, "   - - -");
    EXPECT_EQ(record.row(6).Hauptfach, 1);
    EXPECT_EQ(record.row(7).Hauptfach, 0);
    EXPECT_EQ(record.row(17).Semesterzahl, 1);
    EXPECT_EQ(record.row(17).Semesterdaten[5].Bewertung, "--");
    EXPECT_EQ(record.Fremdsprachen[4].Abschlussnote.length, 0);
    EXPECT_EQ(record.abgeschlosseneFaecher[0].Abschlussnote, "-");
    EXPECT_EQ(std::string(record.Bemerkungen), "   - - -");
    EXPECT_EQ(record.AbgangHalbjahr, "--");

    // The last entry flagged for a row wins.
    catalogue[25].Fachname.set("Deutsch als Fremdsprache");
    catalogue[25].istFach1 = 1;
    // With EinfuehrungVorbelegt at 0, row 1 is expected to keep Semesterzahl 0.
    settings.EinfuehrungVorbelegt = 0;
    MakeBlankRecord(record, 8, {catalogue, settings, definitions});
    EXPECT_EQ(record.row(1).Fachname, "Deutsch als Fremdsprache");
    EXPECT_EQ(record.row(1).Semesterzahl, 0);
}
