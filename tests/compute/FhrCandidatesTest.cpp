/*
 * Tests the helpers of the FHR computation. ForEachFhrPair visits pairs of 1-based indices in a
 * fixed order. FhrCandidateList sorts stably by summed points. FhrRowMarks must answer each
 * attribute query for a row exactly as FindSubject would for that row's subject name.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "compute/FhrCandidates.h"
#include "data/Catalogue.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(FhrCandidatesTest, PairOrderOfBothSearches)
{
    // Collects each (j, a) that the callback receives, so the comparisons below check both the
    // pairs and their order.
    const auto pairs = [](int k) {
        std::vector<std::pair<int, int>> seen;
        ForEachFhrPair(k, [&](int j, int a) { seen.emplace_back(j, a); });
        return seen;
    };
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(pairs(1), Pairs{});
    EXPECT_EQ(pairs(2), (Pairs{{1, 2}}));
    EXPECT_EQ(pairs(3), (Pairs{{2, 3}, {1, 3}, {1, 2}}));
    // For four items the callback runs seven times and visits both (3, 2) and (2, 3). The first
    // member counts down from 3 to 1.
    EXPECT_EQ(pairs(4), (Pairs{{3, 4}, {3, 2}, {2, 4}, {2, 3}, {1, 4}, {1, 3}, {1, 2}}));
}

TEST(FhrCandidatesTest, SortKeepsTheOrderOfEqualSums)
{
    FhrCandidateList list;
    list.add(1, 9, 9);
    list.add(2, 10, 10);
    list.add(4, 8, 10);
    list.add(5, 0, 0);
    list.add(6, 12, 8);
    // The sums are 18, 20, 18, 0 and 20 for rows 1, 2, 4, 5 and 6. Sorting from high to low while
    // keeping insertion order among equal sums gives 2, 6, 1, 4, 5.
    list.sortBySum();
    std::vector<int> rows;
    for (const FhrCandidate& entry : list)
        rows.push_back(entry.row);
    EXPECT_EQ(rows, (std::vector<int>{2, 6, 1, 4, 5}));
    // Row 5, with 0 and 0, is the one entry not counted as having points.
    EXPECT_EQ(list.countWithPoints(), 4);
}

TEST(FhrCandidatesTest, RowMarksAnswerAsFindSubject)
{
    SubjectCatalogue catalogue;
    SetDefaultCatalogue(catalogue);
    // A catalogue of its own: a second "Informatik" that counts as a natural science, and a
    // blank entry 0 renamed and flagged (its index means "not found").
    catalogue[25].Fachname.set("Informatik");
    catalogue[25].istNaturwissenschaft = 1;
    catalogue[0].Fachname.set("Chemie");
    catalogue[0].istFremdsprache = 1;

    RecordBuilder builder;
    const char* names[] = {"Deutsch",     "Mathematik", "Geografie", "Englisch",  "Chemie",  "Informatik",
                           "Sozialkunde", "Physik",     "Sport",     "Unbekannt", "   - - -"};
    int row = 1;
    for (const char* name : names)
        builder.subject(row++, name);
    const StudentRecord record = builder;

    const FhrRowMarks marks(record, catalogue);
    // Every row up to kSubjectRows is compared, so rows the builder left empty are checked as
    // well.
    for (int r = 1; r <= kSubjectRows; ++r) {
        for (int attribute : {kAttrFach1, kAttrFach2, kAttrFremdsprache, kAttrNaturwissenschaft,
                              kAttrFHRGesellschaftsfach, kAttrCoreOrScienceOrLanguage}) {
            EXPECT_EQ(marks.has(r, attribute),
                      FindSubject(catalogue, record.row(r).Fachname.view(), attribute) != 0)
                << "row " << r << ", attribute " << attribute;
        }
    }
    // Informatik counts as a natural science only through catalogue entry 25, so the lookup must
    // look past the first entry with that name.
    EXPECT_TRUE(marks.has(6, kAttrNaturwissenschaft));
    // Chemie matches entry 0, whose index reads as not found, so entry 0's language flag is never
    // seen.
    EXPECT_FALSE(marks.has(5, kAttrFremdsprache));
}
