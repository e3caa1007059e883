/*
 * Backs the recommendation dialog for oral examinations. It keeps the stored record, a working
 * copy and one row per examination subject (up to kWhatIfRows); each row holds an assumed oral
 * rating and whether that rating may be changed. The constructor fills in the current result from
 * the preliminary test outcomes and the best possible result from the oral admission tests run on
 * a separate copy. prefill, stepAssumedRating, setAssumedPosition and restoreBasicConditions
 * change the assumed ratings and then call RecomputeWhatIf, which writes them into a fresh working
 * copy and reruns the oral admission test. The TestContext parts are held as pointers, so the
 * context objects must outlive the model.
 */
#include "evaluation/WhatIfModel.h"

#include <algorithm>

#include "compute/BllPoints.h"
#include "compute/Grades.h"
#include "compute/Points.h"
#include "data/Conversions.h"
#include "data/Cp1252.h"
#include "evaluation/WhatIfTexts.h"
#include "rules/AdmissionRules.h"
#include "rules/ExamSubjectRules.h"
#include "rules/PrerequisiteRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

// The tests of the preliminary check and of the best possible result. The oral admission
// writes its assumed ratings into `record`.
AbiturBlockResult runOralAdmissionTests(StudentRecord& record, const TestContext& context,
                                        TestResultTable& table)
{
    // Only the block result of the last test is returned; the earlier tests contribute only their
    // outcomes in `table`.
    TestSubjectChoice(record, context, table);
    TestExamSubjects(record, context, table);
    TestAfterSemester3(record, context, table);
    TestAdmissionPrerequisites(record, context, table);
    return TestAdmissionOral(record, context, table);
}

int semesterSum(const SubjectSlot& slot)
{
    int sum = 0;
    for (int s = 0; s < 4; ++s)
        sum += SummandPoints(slot.Semesterdaten[s].Bewertung.view());
    return sum;
}

AssumedRating ratingOfPoints(int points)
{
    return {PointsText(points), points};
}

// "%3d" of a BLL share; "  0" while the shares are hidden.
std::string shareText(int share)
{
    // Pads to three characters: 7 becomes "  7". Longer numbers are kept whole, not cut.
    std::string text = std::to_string(share);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

std::string bracketed(const std::string& grade, std::string_view marker)
{
    // Only the opening bracket is added here; anything after the grade comes from `marker`.
    return "(" + grade + std::string(marker);
}

}  // namespace

AssumedRating PrefillRating(const SubjectSlot& slot, WhatIfPrefill prefill)
{
    switch (prefill) {
    case WhatIfPrefill::WrittenRating:
        // Keeps the stored text as it is; the position is its points, with an invalid rating
        // clamped to 0.
        return {slot.Bewertung_schr.get(), std::max(ValidPoints(slot.Bewertung_schr.view()), 0)};
    case WhatIfPrefill::SemesterAverage:
        // The cast truncates, so kPrefillRounding decides how a fraction rounds. For example, a
        // semester sum of 38 gives 9.5 plus that constant before truncation.
        return ratingOfPoints(static_cast<int>(semesterSum(slot) / 4.0 + kPrefillRounding));
    case WhatIfPrefill::OverallAverage:
        // Like the semester average, but divides by five because the written rating is included.
        return ratingOfPoints(static_cast<int>(
            (semesterSum(slot) + SummandPoints(slot.Bewertung_schr.view())) / 5.0 + kPrefillRounding));
    }
    return {};
}

std::string WhatIfTitle(const StudentRecord& record)
{
    return cp1252::fromUtf8("Empfehlungen zu den mündlichen Prüfungen: (") + record.Vorname.get() + " " +
           record.Name.get() + ")";
}

Word RunWhatIfPreliminaryTests(const StudentRecord& stored, const TestContext& context,
                               TestResultTable& table)
{
    // The tests run on a copy because the oral admission writes assumed ratings into the record.
    // The caller gets the alarm count, and `table` keeps the outcomes the constructor needs.
    StudentRecord copy = stored;
    runOralAdmissionTests(copy, context, table);
    CountTestResults(table);
    return AlarmCount(table.counters, AlarmThreshold(context.programSettings));
}

