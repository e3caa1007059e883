/*
 * Computes the Abitur block points I, II and III and the counts used to check obligations, from
 * one student record. ComputeAbiturBlocks copies the record, and for non-final variants
 * PrepareBlockVariant fills open examination and BLL ratings with assumed values. A Pass then
 * visits every named subject row. Examination subjects add to Block III, doubled subjects add to
 * Block II, and the others add to Block I. Every row also feeds the obligation counts. The BLL is
 * added once, after all rows. The Pass holds the running sums and refers to the caller's
 * BlockContext, which must outlive it.
 */
#include "compute/AbiturBlocks.h"

#include <algorithm>

#include "compute/BllPoints.h"
#include "compute/Points.h"
#include "compute/SubjectMarks.h"
#include "data/Catalogue.h"
#include "data/RecordRows.h"

namespace velmora {

namespace {

constexpr std::string_view kFullPoints = "15";

// Semester s (1..4) of the row.
const SemesterEntry& semester(const SubjectSlot& slot, int s)
{
    // s is 1-based; Semesterdaten is indexed 0..3.
    return slot.Semesterdaten[s - 1];
}

bool isCreditedResult(const SemesterEntry& entry)
{
    // A result counts only when Anrechnung is 1 and it holds at least 1 point. A credited 0, or a
    // rating ValidPoints rejects (negative), does not count.
    return entry.Anrechnung == 1 && ValidPoints(entry.Bewertung.view()) >= 1;
}

Word creditedResults(const SubjectSlot& slot)
{
    Word count = 0;
    for (int s = 1; s <= 4; ++s)
        count += isCreditedResult(semester(slot, s)) ? 1 : 0;
    return count;
}

bool isExamSubject(const SubjectSlot& slot)
{
    // A BLL subject counts as an examination subject even without a written or oral examination.
    return slot.Pruefung_schr == 1 || slot.Pruefung_mdl == 1 || slot.BLLFach == 1;
}

void fillIfOpen(Text<2>& points, std::string_view value)
{
    // Ratings that are already entered are never overwritten, only open ones.
    if (IsOpen(points.view()))
        points.set(value);
}

// Block sums and counts in progress.
struct Pass {
    Pass(const BlockContext& blockContext, BlockVariant blockVariant)
        : context(blockContext), variant(blockVariant)
    {
    }

    const BlockContext& context;
    BlockVariant variant;
    int block1 = 0;
    int block2 = 0;
    int block3 = 0;
    BlockCounts counts;

    const AbiturDefinitions& definitions() const { return context.definitions; }

    void examSubject(const SubjectSlot& slot, const StudentRecord& record)
    {
        const AbiturDefinitions& d = definitions();
        const int written = ValidPoints(slot.Bewertung_schr.view());
        const int oral = ValidPoints(slot.Bewertung_mdl.view());

        // The subject's own points are compared with PruefungsfachSchwelle. For example, a
        // credited semester 4 of 10 plus a single written exam of 12 with a factor of 4 gives 10 +
        // 48 = 58.
        const int own = creditedLastSemester(slot) + examinationPoints(slot, record, written, oral);
        countExamRatings(slot, written, oral);
        if (own >= d.PruefungsfachSchwelle) {
            ++counts.reaching;
            if (slot.Hauptfach == 1 && slot.doppeltWerten == 1)
                ++counts.mainReaching;
        }
    }

    // Semester 4 of an examination subject, when credited, is part of Block III.
    int creditedLastSemester(const SubjectSlot& slot)
    {
        const SemesterEntry& last = semester(slot, 4);
        const int lastPoints = ValidPoints(last.Bewertung.view());
        // Unlike isCreditedResult, a credited semester 4 with 0 points still adds a part here.
        // Only a missing or unaccepted rating is left out.
        if (last.Anrechnung != 1 || lastPoints < 0)
            return 0;
        block3 += lastPoints;
        ++counts.parts;
        if (slot.BLLFach == 1)
            ++counts.bllSubjectParts;
        return lastPoints;
    }

