/*
 * Checks BuildLanguageList and LanguageStatus. The builder turns the language table rows of a
 * StudentRecord into LanguageItems, links each item to the last subject row naming it and ranks it
 * by its start year group. It then adds subject languages missing from the table, sorts the items
 * and returns a consistency code. LanguageStatus looks a language up either on a record or on an
 * already built list. The fixture keeps one rule setup and one list, and build clears the list
 * before each use.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "data/LanguageList.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class LanguageListTest : public ::testing::Test {
protected:
    // Clearing first lets a test build repeatedly, as the loop over year-group cases does, without
    // items from an earlier case staying behind.
    int build(const StudentRecord& record)
    {
        list.clear();
        return BuildLanguageList(list, record, setup.catalogue, setup.definitions);
    }
    // This record form also depends on the record's consistency, unlike the form on a built list
    // used at the end of StatusOfListedLateAndMissingLanguages.
    int status(std::string_view name, const StudentRecord& record)
    {
        return LanguageStatus(name, record, setup.catalogue, setup.definitions);
    }

    RuleSetup setup;
    LanguageList list;
};

}  // namespace

TEST_F(LanguageListTest, InitialisedListHasEmptyItemsInSequence)
{
    // A fresh list numbers its items 1..kLanguageListSize in sequence, with no name and no subject
    // row.
    for (int k = 1; k <= kLanguageListSize; ++k) {
        EXPECT_TRUE(list.item(k).name.view().empty());
        EXPECT_EQ(list.item(k).sequence, k);
        EXPECT_EQ(list.item(k).row, 0);
    }
}

TEST_F(LanguageListTest, TableRowsBecomeItemsWithTheirSubjectRows)
{
    const StudentRecord record = RecordBuilder()
                                     .subject(4, "Englisch")
                                     .main()
                                     .subject(11, "Englisch")  // the last matching row wins
                                     .subject(12, "Latein")
                                     .language(1, "Englisch", "05", "12")
                                     .language(3, "Latein", "07", "--")
                                     .language(4, "Spanisch", "10", "12", true)
                                     .build();
    // Latein has "--" as its end year, which alone makes the result doubtful here.
    EXPECT_EQ(build(record), kLanguagesDoubtful);  // Latein has no end year group
    const LanguageItem& english = list.item(1);
    EXPECT_EQ(english.name.view(), "Englisch");
    EXPECT_EQ(english.tablePosition, 1);
    // Englisch appears in subject rows 4 and 11, and the item keeps 11.
    EXPECT_EQ(english.row, 11);
    // The rang follows the start year: Englisch from 05 gets 1 and Latein from 07 gets 2, while
    // the late Spanisch gets 0.
    EXPECT_EQ(english.rang, 1);
    EXPECT_EQ(english.continuous, 1);
    EXPECT_EQ(english.late, 0);

    const LanguageItem& latin = list.item(2);
    EXPECT_EQ(latin.tablePosition, 3);
    EXPECT_EQ(latin.row, 12);
    EXPECT_EQ(latin.rang, 2);
    EXPECT_EQ(latin.toYear, 0);
    EXPECT_EQ(latin.continuous, 1);

    const LanguageItem& spanish = list.item(3);
    EXPECT_EQ(spanish.tablePosition, 4);
    // Spanisch stands in no subject row, so row stays 0; being marked late, it gets rang 0 and is
    // not continuous.
    EXPECT_EQ(spanish.row, 0);
    EXPECT_EQ(spanish.rang, 0);
    EXPECT_EQ(spanish.late, 1);
    EXPECT_EQ(spanish.continuous, 0);
}

TEST_F(LanguageListTest, RangAndCodesByYearGroups)
{
    struct Case {
        const char* from;
        const char* to;
        bool late;
        int rang;
        int code;
    };
    // From these cases, a start at 05 gives rang 1, at 06 rang 2, and at 08 or 09 rang 3. An end
    // before 10 or a start at 10 or later gives rang 0, and such a start is consistent only when
    // marked late. An open end makes the code doubtful.
    const Case cases[] = {
        {"05", "10", false, 1, kLanguagesConsistent},
        {"05", "09", false, 0, kLanguagesConsistent},  // ended before year 10
        {"06", "12", false, 2, kLanguagesConsistent},
        {"08", "11", false, 3, kLanguagesConsistent},
        {"09", "--", false, 3, kLanguagesDoubtful},  // open end
        {"10", "12", false, 0, kLanguagesDoubtful},  // late start not marked as late
        {"10", "12", true, 0, kLanguagesConsistent},
        {"11", "12", true, 0, kLanguagesConsistent},
        {"--", "--", false, 1, kLanguagesDoubtful},  // no years at all read as year 0
    };
    for (const Case& c : cases) {
        const StudentRecord record = RecordBuilder().language(1, "Latein", c.from, c.to, c.late).build();
        EXPECT_EQ(build(record), c.code) << c.from << "-" << c.to;
        EXPECT_EQ(list.item(1).rang, c.rang) << c.from << "-" << c.to;
    }
}

TEST_F(LanguageListTest, SubjectLanguageMissingFromTheTableIsAdded)
{
    const StudentRecord record = RecordBuilder()
                                     .subject(4, "Englisch")
                                     .main()
                                     .subject(6, "Französisch")
                                     .subject(12, "Französisch")
                                     .language(1, "Englisch", "05", "12")
                                     .build();
    // Französisch stands in subject rows 6 and 12 but not in the table. It is added with table
    // position 0, no row and no years, and the code becomes kLanguageNotInTable.
    EXPECT_EQ(build(record), kLanguageNotInTable);
    const LanguageItem& added = list.item(2);
    EXPECT_EQ(added.name.view(), cp1252::fromUtf8("Französisch"));
    EXPECT_EQ(added.tablePosition, 0);
    EXPECT_EQ(added.row, 0);
    EXPECT_EQ(added.fromYear, 0);
    EXPECT_TRUE(list.item(3).name.view().empty());  // added once only
}

TEST_F(LanguageListTest, TableOutOfOrderIsSortedAndDoubtful)
{
    const StudentRecord record =
        RecordBuilder().language(1, "Latein", "07", "10").language(2, "Englisch", "05", "12").build();
    // Latein from 07 stands before Englisch from 05, so sorting swaps them. sequence keeps the
    // table order, giving item 1 sequence 2, and an out-of-order table makes the code doubtful.
    EXPECT_EQ(build(record), kLanguagesDoubtful);
    EXPECT_EQ(list.item(1).name.view(), "Englisch");
    EXPECT_EQ(list.item(1).sequence, 2);
    EXPECT_EQ(list.item(2).name.view(), "Latein");
    EXPECT_EQ(list.item(2).sequence, 1);
}

TEST_F(LanguageListTest, SortPutsTheLongerOfEqualStartsFirstAndNeverMovesMissingStartsForward)
{
    const StudentRecord record = RecordBuilder()
                                     .language(1, "Russisch", "--", "--")
                                     .language(2, "Latein", "07", "10")
                                     .language(3, "Englisch", "07", "12")
                                     .build();
    // Russisch without a start stays first. Latein and Englisch both start at 07, and Englisch,
    // which ends at 12, goes before Latein, which ends at 10.
    build(record);
    EXPECT_EQ(list.item(1).name.view(), "Russisch");
    EXPECT_EQ(list.item(2).name.view(), "Englisch");
    EXPECT_EQ(list.item(3).name.view(), "Latein");
}

TEST_F(LanguageListTest, EmptyTableRowsAreSkippedButPlaceholdersCount)
{
    const StudentRecord record =
        RecordBuilder().language(2, "Englisch", "05", "12").language(4, "   ???", "--", "--").build();
    build(record);
    EXPECT_EQ(list.item(1).tablePosition, 2);
    EXPECT_EQ(list.item(2).tablePosition, 4);
    EXPECT_EQ(list.item(2).name.view(), "   ???");
}

TEST_F(LanguageListTest, StatusOfListedLateAndMissingLanguages)
{
    const StudentRecord record = RecordBuilder()
                                     .language(1, "Englisch", "05", "12")
                                     .language(2, "Spanisch", "10", "12", true)
                                     .language(3, "Latein", "07", "10")
                                     .language(4, "Russisch", "11", "12", true)
                                     .build();
    // Listed and not late gives 0. Late gives 2 within the first two table entries and 1 beyond
    // them, as Russisch at entry 4 shows. A name not in the list gives 10.
    EXPECT_EQ(status("Englisch", record), 0);
    EXPECT_EQ(status("Spanisch", record), 2);  // one of the first two entries
    EXPECT_EQ(status("Russisch", record), 1);
    EXPECT_EQ(status("Griechisch", record), 10);
    EXPECT_EQ(status("", record), 10);  // unused items are never a match

    // A subject language missing from the table spoils every lookup on the record.
    const StudentRecord inconsistent = RecordBuilder(record).subject(12, "Französisch").build();
    // On the inconsistent record both results are 10 above the consistent ones: 0 becomes 10 and 2
    // becomes 12.
    EXPECT_EQ(status("Englisch", inconsistent), 10);
    EXPECT_EQ(status("Spanisch", inconsistent), 12);

    // The form on a built list does not look at the code.
    build(inconsistent);
    EXPECT_EQ(LanguageStatus("Englisch", list), 0);
    EXPECT_EQ(LanguageStatus("Spanisch", list), 2);
    // The added Französisch counts as listed and not late, so it gives 0.
    EXPECT_EQ(LanguageStatus(cp1252::fromUtf8("Französisch"), list), 0);
    EXPECT_EQ(LanguageStatus("Griechisch", list), 10);
}

TEST_F(LanguageListTest, StatusUsesThePlaceBeforeSorting)
{
    // Spanisch is the third table row but sorts second; its place before sorting counts.
    const StudentRecord record = RecordBuilder()
                                     .language(1, "Englisch", "07", "12")
                                     .language(2, "Latein", "08", "12")
                                     .language(3, "Spanisch", "05", "12", true)
                                     .build();
    // By table place 3 it is outside the first two entries, so its late status is 1 rather than 2.
    EXPECT_EQ(status("Spanisch", record), 1);
}
