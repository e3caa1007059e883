/*
 * Tests SortDatabase and SortRecords on small databases built by the command fixture. The
 * parameterised test runs each SortOrder over five rows whose keys hold ties, prefixes and
 * non-ASCII bytes. It checks the resulting internal keys, the dirty flag, the kept current
 * position, and one store and one refresh. The other tests cover first names as tie breakers,
 * German letters, already sorted data, deleted records, sorting part of a vector and the menu
 * table.
 */
#include <gtest/gtest.h>

#include "commands/database/SortDatabase.h"
#include "support/CommandFixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// One row per student. The texts are UTF-8 here and are converted to Windows-1252 when the records
// are built.
struct Row {
    const char* name;
    const char* vorname;
    Word key;
    const char* external;
    const char* own;
    const char* klasse;
};

// Keys are chosen so that each order has ties, prefixes and bytes above 127 to get right.
const Row kRows[] = {
    {"Meier", "Bernd", 4, "9", "b", "11b"}, {"Meier", "Anna", 2, "10", "B", "11a"},
    {"Zander", "", 7, "10", "a", "11b"},    {"Abel", "Xaver", 1, "", "b", "11"},
    {"Özdemir", "Can", 3, "1", "ä", "11a"},
};

class SortDatabaseTest : public CommandFixture {
protected:
    // Builds the five records in kRows order, each with its external key, own key and class, and
    // makes record 2 current. The order tests rely on this original order to settle ties.
    void useRows()
    {
        std::vector<StudentRecord> records;
        for (const Row& row : kRows) {
            StudentRecord record = student(row.name, row.vorname, kActive, row.key);
            record.Schuelernummer.set(cp1252::fromUtf8(row.external));
            record.NutzerSchluessel.set(cp1252::fromUtf8(row.own));
            record.Klasse.set(cp1252::fromUtf8(row.klasse));
            records.push_back(record);
        }
        useRecords(records, 2);
    }
};

struct SortCase {
    SortOrder order;
    std::vector<Word> keys;  // resulting order, by internal key
};

// Gives each instance a readable name. The table is indexed by the enum value, so it must list the
// orders in enum order.
std::string SortCaseName(const ::testing::TestParamInfo<SortCase>& info)
{
    static const char* const names[] = {"NameUp",     "NameDown",     "InternalUp", "InternalDown",
                                        "ExternalUp", "ExternalDown", "OwnUp",      "OwnDown",
                                        "ClassUp",    "ClassDown"};
    return names[static_cast<int>(info.param.order)];
}

class SortDatabaseOrderTest : public SortDatabaseTest, public ::testing::WithParamInterface<SortCase> {};

}  // namespace

TEST_P(SortDatabaseOrderTest, StableByTheOrdersKey)
{
    useRows();
    SortDatabase(session, ui, GetParam().order);
    EXPECT_EQ(keys(), GetParam().keys);
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(session.database.currentIndex(), 2);  // the position stays, the record changes
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortDatabaseOrderTest,
    // Names alphabetically: Özdemir between Meier and Zander.
    ::testing::Values(SortCase{SortOrder::NameAscending, {1, 2, 4, 3, 7}},
                      SortCase{SortOrder::NameDescending, {7, 3, 4, 2, 1}},
                      SortCase{SortOrder::InternalKeyAscending, {1, 2, 3, 4, 7}},
                      SortCase{SortOrder::InternalKeyDescending, {7, 4, 3, 2, 1}},
                      // Texts, not numbers: "10" before "9"; equal keys keep their order.
                      SortCase{SortOrder::ExternalKeyAscending, {1, 3, 2, 7, 4}},
                      SortCase{SortOrder::ExternalKeyDescending, {4, 2, 7, 3, 1}},
                      // Byte codes: "B" < "a" < "b" < "ä".
                      SortCase{SortOrder::OwnKeyAscending, {2, 7, 4, 1, 3}},
                      SortCase{SortOrder::OwnKeyDescending, {3, 4, 1, 7, 2}},
                      SortCase{SortOrder::ClassAscending, {1, 2, 3, 4, 7}},
                      SortCase{SortOrder::ClassDescending, {4, 7, 2, 3, 1}}),
    SortCaseName);

