#include "rules/AdmissionRules.h"

#include "data/Catalogue.h"
#include "data/RecordRows.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

using O = TestOutcome;

// What sets the three tests apart.
struct Family {
    BlockVariant variant;
    bool ratingsMatchExams;     // test 165
    bool mainSubjectsReaching;  // test 166
    bool subjectsReaching;      // test 167
};

constexpr Family kWritten{BlockVariant::Admission, false, false, false};
constexpr Family kOral{BlockVariant::OralAdmission, false, false, true};
constexpr Family kFinal{BlockVariant::Final, true, true, true};

// Sport results of a main-subject sport row that must be credited.
constexpr int kSportMainSubjectResults = 4;

void failWhen(TestResultTable& table, int number, bool failed)
{
    table.set(number, failed ? O::Error : O::Passed);
}

// Tests 160-167: the examinations and Block III.
void judgeBlockIII(const StudentRecord& record, const AbiturBlocks& blocks, const Family& family,
                   const AbiturDefinitions& d, TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    const int exams = d.AnzahlPruefungsfaecher;
    table.set(160, O::Passed);
    table.set(162, O::Passed);
    if (record.einbringen == 1) {
        // The BLL takes the place of one examination. The semester 4 of its subject is a Block
        // III part of its own (the BLL's share beside the BLL points); it is not one of the
        // two parts per examination.
        if (c.ratedExams != exams - 1)
            table.set(160, O::Error);
        if (c.bllTotalMissing) {
            if (family.variant == BlockVariant::OralAdmission)
                table.raise(160, O::Hint);
            else if (family.variant == BlockVariant::Final)
                table.set(160, O::Error);
        }
        if (c.parts - c.bllSubjectParts != 2 * (exams - 1))
            table.set(162, O::Error);
    } else {
        if (c.ratedExams != exams)
            table.set(160, O::Error);
        if (c.parts != 2 * exams)
            table.set(162, O::Error);
    }
    failWhen(table, 161, blocks.result.block3 < d.BlockIIIMinimum);
    failWhen(table, 163, blocks.result.block3 > d.BlockIIIMaximum);
    if (family.mainSubjectsReaching)
        failWhen(table, 166, c.mainReaching < d.DoppelhauptfaecherUeberSchwelle);
    if (family.subjectsReaching)
        failWhen(table, 167, c.reaching < d.PruefungsfaecherUeberSchwelle);
}

// Tests 140-144: the subjects counted double and Block II.
void judgeBlockII(const AbiturBlocks& blocks, const AbiturDefinitions& d, TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    const int doubled = d.AnzahlDoppelfaecher;
    failWhen(table, 140, c.doubledExams != doubled);
    failWhen(table, 141, blocks.result.block2 < d.BlockIIMinimum);
    failWhen(table, 142, c.doubledResults != 4 * doubled);
    failWhen(table, 143, blocks.result.block2 > d.BlockIIMaximum);
    failWhen(table, 144, c.coreDoubled < 1);
}

// Tests 120-132: Block I and the credit obligations.
void judgeBlockI(const StudentRecord& record, const AbiturBlocks& blocks, const AbiturDefinitions& d,
                 TestResultTable& table)
{
    const BlockCounts& c = blocks.counts;
    const int exams = d.AnzahlPruefungsfaecher - (record.einbringen == 1 ? 1 : 0);
    failWhen(table, 120, c.block1Results != d.BlockIAnzahl);
    failWhen(table, 121, blocks.result.block1 < d.BlockIMinimum);
    failWhen(table, 122, c.block1Good < d.BlockIAb5Punkte);
    failWhen(table, 123, c.block1FromExams < 3 * (exams - d.AnzahlDoppelfaecher));
    failWhen(table, 124, blocks.result.block1 > d.BlockIMaximum);
    failWhen(table, 125, c.deutsch < d.EinbringungPflichtfach1);
    failWhen(table, 126, c.mathematik < d.EinbringungPflichtfach2);
    failWhen(table, 127, c.geschichte < d.EinbringungPflichtfach3);
    failWhen(table, 128, c.kunstMusik < d.EinbringungKunstMusik);
    failWhen(table, 129, c.religion < d.EinbringungReligionPhilosophie);
    failWhen(table, 130, c.science < d.EinbringungNaturwissenschaft);
    failWhen(table, 131, c.language < d.EinbringungFremdsprache);
    failWhen(table, 132, !(c.lateLanguageRequiredCredited && c.lateLanguageForbiddenFree));
}

// Tests 133 (sport as main subject) and 134 (sport within the individual sport rule).
void judgeSport(const BlockCounts& c, const AbiturDefinitions& d, TestResultTable& table)
{
    table.set(133, O::Done);
    table.set(134, O::Done);
    if (c.sportMainSubject) {
        failWhen(table, 133, c.sport < kSportMainSubjectResults);
        return;
    }
    const bool tooMany = c.sport > d.SportOhneMarkierung &&
                         (c.sport > d.SportMaximal || c.sportMarked < d.SportMarkiertMindestens);
    failWhen(table, 134, tooMany);
}

AbiturBlockResult runFamily(const StudentRecord& record, const Family& family, const TestContext& context,
                            TestResultTable& table)
{
    RunBlindTest(table, context.random);
    const BlockContext blockContext =
        AbiturBlockContext(record, family.variant, context.catalogue, context.definitions);
    if (family.ratingsMatchExams)
        table.set(165, O::Passed);

    const AbiturBlocks blocks = ComputeAbiturBlocks(record, family.variant, blockContext);
    const AbiturDefinitions& d = context.definitions;
    if (family.ratingsMatchExams && blocks.counts.examRatingMismatch)
        table.set(165, O::Error);
    if (blocks.counts.languageNotListed)
        FailLanguageDataTest(table);

    judgeBlockIII(record, blocks, family, d, table);
    judgeBlockII(blocks, d, table);
    judgeBlockI(record, blocks, d, table);
    judgeSport(blocks.counts, d, table);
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
    for (int n = 1; n <= kSubjectRows; ++n) {
        const std::string_view name = record.row(n).Fachname.view();
        if (IsEmptyName(name) || !SubjectHas(catalogue, name, kAttrFremdsprache))
            continue;
        int status = LanguageStatus(name, list);
        if (onRecord && listIncomplete && status < 10)
            status += 10;
        context.languageStatus[n - 1] = status;
    }
    return context;
}

AbiturBlockResult TestAdmissionWritten(StudentRecord& record, const TestContext& context,
                                       TestResultTable& table)
{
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
    return runFamily(record, kFinal, context, table);
}

}  // namespace velmora
