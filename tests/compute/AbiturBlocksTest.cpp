/*
 * Checks ComputeAbiturBlocks, which turns a student record into block I, II and III sums plus a
 * BlockCounts record of counts and flags, and PrepareBlockVariant, which writes a variant's
 * assumed ratings into a record. BlockBuilder gives each subject row its four semester points,
 * credited semesters, the roles main, doubled or BLL subject, and its written and oral
 * examinations. Final takes ratings as recorded, while OralAdmission and Admission value open ones
 * at 15; the tests also require the input to stay unchanged and the factors to follow the
 * definitions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "compute/AbiturBlocks.h"
#include "support/BlockBuilder.h"
#include "support/BlockPrinters.h"

namespace velmora {

// Found by argument-dependent lookup, so gtest prints a failing BlockCounts field by field; the
// two late-language flags and the last three flags are printed with no separator between them.
void PrintTo(const BlockCounts& c, std::ostream* os)
{
    *os << "{I " << c.block1Results << "/" << c.block1Good << "/" << c.block1FromExams << ", rated "
        << c.ratedExams << ", parts " << c.parts << ", doubled " << c.doubledExams << "/" << c.doubledResults
        << ", reaching " << c.reaching << "/" << c.mainReaching << ", core " << c.coreDoubled << ", D/M/G "
        << c.deutsch << "/" << c.mathematik << "/" << c.geschichte << ", KM/R " << c.kunstMusik << "/"
        << c.religion << ", NW/FS " << c.science << "/" << c.language << ", sport " << c.sport << "/"
        << c.sportMarked << (c.sportMainSubject ? " HF" : "") << ", late " << c.lateLanguageRequiredCredited
        << c.lateLanguageForbiddenFree << ", flags " << c.languageNotListed << c.examRatingMismatch
        << c.bllTotalMissing << "}";
}

}  // namespace velmora

using namespace velmora;
using velmora::testing::BlockBuilder;
using velmora::testing::ComputeDefaults;

namespace {

// Blocks of the Final variant, in which open ratings add nothing, computed with default
// definitions unless others are passed.
AbiturBlocks finalBlocks(const StudentRecord& record, const ComputeDefaults& defaults = {})
{
    return ComputeAbiturBlocks(record, BlockVariant::Final, defaults.context());
}

// Compares every byte of the two records, so any field a computation wrote shows up.
bool sameBytes(const StudentRecord& a, const StudentRecord& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// The records read best with one subject row per line.
// clang-format off

TEST(AbiturBlocksTest, CompleteRecordGivesAllSumsAndCounts)
{
    // Rows 1 and 2 are doubled main subjects, rows 3 to 5 the other examination subjects, and rows
    // 7, 9 and 10 give only semester results.
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 11 12 13").credited("1111").main().doubled().written("12")
        .row(2, "Mathematik", "09 08 10 11").credited("1111").main().doubled().written("07")
        .row(3, "Geschichte und Politische Bildung", "12 12 13 14").credited("1111").written("11").oral("13")
        .row(4, "Englisch", "08 09 10 11").credited("1111").written("10")
        .row(5, "Biologie", "07 06 08 09").credited("1111").oral("12")
        .row(7, "Kunst und Gestaltung", "10 11 -- --").credited("1100")
        .row(9, "Sport", "13 14 15 12").credited("1110").marked("0100")
        .row(10, "Physik", "04 00 05 --").credited("1110");

    const AbiturBlocks blocks = finalBlocks(record);

    // II: 2*(10+11+12)+13 + 2*(9+8+10)+11; III: (13+36) + (11+21) + (14+22+13) + (11+30) + (9+36);
    // I: semesters 1-3 of rows 3-5, Kunst 2, Sport 3, Physik 04 and 05 (the credited 00 is ignored).
    EXPECT_EQ(blocks.result, (AbiturBlockResult{.gesamt = 517, .block1 = 157, .block2 = 144, .block3 = 216}));
    EXPECT_EQ(blocks.counts, (BlockCounts{
        .block1Results = 16, .block1Good = 15, .block1FromExams = 9,
        .ratedExams = 5, .parts = 10, .doubledExams = 2, .doubledResults = 8, .reaching = 5, .mainReaching = 2,
        .coreDoubled = 2, .deutsch = 4, .mathematik = 4, .geschichte = 4, .kunstMusik = 2, .religion = 0,
        .science = 4, .language = 4, .sport = 3, .sportMarked = 1}));
}

TEST(AbiturBlocksTest, RowRoles)
{
    // One record per case with its expected blocks and three of its counts.
    struct Case {
        const char* what;
        StudentRecord record;
        AbiturBlockResult expected;
        Word parts;
        Word block1Results;
        Word doubledResults;
    };
    // Traces: doubled Deutsch gives 2*30 + 12 = 72 in II and 12 + 3*10 = 42 in III; the BLL row
    // gives 12 + 3*12 = 48, or 12 with the BLL left out; Physik credited "1101" gives 10 + 11 + 13
    // = 34 in I.
    const Case cases[] = {
        {"doubled exam subject: semester 4 once in II (factor 1) and once in III",
         BlockBuilder().row(1, "Deutsch", "10 10 10 12").credited("1111").main().doubled().written("10"),
         {.gesamt = 114, .block1 = 0, .block2 = 72, .block3 = 42}, 2, 0, 4},
        {"credited 00 counts neither in I nor in II",
         BlockBuilder()
             .row(1, "Deutsch", "00 10 10 00").credited("1111").main().doubled()
             .row(10, "Physik", "00 05 00 --").credited("1110"),
         {.gesamt = 45, .block1 = 5, .block2 = 40, .block3 = 0}, 0, 1, 2},
        {"credited semester 4 with 00 of an exam subject is a Block III part",
         BlockBuilder().row(4, "Englisch", "10 10 10 00").credited("1111").written("08"),
         {.gesamt = 54, .block1 = 30, .block2 = 0, .block3 = 24}, 2, 3, 0},
        {"BLL subject without exam: only its semester 4 in III, the BLL through einbringen",
         BlockBuilder().row(5, "Physik", "10 10 10 12").credited("1111").bllSubject().bll("12", "12", "12"),
         {.gesamt = 78, .block1 = 30, .block2 = 0, .block3 = 48}, 1, 3, 0},
        {"BLL subject with the BLL not included",
         BlockBuilder().row(5, "Physik", "10 10 10 12").credited("1111").bllSubject()
             .bll("12", "12", "12", false),
         {.gesamt = 42, .block1 = 30, .block2 = 0, .block3 = 12}, 1, 3, 0},
        {"both exams chosen, one unrated: nothing from the exams",
         BlockBuilder().row(3, "Sozialkunde", "10 10 10 10").credited("1111").written("10").oral(),
         {.gesamt = 40, .block1 = 30, .block2 = 0, .block3 = 10}, 1, 3, 0},
        {"oral rating without the oral exam adds nothing",
         BlockBuilder().row(4, "Englisch", "10 10 10 10").credited("1111").written("10").oralRating("12"),
         {.gesamt = 70, .block1 = 30, .block2 = 0, .block3 = 40}, 2, 3, 0},
        {"unrated single exam is still a part",
         BlockBuilder().row(4, "Englisch", "10 10 10 10").credited("1111").written(),
         {.gesamt = 40, .block1 = 30, .block2 = 0, .block3 = 10}, 2, 3, 0},
        {"semester 4 not credited: no part from it",
         BlockBuilder().row(4, "Englisch", "10 10 10 10").credited("1110").written("10"),
         {.gesamt = 60, .block1 = 30, .block2 = 0, .block3 = 30}, 1, 3, 0},
        {"ordinary subject: all four credited semesters in I, uncredited ones not",
         BlockBuilder().row(10, "Physik", "10 11 12 13").credited("1101"),
         {.gesamt = 34, .block1 = 34, .block2 = 0, .block3 = 0}, 0, 3, 0},
        {"row without a subject counts nothing",
         BlockBuilder().row(11, "   - - -", "15 15 15 15").credited("1111").written("15"),
         {}, 0, 0, 0},
        {"no ratings, no credits",
         BlockBuilder().row(1, "Deutsch", "10 11 12 13"),
         {}, 0, 0, 0},
    };
    // SCOPED_TRACE labels any failure with the case text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AbiturBlocks blocks = finalBlocks(c.record);
        EXPECT_EQ(blocks.result, c.expected);
        EXPECT_EQ(blocks.counts.parts, c.parts);
        EXPECT_EQ(blocks.counts.block1Results, c.block1Results);
        EXPECT_EQ(blocks.counts.doubledResults, c.doubledResults);
    }
}

TEST(AbiturBlocksTest, ExamRatingMismatchAndRatedExams)
{
    struct Case {
        const char* what;
        StudentRecord record;
        bool mismatch;
        Word rated;
    };
    // The mismatch flag is expected for an open chosen examination, a rating without its
    // examination, or a rating text such as "7" that is not points; in these cases ratedExams is 1
    // whenever one chosen examination of the row holds valid points.
    const Case cases[] = {
        {"both chosen and rated",
         BlockBuilder().row(3, "Physik", "10 10 10 10").written("10").oral("11"), false, 1},
        {"both chosen, written open",
         BlockBuilder().row(3, "Physik", "10 10 10 10").written().oral("11"), true, 1},
        {"oral rating without oral exam",
         BlockBuilder().row(3, "Physik", "10 10 10 10").written("10").oralRating("12"), true, 1},
        {"written rating without written exam",
         BlockBuilder().row(3, "Physik", "10 10 10 10").oral().writtenRating("12"), true, 0},
        {"a text that is not points is no rating",
         BlockBuilder().row(3, "Physik", "10 10 10 10").written("7").oral("11"), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BlockCounts counts = finalBlocks(c.record).counts;
        EXPECT_EQ(counts.examRatingMismatch, c.mismatch);
        EXPECT_EQ(counts.ratedExams, c.rated);
    }
}

TEST(AbiturBlocksTest, OwnExamSumThreshold)
{
    // Own sum: credited semester 4 + 3 x written. 5 + 15 = 20 reaches the threshold, 4 + 15 does not.
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "05 05 05 05").credited("1111").main().doubled().written("05")
        .row(2, "Mathematik", "05 05 05 04").credited("1111").main().doubled().written("05")
        .row(4, "Englisch", "05 05 05 05").credited("1111").written("05")
        .row(6, "Französisch", "05 05 05 05").credited("1111").main().written("05");
    // Deutsch 5 + 15 = 20, Mathematik 4 + 15 = 19, Englisch and Französisch 20 each, so three rows
    // reach the threshold, and only Deutsch is both main and doubled among them.
    const BlockCounts counts = finalBlocks(record).counts;
    EXPECT_EQ(counts.reaching, 3);
    EXPECT_EQ(counts.mainReaching, 1);  // only doubled main subjects count here
}

TEST(AbiturBlocksTest, DoubledExamsAndCoreDoubledSubjects)
{
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").main().doubled().written("10")
        .row(4, "Englisch", "10 10 10 10").doubled().written("10")  // not a main subject
        .row(5, "Biologie", "10 10 10 10").doubled().oral("10")
        .row(6, "Latein", "10 10 10 10").main().doubled()
        .row(7, "Kunst und Gestaltung", "10 10 10 10").main().doubled();
    const ComputeDefaults defaults;
    BlockContext context = defaults.context();
    EXPECT_EQ(ComputeAbiturBlocks(record, BlockVariant::Final, context).counts.doubledExams, 2);
    // Deutsch, Englisch, Biologie, Latein: a listed language that is not late-beginning counts.
    EXPECT_EQ(ComputeAbiturBlocks(record, BlockVariant::Final, context).counts.coreDoubled, 4);
    // Only this entry of the reused context changes, and marking Latein drops it from the core
    // count, leaving 3.
    context.languageStatus[6 - 1] = 1;  // Latein begun late
    EXPECT_EQ(ComputeAbiturBlocks(record, BlockVariant::Final, context).counts.coreDoubled, 3);
}

TEST(AbiturBlocksTest, CreditObligationCounts)
{
    // Sums over all rows of a mark; science and language take the best single row.
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 -- --").credited("1111")
        .row(10, "Deutsch", "-- -- 10 10").credited("0011")
        .row(5, "Biologie", "10 10 10 10").credited("1110")
        .row(11, "Chemie", "10 00 10 10").credited("1111")
        .row(8, "evangelische Religion", "10 10 10 10").credited("0110")
        .row(12, "Philosophie", "10 10 10 10").credited("1000")
        .row(4, "Englisch", "10 10 10 10").credited("1100");
    // Deutsch counts two results from row 1 and two from row 10, since credited "--" semesters add
    // nothing; science takes the better of Biologie 3 and Chemie 3 (its 00 skipped); religion adds
    // row 8's two and Philosophie's one; language is Englisch's two.
    const BlockCounts counts = finalBlocks(record).counts;
    EXPECT_EQ(counts.deutsch, 4);
    EXPECT_EQ(counts.science, 3);
    EXPECT_EQ(counts.religion, 3);
    EXPECT_EQ(counts.language, 2);
    EXPECT_EQ(counts.mathematik, 0);
}

TEST(AbiturBlocksTest, SportCounts)
{
    struct Case {
        const char* what;
        StudentRecord record;
        Word sport;
        Word marked;
        bool mainSubject;
    };
    // In the second case only semesters 2 and 4 are credited with points, giving 2, while marked
    // semester 1 holds 00 and marked semester 3 is not credited; in the third, row 6's four plus
    // row 9's one give 5.
    const Case cases[] = {
        {"marked credited results",
         BlockBuilder().row(9, "Sport", "10 11 12 13").credited("1111").marked("0110"), 4, 2, false},
        {"a marked result that is not credited or has 0 points does not count",
         BlockBuilder().row(9, "Sport", "00 11 12 13").credited("1101").marked("1010"), 2, 0, false},
        // Sport as a main subject in an early row decides even when a later sport row is not one.
        {"sport main subject in row 6",
         BlockBuilder()
             .row(6, "Sport", "10 10 10 10").credited("1111").main()
             .row(9, "Sport", "10 -- -- --").credited("1000"),
         5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BlockCounts counts = finalBlocks(c.record).counts;
        EXPECT_EQ(counts.sport, c.sport);
        EXPECT_EQ(counts.sportMarked, c.marked);
        EXPECT_EQ(counts.sportMainSubject, c.mainSubject);
    }
}

TEST(AbiturBlocksTest, LateLanguageMarksComeFromTheLastLanguageRow)
{
    // Default rules: semesters 3 and 4 must be credited, none is forbidden.
    ComputeDefaults defaults;
    BlockContext context = defaults.context();
    // With status 2 on row 6 the late-language marks are judged; semester 4 is not credited, so
    // the required-credit mark fails, and the defaults forbid nothing.
    context.languageStatus[6 - 1] = 2;
    const StudentRecord lateOnly = BlockBuilder().row(6, "Französisch", "10 10 10 10").credited("1110");
    BlockCounts counts = ComputeAbiturBlocks(lateOnly, BlockVariant::Final, context).counts;
    EXPECT_FALSE(counts.lateLanguageRequiredCredited);
    EXPECT_TRUE(counts.lateLanguageForbiddenFree);

    // Crediting semester 4 with 00 still does not meet the requirement.
    const StudentRecord creditedWithZero =
        BlockBuilder().row(6, "Französisch", "10 10 10 00").credited("1111");
    counts = ComputeAbiturBlocks(creditedWithZero, BlockVariant::Final, context).counts;
    EXPECT_FALSE(counts.lateLanguageRequiredCredited);

    // Row 10 is now the last language row and its status is not 2, so the requirement is met.
    const StudentRecord laterLanguage = BlockBuilder()
        .row(6, "Französisch", "10 10 10 10").credited("1110")
        .row(10, "Latein", "10 10 10 10").credited("0000");
    counts = ComputeAbiturBlocks(laterLanguage, BlockVariant::Final, context).counts;
    EXPECT_TRUE(counts.lateLanguageRequiredCredited);

    defaults.definitions.SpaetbeginnSemester1 = 0;  // must not be credited
    // lateOnly credits semester 1, so the test expects the forbidden-free mark to fail once the
    // definition changes, with the context built earlier passed unchanged.
    counts = ComputeAbiturBlocks(lateOnly, BlockVariant::Final, context).counts;
    EXPECT_FALSE(counts.lateLanguageForbiddenFree);

    // With status 12 the test expects languageNotListed, while the required-credit mark stays set.
    context.languageStatus[6 - 1] = 12;
    counts = ComputeAbiturBlocks(lateOnly, BlockVariant::Final, context).counts;
    EXPECT_TRUE(counts.languageNotListed);
    EXPECT_TRUE(counts.lateLanguageRequiredCredited);  // only status 2 is judged
}

// Open chosen examinations and an open BLL under the three variants.
TEST(AbiturBlocksTest, VariantsValueOpenResults)
{
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").credited("1111").written()
        .row(3, "Geschichte und Politische Bildung", "10 10 10 10").credited("1111").written("09").oral()
        .row(5, "Biologie", "10 10 10 10").credited("1111").oral()
        .bll("12", "--", "--");
    struct Case {
        BlockVariant variant;
        int block3;
        Word rated;
        bool bllMissing;
    };
    const Case cases[] = {
        // Open ratings add 0; BLL recorded = the documentation alone: 3 x 12.
        {BlockVariant::Final, 10 + 10 + 10 + 36, 1, true},
        // Orals 15: Geschichte 10 + 2*9 + 15, Biologie 10 + 3*15; BLL projected (12+15)/2+0.6 -> 14.
        {BlockVariant::OralAdmission, 10 + 43 + 55 + 42, 2, true},
        // Every chosen exam 15; colloquium 15, total BLLPointsCurrent of the filled parts = 14.
        {BlockVariant::Admission, 55 + 43 + 55 + 42, 3, false},
    };
    const ComputeDefaults defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        const StudentRecord before = record;
        // The input must come back byte-identical even though the variants assume ratings.
        const AbiturBlocks blocks = ComputeAbiturBlocks(record, c.variant, defaults.context());
        EXPECT_TRUE(sameBytes(record, before));
        EXPECT_EQ(blocks.result,
                  (AbiturBlockResult{.gesamt = 90 + c.block3, .block1 = 90, .block2 = 0, .block3 = c.block3}));
        // ratedExams rises 1, 2, 3 as the variants fill more open examinations; only Admission
        // supplies the BLL total, so only there is the missing flag cleared.
        EXPECT_EQ(blocks.counts.ratedExams, c.rated);
        EXPECT_EQ(blocks.counts.bllTotalMissing, c.bllMissing);
    }
}

TEST(AbiturBlocksTest, PrepareBlockVariantWritesTheAssumptions)
{
    const ComputeDefaults defaults;
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").written()
        .row(3, "Physik", "10 10 10 10").written("09").oral()
        .row(4, "Englisch", "10 10 10 10").oralRating("x")  // oral not chosen
        .bll("--", "11", "--");

    StudentRecord admission = record;
    // Admission fills each chosen open examination and the open documentation with 15, keeps given
    // ratings and the rating of an unchosen oral, and derives the total as (15 + 11) / 2 + 0.6 =
    // 13.6, stored as 13.
    PrepareBlockVariant(admission, BlockVariant::Admission, defaults.definitions);
    EXPECT_EQ(admission.row(1).Bewertung_schr.get(), "15");
    EXPECT_EQ(admission.row(3).Bewertung_schr.get(), "09");
    EXPECT_EQ(admission.row(3).Bewertung_mdl.get(), "15");
    EXPECT_EQ(admission.row(4).Bewertung_mdl.get(), "x");
    EXPECT_EQ(admission.Bewertung_Doku.get(), "15");
    EXPECT_EQ(admission.Bewertung_Kollo.get(), "11");
    EXPECT_EQ(admission.Gesamtbewertung.get(), "13");  // (15 + 11) / 2 + 0.6

    StudentRecord oral = record;
    // OralAdmission fills only chosen orals; written examinations and the BLL total stay open.
    PrepareBlockVariant(oral, BlockVariant::OralAdmission, defaults.definitions);
    EXPECT_EQ(oral.row(1).Bewertung_schr.get(), "--");
    EXPECT_EQ(oral.row(3).Bewertung_mdl.get(), "15");
    EXPECT_EQ(oral.Gesamtbewertung.get(), "--");

    StudentRecord final = record;
    // Final assumes nothing, so the record keeps every byte.
    PrepareBlockVariant(final, BlockVariant::Final, defaults.definitions);
    EXPECT_TRUE(sameBytes(final, record));
}

TEST(AbiturBlocksTest, FactorsComeFromTheDefinitionsExceptTheAdmissionPair)
{
    ComputeDefaults defaults;
    defaults.definitions.FaktorSchriftlichBeiZwei = 3;
    defaults.definitions.FaktorMuendlichBeiZwei = 2;
    defaults.definitions.FaktorEinzelpruefung = 4;
    defaults.definitions.BlockIIFaktorSem1bis3 = 3;
    defaults.definitions.BlockIIFaktorSem4 = 2;
    defaults.definitions.FaktorBLL = 2;
    // Row 1 is doubled with 30 in semesters 1 to 3 and 10 in semester 4, giving II = 3*30 + 2*10;
    // Physik's pair uses factors 3 and 2, Englisch's single exam 4, and the BLL counts 2*12 = 24.
    const StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 10 10 10").credited("1111").main().doubled()
        .row(3, "Physik", "10 10 10 10").credited("0001").written("09").oral("12")
        .row(4, "Englisch", "10 10 10 10").credited("0001").written("05")
        .bll("12", "12", "12");
    const AbiturBlocks final = ComputeAbiturBlocks(record, BlockVariant::Final, defaults.context());
    EXPECT_EQ(final.result.block2, 3 * 30 + 2 * 10);
    EXPECT_EQ(final.result.block3, (10 + 27 + 24) + (10 + 20) + 24);
    // Under Admission the pair counts 2*9 + 1*12 regardless of the definitions, while the single
    // examination and the BLL keep their factors.
    const AbiturBlocks admission = ComputeAbiturBlocks(record, BlockVariant::Admission, defaults.context());
    EXPECT_EQ(admission.result.block3, (10 + 18 + 12) + (10 + 20) + 24);
}

// clang-format on
