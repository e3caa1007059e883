#pragma once

// The three statistics of a cohort: the distribution of Abitur grades (`GradeTable`), the
// average points per subject and semester (`CourseTable`) and the distribution of points per
// subject (`PointsHistogram`). Each is computed over a list of records the caller picks (all
// records of the database or those of the group); of these only the taken students count:
// aktiv = 1 and a Name that is neither empty nor " ???". Records are never changed.

#include <array>
#include <span>

#include "data/StudentRecord.h"
#include "data/SubjectCatalogue.h"
#include "rules/TestContext.h"

namespace velmora {

// Geschlecht 3 "Herr" is male, 1 "Frau" and 2 "Fräulein" female, anything else neither.
enum class StudentSex { None, Male, Female };
StudentSex SexOf(const StudentRecord& record);

bool IsTakenStudent(const StudentRecord& record);

struct StudentCounts {
    int students = 0;  // every taken student ("untersuchte Schüler", "Abiturienten")
    int male = 0;
    int female = 0;
    int matching() const { return male + female; }  // "passende Schüler"

    void add(StudentSex sex);
};

// ---- Abitur statistic ----

inline constexpr int kGradeRows = 33;  // 0 totals, 1..31 grades 1.0..4.0, 32 not passed
inline constexpr int kFirstGradeRow = 1;
inline constexpr int kLastGradeRow = 31;
inline constexpr int kNotPassedRow = 32;  // "n.best."
inline constexpr int kGradeColumns = 5;
inline constexpr double kGradeMatchTolerance = 0.09;

enum GradeColumn : int {
    kGradeValue = 0,  // the row's grade (rows 1..31)
    kGradeCount = 1,
    kGradePercentage = 2,
    kGradeMale = 3,
    kGradeFemale = 4,
};

struct GradeTable {
    // Row 0 holds the totals in the count, male and female columns; rows 1..31 the grades
    // 1.0, 1.1, ..., 4.0; row 32 the students who did not pass.
    std::array<std::array<double, kGradeColumns>, kGradeRows> rows{};
    double passing = 0;       // students in rows 1..31
    double averageGrade = 0;  // their average grade; 0 when nobody passed

    StudentCounts totals() const;
};

// The grade of row 1..31.
double GradeOfRow(int row);
// The row 1..31 whose grade differs from `grade` by less than 0.09, else row 32 (a grade of
// 0.0, a total below the minimum, matches no row).
int GradeTableRow(double grade);

// Per taken student, on a copy: the tests of "Abitur-Ergebnis" (subject choice, exam subjects,
// after semester 3, admission prerequisites, final test) and the grade of the total. A student
// whose tests raise the alarm (the threshold of the settings) counts as not passed.
GradeTable ComputeGradeTable(std::span<const StudentRecord> records, const TestContext& context);

// ---- Course statistic ----

inline constexpr int kCourseValues = 8;
enum CourseValue : int {
    kCourseAllSemesters = 0,
    kCourseSemester1 = 1,  // semester s at kCourseSemester1 + s - 1
    kCourseWritten = 5,
    kCourseOral = 6,
    kCourseEverything = 7,
};

struct CourseTable {
    StudentCounts students;
    // Per catalogue entry (index 0..30; entry 0 never counts).
    std::array<std::array<int, kCourseValues>, kCatalogueEntries> sums{};
    std::array<std::array<int, kCourseValues>, kCatalogueEntries> counts{};

    // sum / count; nothing when the count is 0.
    bool hasAverage(int subject, int value) const { return counts[subject][value] > 0; }
    double average(int subject, int value) const;
};

// Every semester entry 1..4 and every examination rating other than "--" of the rows with a
// catalogue subject, credited or not; an invalid points text adds 0 and still counts.
CourseTable ComputeCourseTable(std::span<const StudentRecord> records, const SubjectCatalogue& catalogue);

// ---- Subject statistic ----

enum class HistogramKind {
    Written,           // "schriftliche Prüfungen": written ratings of the written examinations
    Semester4Written,  // "4. Sem. (bei schr. Prf.)": semester 4 of the written examination subjects
    Semester1,         // "1. Semester" .. "4. Semester": semester n of every row
    Semester2,
    Semester3,
    Semester4,
};

// The semester of a semester kind (1..4), 0 for the examination kinds.
int HistogramSemester(HistogramKind kind);
bool IsExamHistogram(HistogramKind kind);

inline constexpr int kHistogramValues = 17;  // "15", "14", ..., "00", "--"
// The column of a points value 15..0; -1 (no valid points) is the last column "--".
inline constexpr int HistogramColumn(int points)
{
    return points < 0 ? kHistogramValues - 1 : 15 - points;
}

struct PointsHistogram {
    HistogramKind kind = HistogramKind::Written;
    StudentCounts students;
    // Per catalogue entry and column: basic level ("GK", not doubled) and advanced level
    // ("LK", doppeltWerten = 1). The semester kinds count everything as basic level.
    std::array<std::array<int, kHistogramValues>, kCatalogueEntries> basic{};
    std::array<std::array<int, kHistogramValues>, kCatalogueEntries> advanced{};
};

// For the examination kinds a student counts as male or female only when one of its rows has
// a written examination; for the semester kinds every taken student with a sex counts.
PointsHistogram ComputePointsHistogram(std::span<const StudentRecord> records,
                                       const SubjectCatalogue& catalogue, HistogramKind kind);

}  // namespace velmora
