/*
 * Covers the routines that mark examination rows as credited and the routine that sets the
 * compulsory examination subjects. The crediting routines run on the ExamRows fixture and are
 * compared by the credit strings of rows 1 to 6. CompulsoryExamSubjects is checked by clearing the
 * flags it should set and comparing the whole record with a copy taken before the call.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "compute/CreditExamSubjects.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditExamSubjectsTest, EachRoutineCreditsItsRowsWhateverThePoints)
{
    const CreditDefaults defaults;
    const struct {
        const char* routine;
        // The routine is held as a plain function pointer, so each routine listed must have the
        // signature void(StudentRecord&).
        void (*run)(StudentRecord&);
        const char* expected;  // rows 1..6
    } cases[] = {
        {"doubled", CreditDoubledSubjects, "1111 0000 0000 0000 1111 0000"},
        {"all exams", CreditAllExamSubjects, "1111 1111 1111 1111 0000 0000"},
        {"exams not doubled", CreditExamSubjectsNotDoubled, "0000 1111 1111 1111 0000 0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        StudentRecord record = ExamRows();
        c.run(record);
        EXPECT_EQ(Credits(record, 1, 6), c.expected);
        // Row 1's entries 5 and 6 stay uncredited after every routine, so only the four semesters
        // are touched.
        EXPECT_EQ(Credits(record.row(1), 6).substr(4), "00");
    }
}

TEST(CreditExamSubjectsTest, CompulsoryExamSubjectsAreDeutschAndMathematik)
{
    const CreditDefaults defaults;
    // clang-format off
    StudentRecord record = BlockBuilder()
        .row(1, "Deutsch", "10 11 12 13")
        .row(2, "Mathematik", "10 11 12 13").oral()
        .row(3, "Geschichte und Politische Bildung", "10 11 12 13")
        .row(10, "Informatik", "10 11 12 13");
    // clang-format on
    const StudentRecord before = record;
    CompulsoryExamSubjects(record, defaults.credit());
    EXPECT_EQ(record.row(1).Pruefung_schr, 1);
    EXPECT_EQ(record.row(2).Pruefung_schr, 1);
    EXPECT_EQ(record.row(2).Pruefung_mdl, 1);
    // After the two expected flags are undone, the record must equal the copy byte for byte, so
    // memcmp catches a change to any other field.
    record.row(1).Pruefung_schr = 0;
    record.row(2).Pruefung_schr = 0;
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "nothing else changes";
}
