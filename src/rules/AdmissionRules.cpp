#include "rules/AdmissionRules.h"

#include "compute/Points.h"
#include "data/Catalogue.h"
#include "data/RecordRows.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

using O = TestOutcome;
using R = FindingReason;
using F = FindingField;

// What sets the three tests apart.
struct Family {
    BlockVariant variant;
    bool ratingsMatchExams;     // test 165
    bool mainSubjectsReaching;  // test 166
    bool subjectsReaching;      // test 167
};

// The written admission checks none of tests 165-167, the oral admission only test 167, and the
// final result all three.
constexpr Family kWritten{BlockVariant::Admission, false, false, false};
constexpr Family kOral{BlockVariant::OralAdmission, false, false, true};
constexpr Family kFinal{BlockVariant::Final, true, true, true};

// Sport results of a main-subject sport row that must be credited.
constexpr int kSportMainSubjectResults = 4;

void failWhen(TestResultTable& table, int number, bool failed)
{
    // A pass is written as well, so the test gets an explicit outcome either way.
    table.set(number, failed ? O::Error : O::Passed);
}

// The same, with the reason of a failure.
void failWhen(TestResultTable& table, bool failed, const Finding& finding)
{
    // The finding's test number picks the test, and the finding is noted only on failure.
    failWhen(table, finding.test, failed);
    if (failed)
        table.note(finding);
}

Finding blockFinding(int test, FindingReason reason, int block, int value, int limit)
{
    // A block finding carries block number, value and limit as its numbers, with no subject and no
    // place.
    return {test, reason, {}, {block, value, limit}, {}};
}

// The examinations chosen without rating (test 160), or where ratings and the chosen
// examinations of a subject do not match (test 165): one of two chosen examinations unrated,
// a rating beside a single chosen examination.
void noteExamRatings(const StudentRecord& record, int test, bool mismatch, TestResultTable& table)
{
    for (int row = 1; row <= kSubjectRows; ++row) {
        const SubjectSlot& slot = record.row(row);
        // Index 0 is the written examination and 1 the oral one, matching the `oral` loop index
        // below.
        const bool chosen[2] = {slot.Pruefung_schr == 1, slot.Pruefung_mdl == 1};
        if (!chosen[0] && !chosen[1])
            continue;
        const bool rated[2] = {ValidPoints(slot.Bewertung_schr.view()) >= 0,
                               ValidPoints(slot.Bewertung_mdl.view()) >= 0};
        const bool both = chosen[0] && chosen[1];
        for (int oral = 0; oral < 2; ++oral) {
            const FindingPlace place = SubjectPlace(oral == 1 ? F::BewertungMdl : F::BewertungSchr, row);
            // For test 160 (mismatch false), every chosen but unrated examination is noted. For
            // test 165 it is noted only where both examinations of the row are chosen.
            if (chosen[oral] && !rated[oral] && (both || !mismatch))
                table.note({test, R::ExamNotRated, slot.Fachname.get(), {oral}, place});
            // Only test 165 notes a rating without a chosen examination, and it places the finding
            // at the examination field rather than the rating field.
            if (mismatch && !chosen[oral] && rated[oral])
                table.note({test,
                            R::ExamRatedNotChosen,
                            slot.Fachname.get(),
                            {oral},
                            SubjectPlace(oral == 1 ? F::PruefungMdl : F::PruefungSchr, row)});
        }
    }
}

// The first row of an area a credit obligation counts, for the place of its finding.
int firstRowWith(const StudentRecord& record, const SubjectCatalogue& catalogue, int attribute)
{
    const RowAttributes attributes(record, catalogue);
    for (int row = 1; row <= kSubjectRows; ++row) {
        // Rows with an empty name are skipped. A result of 0 means no row has the attribute, and
        // callers then leave subject and place empty.
        if (!IsEmptyName(record.row(row).Fachname.view()) && attributes.has(row, attribute))
            return row;
    }
    return 0;
}