WhatIfModel::WhatIfModel(const StudentRecord& stored, const TestContext& context,
                         const TestResultTable& preliminary)
    : catalogue_(&context.catalogue), definitions_(&context.definitions),
      programSettings_(&context.programSettings), schoolSettings_(&context.schoolSettings),
      random_(&context.random), record_(stored), working_(stored), results_(preliminary)
{
    const AbiturDefinitions& definitions = context.definitions;
    texts_.titel = WhatIfTitle(record_);
    texts_.bedingungen = cp1252::fromUtf8(kWhatIfConditions);
    // Both shares are only displayed when einbringen == 1; otherwise the accessors show 0.
    currentBllShare_ = definitions.FaktorBLL * BLLPointsRecorded(record_, definitions);
    maximumBllShare_ = definitions.FaktorBLL * BLLPointsProjected(record_, definitions);

    // The current result: the final test over the outcomes of the preliminary tests.
    SetAbiturNumbers(texts_, TestAbiturResult(record_, context, results_), definitions);
    // TestAbiturResult has just run over the preliminary outcomes still held in results_.
    // currentErrors_ must be read before the reset below clears them.
    CountTestResults(results_);
    currentErrors_ = results_.counters.errors;

    // The best possible result, on a copy: the oral admission's assumptions stay out of the
    // copy the dialog's rows and calculations start from.
    ResetTestResults(results_);
    StudentRecord assumed = record_;
    SetPossibleAbiturNumbers(texts_, runOralAdmissionTests(assumed, context, results_), definitions);
    // Counted so that "Fehleranzeige" before any recalculation shows a consistent summary.
    CountTestResults(results_);
    alarmCount_ = AlarmCount(results_.counters, AlarmThreshold(context.programSettings));
    // At this point the possible grade carries no faulty marker; RecomputeWhatIf adds one whenever
    // the alarm count is not zero.
    possibleGrade_ = texts_.possibleNumber(5).get();

    int k = 0;
    // Rows follow the record's order and take only subjects with a written or oral examination.
    // Once kWhatIfRows rows are filled, further subjects are dropped.
    for (int n = 1; n <= kSubjectRows && k < kWhatIfRows; ++n) {
        const SubjectSlot& row = record_.row(n);
        if (row.Pruefung_schr == 1 || row.Pruefung_mdl == 1)
            rows_[k++] = openingRow(n);
    }
    conditionsVisible_ = !texts_.bedingungen.empty();
}

TestContext WhatIfModel::context() const
{
    // Rebuilt from the stored pointers on each call, so changes to the context objects are seen.
    return {*catalogue_, *definitions_, *programSettings_, *schoolSettings_, *random_};
}

const SubjectSlot* WhatIfModel::slot(int k) const
{
    // k is 1-based; rows_.at throws for k outside the array. A row index of 0 marks an empty
    // dialog row.
    const int n = rows_.at(k - 1).row;
    return n == 0 ? nullptr : &record_.row(n);
}

WhatIfModel::Row WhatIfModel::openingRow(int n) const
{
    const SubjectSlot& slot = record_.row(n);
    Row row;
    row.row = n;
    // An existing oral rating is fixed and cannot be changed. Otherwise an oral examination
    // subject starts at "15", any other subject at "--" with position 0, and both can be changed.
    if (slot.Bewertung_mdl.view() != kNoPoints) {
        row.assumed = {slot.Bewertung_mdl.get(), std::max(ValidPoints(slot.Bewertung_mdl.view()), 0)};
        row.enabled = false;
    } else {
        row.assumed = slot.Pruefung_mdl == 1 ? AssumedRating{"15", 15} : AssumedRating{"--", 0};
        row.enabled = true;
    }
    return row;
}

std::string WhatIfModel::currentGrade() const
{
    const std::string grade = texts_.number(5).get();
    return currentHasErrors() ? bracketed(grade, kWhatIfCurrentFaulty) : grade;
}

bool WhatIfModel::showsBllShares() const
{
    return record_.einbringen == 1;
}

std::string WhatIfModel::currentBllShare() const
{
    return shareText(showsBllShares() ? currentBllShare_ : 0);
}

std::string WhatIfModel::maximumBllShare() const
{
    return shareText(showsBllShares() ? maximumBllShare_ : 0);
}

std::string_view WhatIfModel::possibleCaption() const
{
    // Switches at the first recalculation and stays switched, even after restoreBasicConditions,
    // because that function recalculates as well.
    return recomputed_ ? kWhatIfPossible : kWhatIfBestPossible;
}

