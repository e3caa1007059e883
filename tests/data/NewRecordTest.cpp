#include <gtest/gtest.h>

#include "data/NewRecord.h"
#include "data/RecordRows.h"

using namespace velmora;

namespace {

std::vector<StudentRecord> recordsWithKeys(std::initializer_list<Word> keys)
{
    std::vector<StudentRecord> records(keys.size());
    std::size_t i = 0;
    for (Word key : keys)
        records[i++].interneNummer = key;
    return records;
}

}  // namespace

TEST(NextFreeKey, SmallestUnusedKey)
{
    EXPECT_EQ(NextFreeKey(recordsWithKeys({1, 2, 4})), 3);
    EXPECT_EQ(NextFreeKey(recordsWithKeys({})), 1);
    EXPECT_EQ(NextFreeKey(recordsWithKeys({kTemplateKey, 2})), 1);
}

TEST(NextFreeKey, ZeroWhenEveryKeyIsTaken)
{
    std::vector<StudentRecord> records(kHighestKey);
    for (Word key = 1; key <= kHighestKey; ++key)
        records[key - 1].interneNummer = key;
    EXPECT_EQ(NextFreeKey(records), 0);
    records[40000].interneNummer = kTemplateKey;
    EXPECT_EQ(NextFreeKey(records), 40001);
}

TEST(FreeKeys, TheKeysRecordsAppendedInTurnWouldGet)
{
    EXPECT_EQ(FreeKeys(recordsWithKeys({1, 2, 4, 7}), 4), (std::vector<Word>{3, 5, 6, 8}));
    EXPECT_EQ(FreeKeys(recordsWithKeys({}), 0), std::vector<Word>{});

    std::vector<StudentRecord> records(kHighestKey - 2);
    for (Word key = 1; key <= kHighestKey - 2; ++key)
        records[key - 1].interneNummer = key;
    EXPECT_EQ(FreeKeys(records, 5), (std::vector<Word>{kHighestKey - 1, kHighestKey}));  // no more
}

TEST(RowUse, PlaceholderNamesAndMarkedEntries)
{
    SubjectSlot slot{};
    slot.Fachname.set(kUnknownRow);
    slot.Kursname.set("");
    for (SemesterEntry& entry : slot.Semesterdaten)
        entry.Bewertung.set(kNoPoints);
    slot.Bewertung_prkt.set(kNoPoints);
    slot.Bewertung_schr.set(kNoPoints);
    slot.Bewertung_mdl.set(kNoPoints);
    EXPECT_FALSE(QualificationRowInUse(slot));
    EXPECT_FALSE(IntroductoryRowInUse(slot));

    slot.Semesterdaten[2].Zusatzinfo = 1;  // marked without a grade still counts
    EXPECT_TRUE(SemesterEntryInUse(slot.Semesterdaten[2]));
    EXPECT_TRUE(QualificationRowInUse(slot));

    slot.Semesterdaten[2].Zusatzinfo = 0;
    slot.Kursname.set(kEmptyRow);
    EXPECT_FALSE(QualificationRowInUse(slot));
    slot.Pruefung_mdl = 1;
    EXPECT_TRUE(QualificationRowInUse(slot));
}