    // The examination part of the subject's Block III points: the BLL, both examinations
    // weighted together, or the single examination.
    int examinationPoints(const SubjectSlot& slot, const StudentRecord& record, int written, int oral)
    {
        const AbiturDefinitions& d = definitions();
        const bool writtenChosen = slot.Pruefung_schr == 1;
        const bool oralChosen = slot.Pruefung_mdl == 1;
        // The BLL's points are returned for the threshold only and are not added to block3 or
        // parts here. bll() adds them once, for the whole record.
        if (slot.BLLFach == 1) {
            // The BLL itself enters Block III once, through `einbringen`.
            return d.FaktorBLL * SummandPoints(record.Gesamtbewertung.view());
        }
        if (writtenChosen && oralChosen) {
            // When both examinations are chosen and either rating is missing, nothing is added and
            // no part is counted.
            if (written < 0 || oral < 0)
                return 0;
            // The admission assumption uses the ordinance's factors 2 and 1.
            const int writtenFactor = variant == BlockVariant::Admission ? 2 : d.FaktorSchriftlichBeiZwei;
            const int oralFactor = variant == BlockVariant::Admission ? 1 : d.FaktorMuendlichBeiZwei;
            const int sum = writtenFactor * written + oralFactor * oral;
            block3 += sum;
            ++counts.parts;
            return sum;
        }
        // A single examination always counts as one part. A missing rating adds 0 because of the
        // max with 0.
        ++counts.parts;
        int sum = 0;
        if (writtenChosen)
            sum += d.FaktorEinzelpruefung * std::max(written, 0);
        if (oralChosen)
            sum += d.FaktorEinzelpruefung * std::max(oral, 0);
        block3 += sum;
        return sum;
    }

    // Ratings that do not match the chosen examinations, and the rated examinations.
    void countExamRatings(const SubjectSlot& slot, int written, int oral)
    {
        const bool writtenChosen = slot.Pruefung_schr == 1;
        const bool oralChosen = slot.Pruefung_mdl == 1;
        // A mismatch is either both examinations chosen with one unrated, or one examination
        // chosen while the other one carries a rating.
        if (writtenChosen && oralChosen) {
            if (written < 0 || oral < 0)
                counts.examRatingMismatch = true;
        } else if ((writtenChosen && oral >= 0) || (oralChosen && written >= 0)) {
            counts.examRatingMismatch = true;
        }
        // A subject adds at most one to ratedExams, when at least one of its chosen examinations
        // is rated.
        if ((writtenChosen && written >= 0) || (oralChosen && oral >= 0))
            ++counts.ratedExams;
    }

    void doubledSubject(const SubjectSlot& slot, const SubjectMarks& marks, int languageStatus)
    {
        const AbiturDefinitions& d = definitions();
        for (int s = 1; s <= 4; ++s) {
            const SemesterEntry& entry = semester(slot, s);
            if (!isCreditedResult(entry))
                continue;
            // Semesters 1 to 3 use BlockIIFaktorSem1bis3, and semester 4 uses BlockIIFaktorSem4.
            const int factor = s <= 3 ? d.BlockIIFaktorSem1bis3 : d.BlockIIFaktorSem4;
            block2 += factor * ValidPoints(entry.Bewertung.view());
            ++counts.doubledResults;
        }
        // A doubled examination is either a main subject with a written examination, or any
        // subject with an oral examination.
        if ((slot.Hauptfach == 1 && slot.Pruefung_schr == 1) || slot.Pruefung_mdl == 1)
            ++counts.doubledExams;
        // A language counts as core only with languageStatus 0.
        if (marks.pflichtfach1 || marks.pflichtfach2 || marks.science ||
            (marks.language && languageStatus == 0))
            ++counts.coreDoubled;
    }

    void singleSubject(const SubjectSlot& slot)
    {
        // Semester 4 of an examination subject belongs to Block III.
        const bool exam = isExamSubject(slot);
        // For example, a written-exam subject with four credited 10s adds 30 to Block I, because
        // semester 4 is counted in Block III.
        const int lastSemester = exam ? 3 : 4;
        for (int s = 1; s <= lastSemester; ++s) {
            const SemesterEntry& entry = semester(slot, s);
            if (!isCreditedResult(entry))
                continue;
            const int points = ValidPoints(entry.Bewertung.view());
            block1 += points;
            ++counts.block1Results;
            // A result of 5 points or more counts as good.
            if (points >= 5)
                ++counts.block1Good;
            if (exam)
                ++counts.block1FromExams;
        }
    }

    void obligations(const SubjectSlot& slot, const SubjectMarks& marks, int languageStatus)
    {
        // Each subject adds its credited semesters. Science and language take the largest count of
        // any one row instead of a sum.
        const Word credited = creditedResults(slot);
        if (marks.pflichtfach1)
            counts.deutsch += credited;
        if (marks.pflichtfach2)
            counts.mathematik += credited;
        if (marks.pflichtfach3)
            counts.geschichte += credited;
        if (marks.kunstMusik)
            counts.kunstMusik += credited;
        if (marks.religion)
            counts.religion += credited;
        if (marks.science)
            counts.science = std::max(counts.science, credited);
        if (marks.sport) {
            counts.sport += credited;
            for (int s = 1; s <= 4; ++s) {
                const SemesterEntry& entry = semester(slot, s);
                if (isCreditedResult(entry) && entry.Zusatzinfo == 1)
                    ++counts.sportMarked;
            }
            if (slot.Hauptfach == 1)
                counts.sportMainSubject = true;
        }
        if (marks.language)
            languageRow(slot, credited, languageStatus);
    }