std::string WhatIfModel::conditionsText() const
{
    return conditionsVisible_ ? texts_.bedingungen : std::string(kWhatIfNoConditions);
}

std::string WhatIfModel::subjectName(int k) const
{
    const SubjectSlot* row = slot(k);
    return row ? row->Fachname.get() : std::string(kEmptyRow);
}

std::string WhatIfModel::writtenRating(int k) const
{
    const SubjectSlot* row = slot(k);
    return row ? row->Bewertung_schr.get() : std::string(kNoPoints);
}

bool WhatIfModel::writtenVisible(int k) const
{
    const SubjectSlot* row = slot(k);
    // An empty row reports visible, so its placeholder text is shown.
    return !row || row->Pruefung_schr == 1;
}

std::string WhatIfModel::oralRating(int k) const
{
    const SubjectSlot* row = slot(k);
    return row ? row->Bewertung_mdl.get() : std::string(kNoPoints);
}

bool WhatIfModel::oralVisible(int k) const
{
    const SubjectSlot* row = slot(k);
    return !row || row->Pruefung_mdl == 1;
}

bool WhatIfModel::eligibleForPrefill(int k) const
{
    const SubjectSlot* row = slot(k);
    if (!row)
        return false;
    // An oral examination subject is eligible only while it has no oral rating; other examination
    // rows only when includeAll_ is set.
    if (row->Pruefung_mdl == 1)
        return row->Bewertung_mdl.view() == kNoPoints;
    return includeAll_;
}

void WhatIfModel::prefill(WhatIfPrefill prefill)
{
    for (int k = 1; k <= kWhatIfRows; ++k) {
        if (!eligibleForPrefill(k))
            continue;
        Row& row = rows_[k - 1];
        // Every eligible row is filled first, and the recalculation then runs once for all of
        // them.
        row.enabled = true;
        row.assumed = PrefillRating(*slot(k), prefill);
    }
    conditionsVisible_ = false;
    RecomputeWhatIf();
}

void WhatIfModel::stepAssumedRating(int k, int delta)
{
    if (k < 1 || k > kWhatIfRows)
        return;
    // No range check on the sum here; setAssumedPosition clamps it into the allowed range.
    setAssumedPosition(k, rows_[k - 1].assumed.position + delta);
}

void WhatIfModel::setAssumedPosition(int k, int position)
{
    // Changes to empty or fixed rows are ignored, and no recalculation runs for them.
    if (k < 1 || k > kWhatIfRows || rows_[k - 1].row == 0 || !rows_[k - 1].enabled)
        return;
    rows_[k - 1].assumed = ratingOfPoints(std::clamp(position, kAssumedRatingMinimum, kAssumedRatingMaximum));
    conditionsVisible_ = false;
    RecomputeWhatIf();
}

void WhatIfModel::restoreBasicConditions()
{
    for (Row& row : rows_) {
        if (row.row != 0)
            row = openingRow(row.row);
    }
    conditionsVisible_ = !texts_.bedingungen.empty();
    RecomputeWhatIf();
}

void WhatIfModel::RecomputeWhatIf()
{
    recomputed_ = true;
    // Starts again from the stored record each time, so assumptions from earlier calls do not pile
    // up.
    working_ = record_;
    for (const Row& row : rows_) {
        if (row.row == 0)
            continue;
        SubjectSlot& slot = working_.row(row.row);
        slot.Bewertung_mdl.set(row.assumed.text);
        // A rating other than "--" makes the subject an oral examination in the copy, so any
        // listed row can be tried with an assumed oral exam; "--" leaves Pruefung_mdl as stored.
        if (row.assumed.text != kNoPoints)
            slot.Pruefung_mdl = 1;
    }
    const TestContext tests = context();
    ResetTestResults(results_);
    // Only the oral admission test is rerun here, not the four tests before it that the
    // constructor ran.
    SetPossibleAbiturNumbers(texts_, TestAdmissionOral(working_, tests, results_), *definitions_);
    CountTestResults(results_);
    alarmCount_ = AlarmCount(results_.counters, AlarmThreshold(*programSettings_));
    const std::string grade = texts_.possibleNumber(5).get();
    possibleGrade_ = alarmCount_ != 0 ? bracketed(grade, kWhatIfPossibleFaulty) : grade;
}

}  // namespace velmora
