/*
 * Computes the three cohort statistics from a span of records. Each pass skips records that
 * IsTakenStudent rejects and tallies sex through SexOf. ComputeGradeTable runs the Abitur test
 * sequence on a per-student copy and files the student under a grade row or the not-passed row,
 * then derives percentages, the passing count and the average grade. ComputeCourseTable sums and
 * counts points per catalogue entry and value slot. ComputePointsHistogram counts points per entry
 * and column, and for the examination kinds splits them into basic and advanced level. The records
 * passed in are only read.
 */
#include "evaluation/StatisticsTables.h"

#include <cmath>

#include "compute/Grades.h"
#include "compute/Points.h"
#include "data/Catalogue.h"
#include "rules/TestSequences.h"

namespace velmora {

namespace {

// The Geschlecht values SexOf recognises; any other value gives StudentSex::None.
constexpr Word kFrau = 1;
constexpr Word kFraeulein = 2;
constexpr Word kHerr = 3;

// The catalogue entry of a row's subject; 0 for empty rows and names the catalogue lacks.
int subjectOf(const SubjectCatalogue& catalogue, const SubjectSlot& slot)
{
    // A result of 0 makes both callers skip the row, so catalogue entry 0 never collects values.
    return FindSubject(catalogue, slot.Fachname.view(), kAttrNameOnly);
}

// True when any of rows 1..kSubjectRows has a written examination; only the examination histograms
// use it, to decide whether a student's sex is counted.
bool hasWrittenExam(const StudentRecord& record)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        if (record.row(n).Pruefung_schr == 1)
            return true;
    }
    return false;
}

// A student without a sex still counts in kGradeCount, so a row's count can exceed male + female.
void addSex(std::array<double, kGradeColumns>& row, StudentSex sex)
{
    if (sex == StudentSex::Male)
        row[kGradeMale] += 1;
    else if (sex == StudentSex::Female)
        row[kGradeFemale] += 1;
}

}  // namespace

StudentSex SexOf(const StudentRecord& record)
{
    switch (record.Geschlecht) {
    case kHerr:
        return StudentSex::Male;
    case kFrau:
    case kFraeulein:
        return StudentSex::Female;
    default:
        return StudentSex::None;
    }
}

bool IsTakenStudent(const StudentRecord& record)
{
    return record.aktiv == kActive && !record.Name.view().empty() && record.Name.view() != kNewRecordName;
}

// Leaves `students` alone; callers increment it themselves, so a student with StudentSex::None
// adds only to the total.
void StudentCounts::add(StudentSex sex)
{
    if (sex == StudentSex::Male)
        ++male;
    else if (sex == StudentSex::Female)
        ++female;
}

// ---- Abitur statistic ----

StudentCounts GradeTable::totals() const
{
    // The grade table stores counts as doubles; they only ever grow by 1, so the casts lose
    // nothing.
    const auto& row = rows[0];
    return {static_cast<int>(row[kGradeCount]), static_cast<int>(row[kGradeMale]),
            static_cast<int>(row[kGradeFemale])};
}

double GradeOfRow(int row)
{
    // Row 1 gives (9 + 1) / 10 = 1.0 and row 31 gives 40 / 10 = 4.0; dividing by 10.0 produces the
    // 0.1 steps.
    return (9 + row) / 10.0;
}

int GradeTableRow(double grade)
{
    // Grades are doubles, so they are matched with a tolerance rather than by equality; for
    // example, 2.3 matches row 14. A value lying between two grades, such as 1.05, is within 0.09
    // of both, and the loop returns the lower row.
    for (int row = kFirstGradeRow; row <= kLastGradeRow; ++row) {
        if (std::fabs(GradeOfRow(row) - grade) < kGradeMatchTolerance)
            return row;
    }
    return kNotPassedRow;
}

GradeTable ComputeGradeTable(std::span<const StudentRecord> records, const TestContext& context)
{
    GradeTable table;
    for (int row = kFirstGradeRow; row <= kLastGradeRow; ++row)
        table.rows[row][kGradeValue] = GradeOfRow(row);

    const int threshold = AlarmThreshold(context.programSettings);
    // One result table is reused for every student and reset before each run.
    TestResultTable results;
    for (const StudentRecord& stored : records) {
        if (!IsTakenStudent(stored))
            continue;
        const StudentSex sex = SexOf(stored);
        table.rows[0][kGradeCount] += 1;
        addSex(table.rows[0], sex);

        // The test sequence takes the record mutably, so it works on a copy and `records` stays
        // unchanged.
        StudentRecord copy = stored;
        ResetTestResults(results);
        const AbiturBlockResult blocks =
            RunTestSequence(TestSequence::AbiturResult, copy, context, results).value_or(AbiturBlockResult{});
        CountTestResults(results);
        const bool alarm = AlarmCount(results.counters, threshold) != 0;
        // A raised alarm sends the student to row 32 whatever the grade; a grade that matches no
        // row lands there as well.
        const int row =
            alarm ? kNotPassedRow : GradeTableRow(AbiturGrade(blocks.gesamt, context.definitions));
        table.rows[row][kGradeCount] += 1;
        addSex(table.rows[row], sex);
    }

    // A percentage is only computed for a row with a non-zero count; that row's students are also
    // in row 0, so `students` is positive there. For example, 3 of 40 gives 7.5.
    const double students = table.rows[0][kGradeCount];
    double gradeSum = 0;
    // The loop includes row 32 so it gets a percentage too, but only rows 1..31 feed `passing` and
    // the grade sum.
    for (int row = kFirstGradeRow; row <= kNotPassedRow; ++row) {
        auto& line = table.rows[row];
        if (line[kGradeCount] > 0)
            line[kGradePercentage] = line[kGradeCount] / students * 100;
        if (row <= kLastGradeRow) {
            table.passing += line[kGradeCount];
            gradeSum += line[kGradeValue] * line[kGradeCount];
        }
    }
    // When nobody passed, averageGrade keeps its default of 0.
    if (table.passing > 0)
        table.averageGrade = gradeSum / table.passing;
    return table;
}