// Tests 160-167: the examinations and Block III.
void judgeBlockIII(const StudentRecord& record, const AbiturBlocks& blocks, const Family& family,
                   const AbiturDefinitions& d, TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    const int exams = d.AnzahlPruefungsfaecher;
    // Tests 160 and 162 start as passed and are lowered to Error by the checks below.
    table.set(160, O::Passed);
    table.set(162, O::Passed);
    if (record.einbringen == 1) {
        // The BLL takes the place of one examination. The semester 4 of its subject is a Block
        // III part of its own (the BLL's share beside the BLL points); it is not one of the
        // two parts per examination.
        if (c.ratedExams != exams - 1)
            table.set(160, O::Error);
        if (c.bllTotalMissing) {
            if (family.variant == BlockVariant::OralAdmission) {
                // For the oral admission, a missing BLL total only raises test 160 to a hint, and
                // the written admission ignores it.
                table.raise(160, O::Hint);
            } else if (family.variant == BlockVariant::Final) {
                table.set(160, O::Error);
                table.note({160, R::BllTotalMissing, {}, {}, FieldPlace(F::Gesamtbewertung)});
            }
        }
        // Example: with 5 examinations and a BLL, 4 rated examinations and 8 parts outside the BLL
        // subject's own parts are expected.
        if (c.parts - c.bllSubjectParts != 2 * (exams - 1))
            table.set(162, O::Error);
        // The parts count is noted whether or not test 162 failed.
        table.note({162, R::BlockIIIPartsWrong, {}, {c.parts - c.bllSubjectParts, 2 * (exams - 1)}, {}});
    } else {
        if (c.ratedExams != exams)
            table.set(160, O::Error);
        if (c.parts != 2 * exams)
            table.set(162, O::Error);
        table.note({162, R::BlockIIIPartsWrong, {}, {c.parts, 2 * exams}, {}});
    }
    const int expectedRated = record.einbringen == 1 ? exams - 1 : exams;
    // expectedRated repeats the count checked above, so the rated-exams finding and the per-row
    // notes appear only when that count is off.
    if (c.ratedExams != expectedRated) {
        table.note({160, R::RatedExamsWrong, {}, {c.ratedExams, expectedRated}, {}});
        noteExamRatings(record, 160, false, table);
    }
    const int block3 = blocks.result.block3;
    // Block III points must lie between BlockIIIMinimum and BlockIIIMaximum; the lower bound is
    // test 161 and the upper bound test 163.
    failWhen(table, block3 < d.BlockIIIMinimum,
             blockFinding(161, R::BlockPointsTooLow, 3, block3, d.BlockIIIMinimum));
    failWhen(table, block3 > d.BlockIIIMaximum,
             blockFinding(163, R::BlockPointsTooHigh, 3, block3, d.BlockIIIMaximum));
    if (family.mainSubjectsReaching)
        failWhen(table, c.mainReaching < d.DoppelhauptfaecherUeberSchwelle,
                 {166, R::TooFewMainReaching, {}, {c.mainReaching, d.DoppelhauptfaecherUeberSchwelle}, {}});
    if (family.subjectsReaching)
        failWhen(table, c.reaching < d.PruefungsfaecherUeberSchwelle,
                 {167, R::TooFewReaching, {}, {c.reaching, d.PruefungsfaecherUeberSchwelle}, {}});
}

// Tests 140-144: the subjects counted double and Block II.
void judgeBlockII(const AbiturBlocks& blocks, const AbiturDefinitions& d, TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    const int doubled = d.AnzahlDoppelfaecher;
    const int block2 = blocks.result.block2;
    failWhen(table, c.doubledExams != doubled,
             {140, R::DoubledExamsWrong, {}, {c.doubledExams, doubled}, {}});
    failWhen(table, block2 < d.BlockIIMinimum,
             blockFinding(141, R::BlockPointsTooLow, 2, block2, d.BlockIIMinimum));
    // Each doubled subject brings four results, so 2 doubled subjects require 8.
    failWhen(table, c.doubledResults != 4 * doubled,
             blockFinding(142, R::BlockResultCountWrong, 2, c.doubledResults, 4 * doubled));
    failWhen(table, block2 > d.BlockIIMaximum,
             blockFinding(143, R::BlockPointsTooHigh, 2, block2, d.BlockIIMaximum));
    // Test 144 fails unless at least one doubled subject is counted as core.
    failWhen(table, c.coreDoubled < 1, {144, R::NoCoreDoubled, {}, {}, {}});
}

