#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compute/CreditBlockII.h"
#include "compute/CreditDoubledChoice.h"
#include "compute/CreditExamProposal.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(ChooseDoubledPair, PairSearchRules)
{
    const CreditDefaults defaults;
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
        EXPECT_EQ(ChooseDoubledPair(c.candidates, defaults.definitions), c.expected);
    }
}

namespace {

// Written main subjects Deutsch (sum 40), Englisch (48), Biologie (36), Physik (44) and
// Mathematik without a written examination; earlier credits and marks everywhere.
BlockBuilder mainSubjects()
{
    // clang-format off
    return BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").main().written().credited("1111").doubled()
        .row(2, "Mathematik", "15 15 15 15").main().credited("1111")
        .row(4, "Englisch", "12 12 12 12").main().written().credited("1010")
        .row(5, "Biologie", "09 09 09 09").main().written()
        .row(6, "Physik", "11 11 11 11").main().written()
        .row(7, "Kunst und Gestaltung", "13 13 13 13").written().credited("1100").doubled()
        .row(12, "   - - -", "-- -- -- --").credited("1111");
    // clang-format on
}

}  // namespace

TEST(ChooseDoubledMainSubjects, CandidatesAreWrittenMainSubjectsGradedWithTwoPoints)
{
    const CreditDefaults defaults;
    StudentRecord record = mainSubjects().row(6, "Physik", "11 11 01 11");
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

TEST(ChooseDoubledMainSubjects, ChosenPairIsCreditedAndMarked)
{
    const CreditDefaults defaults;
    StudentRecord record = mainSubjects();
    record.row(4).Semesterdaten[4].Anrechnung = 0;
    record.row(4).Semesterdaten[5].Bewertung.set("07");
    ChooseDoubledMainSubjects(record, defaults.credit());
    // Englisch 48 + Physik 44: every other row with a subject loses its credits and marks.
    EXPECT_EQ(Credits(record, 1, 7), "0000 0000 0000 1111 0000 1111 0000");
    for (int n : {1, 2, 5, 7})
        EXPECT_EQ(record.row(n).doppeltWerten, 0) << n;
    EXPECT_EQ(record.row(4).doppeltWerten, 1);
    EXPECT_EQ(record.row(6).doppeltWerten, 1);
    EXPECT_EQ(Credits(record.row(4), 6), "111111") << "the saved entries are marked too";
    EXPECT_EQ(Credits(record.row(12)), "1111") << "an empty row is left alone";
}

TEST(ChooseDoubledMainSubjects, FewerThanTwoCandidatesLeaveAllUncredited)
{
    const CreditDefaults defaults;
    StudentRecord record = mainSubjects()
                               .row(4, "Englisch", "12 12 -- 12")
                               .row(5, "Biologie", "01 09 09 09")
                               .row(6, "Physik", "11 11 11 11");
    record.row(6).Pruefung_schr = 0;
    ChooseDoubledMainSubjects(record, defaults.credit());
    EXPECT_EQ(Credits(record, 1, 7), "0000 0000 0000 0000 0000 0000 0000");
    EXPECT_EQ(record.row(1).doppeltWerten, 1);
    EXPECT_EQ(record.row(7).doppeltWerten, 1);
}

TEST(ProposeExamSubjects, SingleEligibleScienceOrLanguage)
{
    const CreditDefaults defaults;
    const struct {
        const char* what;
        const char* biologie;  // row 5, "--" = no such row
        const char* chemie;    // row 10
        const char* englisch;  // row 4
        bool lateEnglisch;
        const char* expected;  // Pruefung_schr and Pruefung_mdl of rows 5, 10 and 4
    } cases[] = {
        {"one science", "10 10 10 10", "--", "--", false, "10 00 00"},
        {"one language: written only", "--", "--", "10 10 10 10", false, "00 00 10"},
        {"a science and a language: the language gets the oral examination", "10 10 10 10", "--",
         "10 10 10 10", false, "00 00 01"},
        {"two sciences: nothing", "10 10 10 10", "08 08 08 08", "--", false, "00 00 00"},
        {"a semester below 2 points", "10 10 01 10", "08 08 08 08", "--", false, "00 10 00"},
        {"a late-beginning language is not eligible", "10 10 10 10", "--", "10 10 10 10", true, "10 00 00"},
    };
    const auto exams = [](const SubjectSlot& slot) {
        return std::string{char('0' + slot.Pruefung_schr), char('0' + slot.Pruefung_mdl)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BlockBuilder fixture;
        if (std::string_view(c.biologie) != "--")
            fixture.row(5, "Biologie", c.biologie);
        if (std::string_view(c.chemie) != "--")
            fixture.row(10, "Chemie", c.chemie);
        if (std::string_view(c.englisch) != "--")
            fixture.row(4, "Englisch", c.englisch);
        RecordBuilder builder(fixture.build());
        builder.language(1, "Englisch", c.lateEnglisch ? "11" : "05", "12", c.lateEnglisch);
        StudentRecord record = builder.build();
        ProposeExamSubjects(record, defaults.credit());
        EXPECT_EQ(exams(record.row(5)) + " " + exams(record.row(10)) + " " + exams(record.row(4)),
                  c.expected);
    }
}

TEST(BestMainSubjectsForBlockII, TooFewWrittenMainSubjects)
{
    const CreditDefaults defaults;
    // Deutsch and Mathematik are main subjects without an examination; Biologie is the only
    // eligible science, Englisch the only language.
    // clang-format off
    const StudentRecord start = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").main()
        .row(2, "Mathematik", "12 12 12 12").main()
        .row(4, "Englisch", "11 11 11 11").main().written().credited("1111")
        .row(5, "Biologie", "09 09 09 09").main();
    // clang-format on
    EXPECT_TRUE(NeedsExamProposal(start, defaults.definitions));

    StudentRecord record = start;
    EXPECT_FALSE(BestMainSubjectsForBlockII(record, defaults.credit(), false));
    EXPECT_EQ(std::memcmp(&record, &start, sizeof record), 0);
    EXPECT_FALSE(BestMainSubjectsForBlockIIInGroup(record, defaults.credit()));
    EXPECT_EQ(std::memcmp(&record, &start, sizeof record), 0);

    // Yes: Deutsch and Mathematik written, Englisch oral as well as written is not proposed
    // (it has the written one); the best pair with a partner is Mathematik and Englisch.
    EXPECT_TRUE(BestMainSubjectsForBlockII(record, defaults.credit(), true));
    EXPECT_EQ(record.row(1).Pruefung_schr, 1);
    EXPECT_EQ(record.row(2).Pruefung_schr, 1);
    EXPECT_EQ(record.row(4).Pruefung_mdl, 0);
    EXPECT_EQ(record.row(5).Pruefung_schr, 0) << "two eligible subjects: no written proposal";
    EXPECT_EQ(Credits(record, 1, 5), "0000 1111 0000 1111 0000");
    EXPECT_EQ(record.row(2).doppeltWerten + record.row(4).doppeltWerten, 2);
}

TEST(BestMainSubjectsForBlockII, EnoughWrittenMainSubjectsChooseAtOnce)
{
    const CreditDefaults defaults;
    StudentRecord record = mainSubjects();
    EXPECT_FALSE(NeedsExamProposal(record, defaults.definitions));
    EXPECT_TRUE(BestMainSubjectsForBlockIIInGroup(record, defaults.credit()));
    EXPECT_EQ(record.row(4).doppeltWerten + record.row(6).doppeltWerten, 2);
    EXPECT_EQ(record.row(2).Pruefung_schr, 0) << "no compulsory examinations without a proposal";
}

TEST(BestMainSubjectsForBlockII, GroupMessage)
{
    EXPECT_EQ(BlockIIGroupMessage({0, 7}), "");
    EXPECT_EQ(BlockIIGroupMessage({2, 5}),
              "Bei 2 Schülern dieser Gruppe (insg. 7 Schüler)\rwurden keine 2x-Fächer vorgeschlagen, da die "
              "Anzahl gewählter\r(schr.) Prüfungsfächer nicht ausreichte!");
}