// When surnames are equal, first names decide in both directions: Anna comes first ascending and
// Bernd first descending.
TEST_F(SortDatabaseTest, SameSurnameIsOrderedByFirstNameBothWays)
{
    useRecords({student("Kühn", "Bernd"), student("Kühn", "Anna")});
    SortDatabase(session, ui, SortOrder::NameAscending);
    EXPECT_EQ(cp1252::toUtf8(record(0).Vorname.view()), "Anna");
    SortDatabase(session, ui, SortOrder::NameDescending);
    EXPECT_EQ(cp1252::toUtf8(record(0).Vorname.view()), "Bernd");
}

// Umlauts sort as their base letter. Äbischer comes before Adler, which it would not if Ä counted
// as Ae, and Änne comes before Ute under the same surname.
TEST_F(SortDatabaseTest, NamesSortByGermanAlphabeticalRules)
{
    useRecords({student("Schulze"), student("Petersen"), student("Özdemir"), student("Nowak"),
                student("Schäfer"), student("Äbischer"), student("Adler"), student("Zöllner", "Ute"),
                student("Zöllner", "Änne")});
    SortDatabase(session, ui, SortOrder::NameAscending);
    EXPECT_EQ(names(), (std::vector<std::string>{"Äbischer", "Adler", "Nowak", "Özdemir", "Petersen",
                                                 "Schäfer", "Schulze", "Zöllner", "Zöllner"}));
    EXPECT_EQ(cp1252::toUtf8(record(7).Vorname.view()), "Änne");
}

// Sorting data that is already in order changes nothing and leaves the database clean; the two
// equal Berg records keep their places.
TEST_F(SortDatabaseTest, AlreadySortedLeavesTheDataUnchanged)
{
    useRecords({student("Abel"), student("Berg"), student("Berg")});
    SortDatabase(session, ui, SortOrder::NameAscending);
    EXPECT_EQ(keys(), (std::vector<Word>{1, 2, 3}));
    EXPECT_FALSE(session.database.dirty());
}

// While deleted records are hidden, they keep their place and their order at the end: Cohn stays
// before Abel.
TEST_F(SortDatabaseTest, HiddenDeletedRecordsStayAtTheEnd)
{
    useRecords(
        {student("Zahn"), student("Mai"), student("Cohn", "", kDeleted), student("Abel", "", kDeleted)});
    SortDatabase(session, ui, SortOrder::NameAscending);
    EXPECT_EQ(names(), (std::vector<std::string>{"Mai", "Zahn", "Cohn", "Abel"}));
}

// Shown deleted records are sorted as well, but only among themselves and behind every active
// record.
TEST_F(SortDatabaseTest, ShownDeletedRecordsAreSortedBehindTheOthers)
{
    showDeleted(true);
    useRecords(
        {student("Zahn"), student("Mai"), student("Cohn", "", kDeleted), student("Abel", "", kDeleted)});
    SortDatabase(session, ui, SortOrder::NameAscending);
    EXPECT_EQ(names(), (std::vector<std::string>{"Mai", "Zahn", "Abel", "Cohn"}));
    EXPECT_EQ(statuses(), (std::vector<Word>{kActive, kActive, kDeleted, kDeleted}));
}

// SortRecords sorts from the first index up to but not including the second: 9, 3, 2 become 2, 3,
// 9, and the 1 at index 3 stays. A range of one record cannot change anything and gives false.
TEST_F(SortDatabaseTest, SortRecordsOnlyTheGivenRangeMoves)
{
    std::vector<StudentRecord> records(4);
    const Word keys[] = {9, 3, 2, 1};
    for (int i = 0; i < 4; ++i)
        records[i].interneNummer = keys[i];
    EXPECT_TRUE(SortRecords(records, 0, 3, SortOrder::InternalKeyAscending));
    EXPECT_EQ(records[0].interneNummer, 2);
    EXPECT_EQ(records[2].interneNummer, 9);
    EXPECT_EQ(records[3].interneNummer, 1);
    EXPECT_FALSE(SortRecords(records, 3, 4, SortOrder::InternalKeyAscending));
}

// The menu table is indexed by the enum; the tool hint of entry 3 is pinned as written.
TEST_F(SortDatabaseTest, SortOrdersMenuInTheOrderOfTheEnum)
{
    for (std::size_t i = 0; i < kSortOrders.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(kSortOrders[i].order), i);
    EXPECT_STREQ(kSortOrders[3].toolHint, "entgegen internenm Schlüssel sortieren");
}