// Tests 125-131: the credited results of each obligatory area.
void judgeCreditObligations(const StudentRecord& record, const BlockCounts& c, const AbiturDefinitions& d,
                            const SubjectCatalogue& catalogue, TestResultTable& table)
{
    // Each entry pairs a test with the credited count, the count the definitions require and the
    // catalogue attribute that marks the area's subjects.
    const struct {
        int test;
        int credited;
        int required;
        int attribute;
    } areas[] = {
        {125, c.deutsch, d.EinbringungPflichtfach1, kAttrPflichtfach1},
        {126, c.mathematik, d.EinbringungPflichtfach2, kAttrPflichtfach2},
        {127, c.geschichte, d.EinbringungPflichtfach3, kAttrPflichtfach3},
        {128, c.kunstMusik, d.EinbringungKunstMusik, kAttrKunstMusik},
        {129, c.religion, d.EinbringungReligionPhilosophie, kAttrReligionPhilosophie},
        {130, c.science, d.EinbringungNaturwissenschaft, kAttrNaturwissenschaft},
        {131, c.language, d.EinbringungFremdsprache, kAttrFremdsprache},
    };
    for (const auto& area : areas) {
        if (area.credited >= area.required) {
            failWhen(table, area.test, false);
            continue;
        }
        // Only a failing area looks up a row, the first named row of the area, so the finding can
        // point at that subject's name.
        const int row = firstRowWith(record, catalogue, area.attribute);
        failWhen(table, true,
                 {area.test,
                  R::TooFewCredited,
                  row > 0 ? record.row(row).Fachname.get() : std::string(),
                  {area.test, area.credited, area.required},
                  row > 0 ? SubjectPlace(F::Fachname, row) : FindingPlace{}});
    }
}

// Tests 120-132: Block I and the credit obligations.
void judgeBlockI(const StudentRecord& record, const AbiturBlocks& blocks, const AbiturDefinitions& d,
                 const SubjectCatalogue& catalogue, TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    // With a BLL, one examination fewer counts. Example: 5 examinations, a BLL and 2 doubled
    // subjects give 4 - 2 = 2 single examinations, so fromExams is 3 × 2 = 6.
    const int exams = d.AnzahlPruefungsfaecher - (record.einbringen == 1 ? 1 : 0);
    const int block1 = blocks.result.block1;
    const int fromExams = 3 * (exams - d.AnzahlDoppelfaecher);
    failWhen(table, c.block1Results != d.BlockIAnzahl,
             blockFinding(120, R::BlockResultCountWrong, 1, c.block1Results, d.BlockIAnzahl));
    failWhen(table, block1 < d.BlockIMinimum,
             blockFinding(121, R::BlockPointsTooLow, 1, block1, d.BlockIMinimum));
    failWhen(table, c.block1Good < d.BlockIAb5Punkte,
             {122, R::TooFewGoodBlock1Results, {}, {c.block1Good, d.BlockIAb5Punkte}, {}});
    failWhen(table, c.block1FromExams < fromExams,
             {123, R::TooFewBlock1FromExams, {}, {c.block1FromExams, fromExams}, {}});
    failWhen(table, block1 > d.BlockIMaximum,
             blockFinding(124, R::BlockPointsTooHigh, 1, block1, d.BlockIMaximum));
    judgeCreditObligations(record, c, d, catalogue, table);
    int lateRow = 0;
    for (int row = 1; row <= kSubjectRows; ++row) {
        if (SubjectHas(catalogue, record.row(row).Fachname.view(), kAttrFremdsprache))
            lateRow = row;  // the marks of the last foreign-language row are judged
    }
    // Test 132 fails unless both late-language conditions hold, and the finding names the last
    // foreign-language row when there is one.
    failWhen(table, !(c.lateLanguageRequiredCredited && c.lateLanguageForbiddenFree),
             {132,
              R::LateLanguageCredits,
              lateRow > 0 ? record.row(lateRow).Fachname.get() : std::string(),
              {},
              lateRow > 0 ? SubjectPlace(F::Fachname, lateRow) : FindingPlace{}});
}

