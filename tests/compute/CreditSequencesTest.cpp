/*
 * Tests the crediting sequences. CreditAutomatic runs on a hand-built record and on a sample
 * student, where its credits must match those of sample::CreditForAbitur and lead to the expected
 * Abitur blocks and grade. A second run of CreditAutomatic must leave the record unchanged byte
 * for byte. CreditOptimalBlockI is checked on a record holding only four rows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

#include "compute/CreditSequences.h"
#include "compute/CreditWithdraw.h"
#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "data/sample/SampleCohort.h"
#include "data/sample/SampleCredits.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Returns the first student whose stored surname equals the given UTF-8 surname after conversion
// to CP1252. When none matches it throws, which makes the calling test fail instead of reading a
// missing record.
const StudentRecord& studentNamed(const std::vector<StudentRecord>& cohort, std::string_view surname)
{
    for (const StudentRecord& record : cohort) {
        if (record.Name == cp1252::fromUtf8(surname))
            return record;
    }
    throw std::runtime_error("no such student");
}

}  // namespace

TEST(CreditSequencesTest, AutomaticKeepsEarlierCreditsAndTheDoublingMarks)
{
    const CreditDefaults defaults;
    // clang-format off
    StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").main().written("10").doubled()
        .row(2, "Mathematik", "09 09 09 09").main().written("09")
        .row(4, "Englisch", "12 12 12 12").main().written("12")
        .row(5, "Biologie", "11 11 11 11").main()
        .row(10, "Informatik", "01 01 01 01").credited("1100")
        .row(11, "Geografie", "13 13 13 13")
        .row(12, "Sozialkunde", "12 12 12 12");
    // clang-format on
    CreditAutomatic(record, defaults.credit());
    // Examination and doubled rows in full, Biologie as the natural science, then Block I is
    // filled around the weak results credited before: they are not withdrawn.
    EXPECT_EQ(Credits(record, 1, 5), "1111 1111 0000 1111 1111");
    // Informatik keeps its earlier "1100" although its 01 points are the weakest. Geografie is
    // credited in full and Sozialkunde in three semesters.
    EXPECT_EQ(Credits(record, 10, 12), "1100 1111 1110");
    EXPECT_EQ(record.row(1).doppeltWerten, 1);
    EXPECT_EQ(record.row(4).doppeltWerten, 0) << "the doubled subjects are not chosen";
}

TEST(CreditSequencesTest, AutomaticMatchesCarefulCreditingOnASampleStudent)
{
    const CreditDefaults defaults;
    const std::vector<StudentRecord> cohort =
        MakeSampleCohort({defaults.catalogue, defaults.settings, defaults.definitions});
    // Lina Krause: everything graded, examination and doubled subjects chosen, nothing credited.
    const StudentRecord& krause = studentNamed(cohort, "Krause");
    // Asserts that Krause starts with no credits at all before the two crediting paths are
    // compared.
    for (int n = 1; n <= kSubjectRows; ++n)
        ASSERT_EQ(Credits(krause.row(n)), "0000") << n;

    StudentRecord automatic = krause;
    CreditAutomatic(automatic, defaults.credit());
    StudentRecord careful = krause;
    sample::CreditForAbitur(careful, {defaults.catalogue, defaults.settings, defaults.definitions});
    for (int n = 1; n <= kSubjectRows; ++n)
        EXPECT_EQ(Credits(automatic.row(n)), Credits(careful.row(n))) << n;

    const AbiturBlocks blocks = ComputeAbiturBlocks(automatic, BlockVariant::Final, defaults.context());
    EXPECT_EQ(blocks.counts.block1Results, defaults.definitions.BlockIAnzahl);
    EXPECT_EQ(blocks.counts.doubledResults, 8);
    EXPECT_EQ(blocks.result, (AbiturBlockResult{576, 233, 151, 192}));
    EXPECT_EQ(FormatGrade(AbiturGrade(blocks.result.gesamt, defaults.definitions)), "2,2");

    // Running it again changes nothing.
    StudentRecord again = automatic;
    CreditAutomatic(again, defaults.credit());
    EXPECT_EQ(std::memcmp(&again, &automatic, sizeof again), 0);
}

TEST(CreditSequencesTest, OptimalBlockIMeetsTheObligationsThenFillsBlockI)
{
    const CreditDefaults defaults;
    // clang-format off
    StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "08 08 08 08")
        .row(7, "Kunst und Gestaltung", "05 06 07 08")
        .row(10, "Informatik", "14 14 14 14")
        .row(11, "Geografie", "13 13 13 13");
    // clang-format on
    CreditOptimalBlockI(record, defaults.credit());
    // Deutsch 4 and Kunst 2 by obligation, then the best 7 of the rest: Informatik 4 and
    // Geografie 3, not Kunst's weaker semesters.
    EXPECT_EQ(Credits(record.row(1)), "1111");
    // Kunst's two obligated results are its best semesters, 07 and 08, hence "0011". Geografie
    // supplies the last three of the seven, with its fourth semester left out.
    EXPECT_EQ(Credits(record.row(7)), "0011");
    EXPECT_EQ(Credits(record, 10, 11), "1111 1110");
}