// ---- Course statistic ----

double CourseTable::average(int subject, int value) const
{
    // Returns 0.0 for an empty slot, which hasAverage is used to tell apart from a real average of
    // 0; a sum of 27 over 3 entries gives 9.0.
    const int count = counts[subject][value];
    return count > 0 ? static_cast<double>(sums[subject][value]) / count : 0.0;
}

CourseTable ComputeCourseTable(std::span<const StudentRecord> records, const SubjectCatalogue& catalogue)
{
    CourseTable table;
    for (const StudentRecord& record : records) {
        if (!IsTakenStudent(record))
            continue;
        ++table.students.students;
        table.students.add(SexOf(record));
        for (int n = 1; n <= kSubjectRows; ++n) {
            const SubjectSlot& slot = record.row(n);
            const int subject = subjectOf(catalogue, slot);
            if (subject == 0)
                continue;
            auto& sums = table.sums[subject];
            auto& counts = table.counts[subject];
            // Adds the points to one value slot's sum and one to its count, so every average is
            // sum / count per slot.
            const auto add = [&](int value, int points) {
                sums[value] += points;
                ++counts[value];
            };
            // Each semester rating other than kNoPoints goes to three slots. A semester 2 entry
            // adds to slot kCourseSemester1 + 1 = 2, to slot 0 (all semesters) and to slot 7
            // (everything).
            for (int s = 1; s <= 4; ++s) {
                const std::string_view points = slot.Semesterdaten[s - 1].Bewertung.view();
                if (points == kNoPoints)
                    continue;
                const int value = SummandPoints(points);
                add(kCourseSemester1 + s - 1, value);
                add(kCourseAllSemesters, value);
                add(kCourseEverything, value);
            }
            // Written and oral ratings add to their own slot and to the overall slot, but not to
            // the all-semesters slot.
            if (slot.Bewertung_schr.view() != kNoPoints) {
                add(kCourseWritten, SummandPoints(slot.Bewertung_schr.view()));
                add(kCourseEverything, SummandPoints(slot.Bewertung_schr.view()));
            }
            if (slot.Bewertung_mdl.view() != kNoPoints) {
                add(kCourseOral, SummandPoints(slot.Bewertung_mdl.view()));
                add(kCourseEverything, SummandPoints(slot.Bewertung_mdl.view()));
            }
        }
    }
    return table;
}

// ---- Subject statistic ----

int HistogramSemester(HistogramKind kind)
{
    switch (kind) {
    case HistogramKind::Semester1:
        return 1;
    case HistogramKind::Semester2:
        return 2;
    case HistogramKind::Semester3:
        return 3;
    case HistogramKind::Semester4:
        return 4;
    default:
        // Both examination kinds fall here, which IsExamHistogram relies on.
        return 0;
    }
}

bool IsExamHistogram(HistogramKind kind)
{
    return HistogramSemester(kind) == 0;
}

PointsHistogram ComputePointsHistogram(std::span<const StudentRecord> records,
                                       const SubjectCatalogue& catalogue, HistogramKind kind)
{
    PointsHistogram histogram;
    histogram.kind = kind;
    const int semester = HistogramSemester(kind);
    for (const StudentRecord& record : records) {
        if (!IsTakenStudent(record))
            continue;
        ++histogram.students.students;
        // Every taken student counts in the total; for the examination kinds, sex is only tallied
        // for students with a written examination.
        if (!IsExamHistogram(kind) || hasWrittenExam(record))
            histogram.students.add(SexOf(record));
        for (int n = 1; n <= kSubjectRows; ++n) {
            const SubjectSlot& slot = record.row(n);
            const int subject = subjectOf(catalogue, slot);
            if (subject == 0)
                continue;
            // The semester kinds count every row with a catalogue entry at basic level. A value of
            // 12 goes to column 15 - 12 = 3, and a negative result goes to the last column, 16.
            if (semester != 0) {
                const int points = ValidPoints(slot.Semesterdaten[semester - 1].Bewertung.view());
                ++histogram.basic[subject][HistogramColumn(points)];
                continue;
            }
            // The examination kinds only look at rows with a written examination: Written uses the
            // written rating, Semester4Written the semester 4 entry (index 3).
            if (slot.Pruefung_schr != 1)
                continue;
            const int points = kind == HistogramKind::Written
                                   ? ValidPoints(slot.Bewertung_schr.view())
                                   : ValidPoints(slot.Semesterdaten[3].Bewertung.view());
            // doppeltWerten == 1 files the row under advanced level; any other value files it
            // under basic.
            auto& level = slot.doppeltWerten == 1 ? histogram.advanced : histogram.basic;
            ++level[subject][HistogramColumn(points)];
        }
    }
    return histogram;
}

}  // namespace velmora
