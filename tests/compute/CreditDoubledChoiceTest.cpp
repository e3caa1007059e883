/*
 * Tests the choice of the two main subjects counted doubled at three levels. ChooseDoubledPair
 * picks two positions from a list of candidates. DoubledCandidates builds that list from a student
 * record. ChooseDoubledMainSubjects writes the choice back into the record as credits and doubling
 * marks. Each test makes its own CreditDefaults, so every expectation follows the default
 * definitions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "compute/CreditDoubledChoice.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditDoubledChoiceTest, PairSearchRules)
{
    const CreditDefaults defaults;
    // In the third case the partner pairs are (0,2) with 40 + 25 = 65 and (0,3) with 60, and the
    // better one is kept although the worse one is met later. In the last case neither candidate
    // qualifies, yet both positions are still returned.
    const struct {
        const char* what;
        std::vector<DoubledCandidate> candidates;  // rows do not matter here
        std::pair<int, int> expected;              // 0-based positions, in the order found
    } cases[] = {
        {"50, 45, 45 with only the third a partner: 190 with the partner",
         {{1, 50, false}, {2, 45, false}, {3, 45, true}},
         {0, 2}},
        {"among equal values the pair seen last wins",
         {{1, 40, false}, {2, 30, true}, {3, 30, true}, {4, 20, false}},
         {0, 1}},
        {"a better pair seen earlier stays before a worse one seen later",
         {{1, 40, false}, {2, 30, false}, {3, 25, true}, {4, 20, true}},
         {0, 2}},
        {"no partner subject: the two highest sums",
         {{1, 40, false}, {2, 30, false}, {3, 20, false}},
         {0, 1}},
        {"below BlockIIMinimum: the two highest sums", {{1, 17, true}, {2, 17, true}, {3, 10, true}}, {0, 1}},
        {"exactly BlockIIMinimum qualifies", {{1, 30, false}, {2, 20, false}, {3, 15, true}}, {0, 2}},
        {"two candidates that do not qualify are taken", {{1, 10, false}, {2, 9, false}}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result compares as a std::pair, so (0, 2) and (2, 0) differ and the order in which
        // positions are reported is checked too.
        EXPECT_EQ(ChooseDoubledPair(c.candidates, defaults.definitions), c.expected);
    }
}

TEST(CreditDoubledChoiceTest, CandidatesAreWrittenMainSubjectsGradedWithTwoPoints)
{
    const CreditDefaults defaults;
    // Physik gets 01 in its third semester, which keeps it out. Of the three candidates left,
    // Englisch in row 4 comes first with 48 points and carries the partner mark.
    StudentRecord record = FourWrittenMainSubjects().row(6, "Physik", "11 11 01 11");
    const std::vector<DoubledCandidate> candidates = DoubledCandidates(record, defaults.credit());
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].row, 4);
    EXPECT_EQ(candidates[0].sum, 48);
    EXPECT_EQ(candidates[1].row, 1);
    EXPECT_EQ(candidates[2].row, 5);
    EXPECT_TRUE(candidates[0].partner);

    // A late-beginning language of the list is no candidate.
    record = RecordBuilder(record).language(1, "Englisch", "11", "12", true).build();
    EXPECT_EQ(DoubledCandidates(record, defaults.credit()).size(), 2u);
}

TEST(CreditDoubledChoiceTest, ChosenPairIsCreditedAndMarked)
{
    const CreditDefaults defaults;
    StudentRecord record = FourWrittenMainSubjects();
    // Entry 5 of row 4 is uncredited and entry 6 gets points, so the later check over all six
    // entries shows that these saved entries are credited as well.
    record.row(4).Semesterdaten[4].Anrechnung = 0;
    record.row(4).Semesterdaten[5].Bewertung.set("07");
    ChooseDoubledMainSubjects(record, defaults.credit());
    // Englisch 48 + Physik 44: every other row with a subject loses its credits and marks.
    EXPECT_EQ(Credits(record, 1, 7), "0000 0000 0000 1111 0000 1111 0000");
    // Rows 1 and 7 carry a doubling mark in the fixture, as the last test finds it kept there, so
    // this shows that a successful choice clears older marks.
    for (int n : {1, 2, 5, 7})
        EXPECT_EQ(record.row(n).doppeltWerten, 0) << n;
    EXPECT_EQ(record.row(4).doppeltWerten, 1);
    EXPECT_EQ(record.row(6).doppeltWerten, 1);
    EXPECT_EQ(Credits(record.row(4), 6), "111111") << "the saved entries are marked too";
    EXPECT_EQ(Credits(record.row(12)), "1111") << "an empty row is left alone";
}

TEST(CreditDoubledChoiceTest, FewerThanTwoCandidatesLeaveAllUncredited)
{
    const CreditDefaults defaults;
    // Englisch misses semester 3, Biologie has 01 and Physik loses its written examination, which
    // leaves fewer than two candidates.
    StudentRecord record = FourWrittenMainSubjects()
                               .row(4, "Englisch", "12 12 -- 12")
                               .row(5, "Biologie", "01 09 09 09")
                               .row(6, "Physik", "11 11 11 11");
    record.row(6).Pruefung_schr = 0;
    ChooseDoubledMainSubjects(record, defaults.credit());
    // With no pair to choose, every credit in rows 1 to 7 is withdrawn, while the doubling marks
    // of rows 1 and 7 stay as they were.
    EXPECT_EQ(Credits(record, 1, 7), "0000 0000 0000 0000 0000 0000 0000");
    EXPECT_EQ(record.row(1).doppeltWerten, 1);
    EXPECT_EQ(record.row(7).doppeltWerten, 1);
}