// Tests 133 (sport as main subject) and 134 (sport within the individual sport rule).
void judgeSport(const BlockCounts& c, const AbiturDefinitions& d, TestResultTable& table)
{
    // Both sport tests start as Done and only the applicable one is judged, so a main-subject
    // sport record never judges test 134, and any other record never judges test 133.
    table.set(133, O::Done);
    table.set(134, O::Done);
    if (c.sportMainSubject) {
        failWhen(table, c.sport < kSportMainSubjectResults,
                 {133, R::SportMainCredits, {}, {c.sport, kSportMainSubjectResults}, {}});
        return;
    }
    // Credits beyond SportOhneMarkierung are allowed only up to SportMaximal and with enough
    // marked. Example: with 3 free, 5 maximal and 1 required marked, 4 credits with none marked
    // fail, and 6 credits fail regardless.
    const bool tooMany = c.sport > d.SportOhneMarkierung &&
                         (c.sport > d.SportMaximal || c.sportMarked < d.SportMarkiertMindestens);
    failWhen(table, tooMany,
             {134,
              R::TooManySportCredits,
              {},
              {c.sport, d.SportMaximal, c.sportMarked, d.SportMarkiertMindestens},
              {}});
}

AbiturBlockResult runFamily(const StudentRecord& record, const Family& family, const TestContext& context,
                            TestResultTable& table)
{
    RunBlindTest(table, context.random);
    const BlockContext blockContext =
        AbiturBlockContext(record, family.variant, context.catalogue, context.definitions);
    // Test 165 is set to Passed before the blocks are computed and lowered to Error only if the
    // computation reports a mismatch.
    if (family.ratingsMatchExams)
        table.set(165, O::Passed);

    const AbiturBlocks blocks = ComputeAbiturBlocks(record, family.variant, blockContext);
    const AbiturDefinitions& d = context.definitions;
    if (family.ratingsMatchExams && blocks.counts.examRatingMismatch) {
        table.set(165, O::Error);
        noteExamRatings(record, 165, true, table);
    }
    if (blocks.counts.languageNotListed)
        FailLanguageDataTest(table, record, context.catalogue);

    // The four judges set disjoint test numbers: 160-167, 140-144, 120-132 and 133-134.
    judgeBlockIII(record, blocks, family, d, table);
    judgeBlockII(blocks, d, table);
    judgeBlockI(record, blocks, d, context.catalogue, table);
    judgeSport(blocks.counts, d, table);
    // Only the block points are returned; the counts serve the tests alone.
    return blocks.result;
}

}  // namespace

BlockContext AbiturBlockContext(const StudentRecord& record, BlockVariant variant,
                                const SubjectCatalogue& catalogue, const AbiturDefinitions& definitions)
{
    BlockContext context{definitions, catalogue};
    LanguageList list;
    const int code = BuildLanguageList(list, record, catalogue, definitions);
    // The record form of LanguageStatus builds this same list and reports every language as
    // unlisted when a subject language is missing from the table.
    const bool onRecord = variant != BlockVariant::Admission;
    const bool listIncomplete = code == kLanguageNotInTable;
    const SubjectIndex subjects(catalogue);
    for (int n = 1; n <= kSubjectRows; ++n) {
        const std::string_view name = record.row(n).Fachname.view();
        if (IsEmptyName(name) || !SubjectHas(subjects, name, kAttrFremdsprache))
            continue;
        int status = LanguageStatus(name, list);
        // Example: status 2 becomes 12. A status already at 10 or above is left alone, so it is
        // never shifted twice.
        if (onRecord && listIncomplete && status < 10)
            status += 10;
        // The statuses are indexed from 0, with row n at n - 1. Rows without a named
        // foreign-language subject keep their default value.
        context.languageStatus[n - 1] = status;
    }
    return context;
}

AbiturBlockResult TestAdmissionWritten(StudentRecord& record, const TestContext& context,
                                       TestResultTable& table)
{
    // The record is prepared for the variant before the run, which is why the admission tests take
    // it non-const.
    PrepareBlockVariant(record, kWritten.variant, context.definitions);
    return runFamily(record, kWritten, context, table);
}

AbiturBlockResult TestAdmissionOral(StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    PrepareBlockVariant(record, kOral.variant, context.definitions);
    return runFamily(record, kOral, context, table);
}

AbiturBlockResult TestAbiturResult(const StudentRecord& record, const TestContext& context,
                                   TestResultTable& table)
{
    // The final result prepares nothing and judges the record as it stands.
    return runFamily(record, kFinal, context, table);
}

}  // namespace velmora
