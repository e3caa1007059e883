#include <gtest/gtest.h>

#include <cstring>

#include "compute/CreditBlockII.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditBlockIITest, TooFewWrittenMainSubjects)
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

TEST(CreditBlockIITest, EnoughWrittenMainSubjectsChooseAtOnce)
{
    const CreditDefaults defaults;
    StudentRecord record = FourWrittenMainSubjects();
    EXPECT_FALSE(NeedsExamProposal(record, defaults.definitions));
    EXPECT_TRUE(BestMainSubjectsForBlockIIInGroup(record, defaults.credit()));
    EXPECT_EQ(record.row(4).doppeltWerten + record.row(6).doppeltWerten, 2);
    EXPECT_EQ(record.row(2).Pruefung_schr, 0) << "no compulsory examinations without a proposal";
}

TEST(CreditBlockIITest, GroupMessage)
{
    EXPECT_EQ(BlockIIGroupMessage({0, 7}), "");
    EXPECT_EQ(BlockIIGroupMessage({2, 5}),
              "Bei 2 Schülern dieser Gruppe (insg. 7 Schüler)\rwurden keine 2x-Fächer vorgeschlagen, da die "
              "Anzahl gewählter\r(schr.) Prüfungsfächer nicht ausreichte!");
}
