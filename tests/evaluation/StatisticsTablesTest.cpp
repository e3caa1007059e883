/*
 * Checks the tables behind the statistics windows. It covers which records count as taken students
 * and with which sex, how a grade maps to a row of the grade table, and how ComputeGradeTable,
 * ComputeCourseTable and ComputePointsHistogram tally the taken records. ComputeGradeTable runs
 * the rule tests through the RuleSetup context, so the minimum total and the alarm threshold
 * decide whether a student lands on a grade row or on the not-passed row. The course table sums
 * points per subject and value column; the histogram counts points per subject, split by level for
 * the examination kinds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "compute/Grades.h"
#include "data/Catalogue.h"
#include "evaluation/StatisticsTables.h"
#include "support/BlockBuilder.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

TEST(StatisticsTablesTest, TakesActiveNamedStudentsAndTheirSex)
{
    const StudentRecord base = Named(BlockBuilder().build(), "Muster");
    StudentRecord inactive = base;
    inactive.aktiv = kInactive;
    StudentRecord deleted = base;
    deleted.aktiv = kDeleted;
    EXPECT_TRUE(IsTakenStudent(base));
    EXPECT_FALSE(IsTakenStudent(inactive));
    EXPECT_FALSE(IsTakenStudent(deleted));
    EXPECT_FALSE(IsTakenStudent(Named(base, " ???")));
    EXPECT_FALSE(IsTakenStudent(Named(base, "")));

    // Geschlecht 1 and 2 give female, 3 gives male, and 0 and 4 give no sex.
    const struct {
        Word geschlecht;
        StudentSex sex;
    } cases[] = {{0, StudentSex::None},
                 {1, StudentSex::Female},
                 {2, StudentSex::Female},
                 {3, StudentSex::Male},
                 {4, StudentSex::None}};
    for (const auto& c : cases)
        EXPECT_EQ(SexOf(Named(base, "X", c.geschlecht)), c.sex) << c.geschlecht;
}

TEST(StatisticsTablesTest, GradeTableRowOfAGrade)
{
    // The row is 10 × (grade − 1) + 1, so 1,0 gives 1, 2,5 gives 16 and 4,0 gives 31; 1.04 and
    // 1.08 still fall in row 1.
    RuleSetup setup;
    const struct {
        double grade;
        int row;
    } cases[] = {
        {1.0, 1},
        {1.1, 2},
        {2.5, 16},
        {3.9, 30},
        {4.0, 31},
        {1.04, 1},
        {1.08, 1},
        {1.091, 2},            // within 0.09 of a row
        {0.0, kNotPassedRow},  // below the minimum total
        {AbiturGrade(279, setup.definitions), kNotPassedRow},
        {AbiturGrade(280, setup.definitions), 31},
        {AbiturGrade(768, setup.definitions), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeTableRow(c.grade), c.row) << c.grade;
    EXPECT_DOUBLE_EQ(GradeOfRow(1), 1.0);
    EXPECT_DOUBLE_EQ(GradeOfRow(31), 4.0);
}

TEST(StatisticsTablesTest, GradeTableCountsPassingStudentsByGradeAndTheOthersAsNotPassed)
{
    RuleSetup setup;
    const StudentRecord typical = RecordBuilder::typicalStudent();  // 584 points, passes
    const int row = GradeTableRow(AbiturGrade(584, setup.definitions));
    ASSERT_NE(row, kNotPassedRow);

    StudentRecord failing = RecordBuilder(typical).row(2).written("--");  // Mathematik unrated
    StudentRecord notTaken = typical;
    notTaken.aktiv = kInactive;
    const std::vector<StudentRecord> records = {
        Named(typical, "A", 3), Named(typical, "B", 1), Named(typical, "C"), Named(failing, "D", 1), notTaken,
        Named(typical, " ???")};
    const GradeTable table = ComputeGradeTable(records, setup.context());

    EXPECT_EQ(table.totals().students, 4);
    EXPECT_EQ(table.totals().male, 1);
    EXPECT_EQ(table.totals().female, 2);
    // A, B and C share the row, giving 3 of 4 = 75 percent; only A and B add to the male and
    // female columns.
    EXPECT_EQ(table.rows[row][kGradeCount], 3);
    EXPECT_EQ(table.rows[row][kGradeMale], 1);
    EXPECT_EQ(table.rows[row][kGradeFemale], 1);
    EXPECT_DOUBLE_EQ(table.rows[row][kGradePercentage], 75.0);
    // D's unrated Mathematik written exam makes it fail, so it is counted as not passed, female,
    // at 1 of 4 = 25 percent.
    EXPECT_EQ(table.rows[kNotPassedRow][kGradeCount], 1);
    EXPECT_EQ(table.rows[kNotPassedRow][kGradeFemale], 1);
    EXPECT_DOUBLE_EQ(table.rows[kNotPassedRow][kGradePercentage], 25.0);
    // Only the students on grade rows count as passing, and the average is taken over them, so it
    // equals the grade of their shared row.
    EXPECT_EQ(table.passing, 3);
    EXPECT_DOUBLE_EQ(table.averageGrade, GradeOfRow(row));
    EXPECT_EQ(table.rows[row][kGradeValue], GradeOfRow(row));
}

TEST(StatisticsTablesTest, GradeTableATotalBelowTheMinimumWithoutAlarmIsNotPassed)
{
    // No test judges the total itself: with the minimum total above the student's 584 points
    // the tests pass, the grade is 0.0 and the student counts in "n.best.".
    RuleSetup setup;
    setup.definitions.AbiturGesamtMinimum = 585;
    const std::vector<StudentRecord> records = {Named(RecordBuilder::typicalStudent(), "A")};
    const GradeTable table = ComputeGradeTable(records, setup.context());
    EXPECT_EQ(table.rows[kNotPassedRow][kGradeCount], 1);
    EXPECT_EQ(table.passing, 0);
    // With nobody passing the average stays 0 instead of being taken over an empty set.
    EXPECT_EQ(table.averageGrade, 0);
}

TEST(StatisticsTablesTest, GradeTableTheAlarmThresholdDecides)
{
    // With nothing chosen ("alle Meldungen") every passed test raises the alarm.
    RuleSetup setup;
    const std::vector<StudentRecord> records = {Named(RecordBuilder::typicalStudent(), "A")};
    // Only the threshold changes between the two calls, so it alone moves the same student from
    // passing (threshold 1) to the not-passed row (0xFFFF).
    setup.settings.AlarmSchwelle = 1;
    EXPECT_EQ(ComputeGradeTable(records, setup.context()).passing, 1);
    setup.settings.AlarmSchwelle = 0xFFFF;
    EXPECT_EQ(ComputeGradeTable(records, setup.context()).rows[kNotPassedRow][kGradeCount], 1);
}

TEST(StatisticsTablesTest, GradeTableNoStudents)
{
    RuleSetup setup;
    // An empty list leaves every count, percentage and the average at 0.
    const GradeTable table = ComputeGradeTable({}, setup.context());
    EXPECT_EQ(table.totals().students, 0);
    EXPECT_EQ(table.passing, 0);
    EXPECT_EQ(table.averageGrade, 0);
    for (int row = 1; row <= kNotPassedRow; ++row)
        EXPECT_EQ(table.rows[row][kGradePercentage], 0) << row;
}

TEST(StatisticsTablesTest, CourseTableAveragesEveryGivenValueCreditedOrNot)
{
    const ComputeDefaults defaults;
    // A is male, with Deutsch 10, 11, --, 13, a credit mark that does not change the tally, and a
    // written "ab"; B is female, with Deutsch 12 to 15 and a written 10. Mathematik's "x1" is not
    // a number.
    const StudentRecord first = Named(BlockBuilder()
                                          .row(1, "Deutsch", "10 11 -- 13")
                                          .credited("1000")
                                          .written("ab")
                                          .row(2, "Mathematik", "x1 08 09 10")
                                          .oral("12")
                                          .row(3, "Chemie", "-- -- -- --")
                                          .row(4, "Klingonisch", "15 15 15 15")
                                          .build(),
                                      "A", 3);
    const StudentRecord second =
        Named(BlockBuilder().row(5, "Deutsch", "12 13 14 15").written("10").build(), "B", 1);
    StudentRecord inactive = second;
    inactive.aktiv = kInactive;
    const std::vector<StudentRecord> records = {first, second, inactive};
    const CourseTable table = ComputeCourseTable(records, defaults.catalogue);

    // The inactive copy of B is not taken, so there are two students, both with a sex.
    EXPECT_EQ(table.students.students, 2);
    EXPECT_EQ(table.students.matching(), 2);
    const int deutsch = defaults.subject("Deutsch");
    EXPECT_DOUBLE_EQ(table.average(deutsch, kCourseSemester1), 11.0);
    EXPECT_DOUBLE_EQ(table.average(deutsch, kCourseSemester1 + 2), 14.0);  // "--" does not count
    // Across the semesters the seven values 10+11+13 and 12+13+14+15 sum to 88.
    EXPECT_EQ(table.counts[deutsch][kCourseAllSemesters], 7);
    EXPECT_EQ(table.sums[deutsch][kCourseAllSemesters], 88);
    // "ab" is not "--": it counts with 0 points.
    EXPECT_EQ(table.counts[deutsch][kCourseWritten], 2);
    EXPECT_DOUBLE_EQ(table.average(deutsch, kCourseWritten), 5.0);
    EXPECT_FALSE(table.hasAverage(deutsch, kCourseOral));
    // Everything adds both written exams to the semesters: (88 + 0 + 10) / 9.
    EXPECT_DOUBLE_EQ(table.average(deutsch, kCourseEverything), 98.0 / 9);

    const int mathematik = defaults.subject("Mathematik");
    // "x1" is counted as a value of 0 points, so the average exists and is 0.
    EXPECT_DOUBLE_EQ(table.average(mathematik, kCourseSemester1), 0.0);  // invalid text, counted
    EXPECT_TRUE(table.hasAverage(mathematik, kCourseSemester1));
    EXPECT_DOUBLE_EQ(table.average(mathematik, kCourseOral), 12.0);

    // A row of only "--" has no average in any column.
    const int chemie = defaults.subject("Chemie");
    for (int value = 0; value < kCourseValues; ++value)
        EXPECT_FALSE(table.hasAverage(chemie, value)) << value;
    // A subject the catalogue lacks and the empty rows count nowhere.
    for (int value = 0; value < kCourseValues; ++value)
        EXPECT_EQ(table.counts[0][value], 0) << value;
}

TEST(StatisticsTablesTest, PointsHistogramExamKindsByLevelAndSemesterKindsAsBasicLevel)
{
    const ComputeDefaults defaults;
    // Student A (female) has a doubled Deutsch with a written "ab", a Mathematik with semester 2
    // open and a written 12, and a Geschichte with only an oral exam. Student B (male) has Deutsch
    // without exams.
    const StudentRecord withExams = Named(BlockBuilder()
                                              .row(1, "Deutsch", "10 11 12 13")
                                              .written("ab")
                                              .doubled()
                                              .row(2, "Mathematik", "09 -- 08 07")
                                              .written("12")
                                              .row(3, "Geschichte und Politische Bildung", "10 10 10 10")
                                              .oral("11")
                                              .build(),
                                          "A", 1);
    const StudentRecord noExams = Named(BlockBuilder().row(1, "Deutsch", "05 05 05 05").build(), "B", 3);
    const std::vector<StudentRecord> records = {withExams, noExams};
    const int deutsch = defaults.subject("Deutsch");
    const int mathematik = defaults.subject("Mathematik");
    const int geschichte = defaults.subject("Geschichte und Politische Bildung");

    const PointsHistogram written =
        ComputePointsHistogram(records, defaults.catalogue, HistogramKind::Written);
    EXPECT_EQ(written.students.students, 2);
    EXPECT_EQ(written.students.female, 1);  // the student without a written examination has no sex here
    EXPECT_EQ(written.students.male, 0);
    EXPECT_EQ(written.advanced[deutsch][HistogramColumn(-1)], 1);  // "ab" counts as "--"
    EXPECT_EQ(written.basic[mathematik][HistogramColumn(12)], 1);
    // Geschichte has only an oral exam, so the written histogram leaves its row empty.
    EXPECT_EQ(written.basic[geschichte], (std::array<int, kHistogramValues>{}));

    // Semester4Written takes semester 4 of the rows with a written exam: the doubled Deutsch's 13
    // at advanced level and Mathematik's 7 at basic level.
    const PointsHistogram semester4 =
        ComputePointsHistogram(records, defaults.catalogue, HistogramKind::Semester4Written);
    EXPECT_EQ(semester4.advanced[deutsch][HistogramColumn(13)], 1);
    EXPECT_EQ(semester4.basic[mathematik][HistogramColumn(7)], 1);

    // Semester kinds count every taken student and put every row at basic level. The open "--" of
    // Mathematik goes into the column for −1.
    const PointsHistogram semester2 =
        ComputePointsHistogram(records, defaults.catalogue, HistogramKind::Semester2);
    EXPECT_EQ(semester2.students.matching(), 2);
    EXPECT_EQ(semester2.basic[deutsch][HistogramColumn(11)], 1);  // doubled, still basic level
    EXPECT_EQ(semester2.basic[deutsch][HistogramColumn(5)], 1);
    EXPECT_EQ(semester2.basic[mathematik][HistogramColumn(-1)], 1);
    EXPECT_EQ(semester2.basic[geschichte][HistogramColumn(10)], 1);
    // Nothing reaches the advanced level for a semester kind.
    EXPECT_EQ(semester2.advanced[deutsch], (std::array<int, kHistogramValues>{}));
}