    void languageRow(const SubjectSlot& slot, Word credited, int languageStatus)
    {
        // A status of 10 or more marks a language that is not listed.
        if (languageStatus >= 10)
            counts.languageNotListed = true;
        counts.language = std::max(counts.language, credited);
        // Every language row judges the late-language rule afresh; the last one stands.
        counts.lateLanguageRequiredCredited = true;
        counts.lateLanguageForbiddenFree = true;
        // Only status 2 is checked against the per-semester rule. Rule 2 requires a credited
        // result, and rule 0 allows no Anrechnung other than 0.
        if (languageStatus != 2)
            return;
        for (int s = 1; s <= 4; ++s) {
            const SemesterEntry& entry = semester(slot, s);
            const Word rule = definitions().lateLanguageRule(s);
            if (rule == 2 && !isCreditedResult(entry))
                counts.lateLanguageRequiredCredited = false;
            if (rule == 0 && entry.Anrechnung != 0)
                counts.lateLanguageForbiddenFree = false;
        }
    }

    void bll(const StudentRecord& record)
    {
        // The BLL enters only when einbringen is 1.
        if (record.einbringen != 1)
            return;
        int points = ValidPoints(record.Gesamtbewertung.view());
        // When the total is missing, OralAdmission uses the projected BLL points and every other
        // variant uses the recorded ones.
        if (points < 0) {
            counts.bllTotalMissing = true;
            points = variant == BlockVariant::OralAdmission ? BLLPointsProjected(record, definitions())
                                                            : BLLPointsRecorded(record, definitions());
        }
        block3 += definitions().FaktorBLL * points;
    }
};

}  // namespace

void PrepareBlockVariant(StudentRecord& record, BlockVariant variant, const AbiturDefinitions& definitions)
{
    // The Final variant uses the record unchanged.
    if (variant == BlockVariant::Final)
        return;
    for (int n = 1; n <= kSubjectRows; ++n) {
        SubjectSlot& slot = record.row(n);
        // Admission assumes full points for open written and oral ratings. Every other non-final
        // variant fills only the open oral ratings.
        if (variant == BlockVariant::Admission && slot.Pruefung_schr == 1)
            fillIfOpen(slot.Bewertung_schr, kFullPoints);
        if (slot.Pruefung_mdl == 1)
            fillIfOpen(slot.Bewertung_mdl, kFullPoints);
    }
    if (variant == BlockVariant::Admission && record.einbringen == 1) {
        // The parts first: the total is then formed from the assumed parts.
        fillIfOpen(record.Bewertung_Doku, kFullPoints);
        fillIfOpen(record.Bewertung_Kollo, kFullPoints);
        fillIfOpen(record.Gesamtbewertung, PointsText(BLLPointsCurrent(record, definitions)));
    }
}

AbiturBlocks ComputeAbiturBlocks(const StudentRecord& stored, BlockVariant variant,
                                 const BlockContext& context)
{
    // The copy keeps the caller's record free of the assumed ratings.
    StudentRecord record = stored;
    PrepareBlockVariant(record, variant, context.definitions);

    Pass pass(context, variant);
    for (int n = 1; n <= kSubjectRows; ++n) {
        const SubjectSlot& slot = record.row(n);
        // A row with an empty subject name is skipped entirely, including its obligation counts.
        if (IsEmptyName(slot.Fachname.view()))
            continue;
        const SubjectMarks marks = SubjectMarksOf(context.catalogue, slot.Fachname.view());
        // languageStatus is indexed from 0, and rows from 1.
        const int languageStatus = context.languageStatus[n - 1];
        // An examination subject also goes through the doubled or single path below. The single
        // path then leaves out its semester 4.
        if (isExamSubject(slot))
            pass.examSubject(slot, record);
        if (slot.doppeltWerten == 1)
            pass.doubledSubject(slot, marks, languageStatus);
        else
            pass.singleSubject(slot);
        pass.obligations(slot, marks, languageStatus);
    }
    pass.bll(record);

    AbiturBlocks blocks;
    blocks.result.block1 = pass.block1;
    blocks.result.block2 = pass.block2;
    blocks.result.block3 = pass.block3;
    // The total is the plain sum of the three blocks.
    blocks.result.gesamt = pass.block1 + pass.block2 + pass.block3;
    blocks.counts = pass.counts;
    return blocks;
}

}  // namespace velmora
