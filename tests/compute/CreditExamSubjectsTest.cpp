#include <gtest/gtest.h>

#include <cstring>

#include "compute/CreditExamSubjects.h"
#include "compute/CreditWithdraw.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Row 1 doubled written, row 2 written, row 3 oral, row 4 BLL only, row 5 doubled without
// examination, row 6 neither; all ungraded in semester 4.
StudentRecord examRows()
{
    // clang-format off
    return BlockBuilder()
        .row(1, "Deutsch", "10 11 12 --").main().doubled().written()
        .row(2, "Mathematik", "10 11 12 --").main().written()
        .row(3, "Geschichte und Politische Bildung", "00 11 12 --").oral()
        .row(4, "Biologie", "10 11 12 --").bllSubject()
        .row(5, "Englisch", "10 11 12 --").main().doubled()
        .row(6, "Physik", "10 11 12 --").main();
    // clang-format on
}

}  // namespace

TEST(CreditExamSubjects, EachRoutineCreditsItsRowsWhateverThePoints)
{
    const CreditDefaults defaults;
    const struct {
        const char* routine;
        void (*run)(StudentRecord&);
        const char* expected;  // rows 1..6
    } cases[] = {
        {"doubled", CreditDoubledSubjects, "1111 0000 0000 0000 1111 0000"},
        {"all exams", CreditAllExamSubjects, "1111 1111 1111 1111 0000 0000"},
        {"exams not doubled", CreditExamSubjectsNotDoubled, "0000 1111 1111 1111 0000 0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        StudentRecord record = examRows();
        c.run(record);
        EXPECT_EQ(Credits(record, 1, 6), c.expected);
        EXPECT_EQ(Credits(record.row(1), 6).substr(4), "00");
    }
}

TEST(CreditExamSubjects, CompulsoryExamSubjectsAreDeutschAndMathematik)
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
    record.row(1).Pruefung_schr = 0;
    record.row(2).Pruefung_schr = 0;
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << "nothing else changes";
}

TEST(CreditExamSubjects, WithdrawingKeepsPointsAndSavedEntries)
{
    for (const bool alsoDoubled : {false, true}) {
        SCOPED_TRACE(alsoDoubled);
        StudentRecord record = examRows();
        CreditAllExamSubjects(record);
        CreditDoubledSubjects(record);
        record.row(17).Semesterdaten[3].Anrechnung = 1;
        record.row(1).Semesterdaten[4].Anrechnung = 1;
        record.row(1).Semesterdaten[5].Anrechnung = 1;
        WithdrawCredits(record, alsoDoubled);
        for (int n = 1; n <= kSubjectRows; ++n)
            EXPECT_EQ(Credits(record.row(n)), "0000") << n;
        EXPECT_EQ(Credits(record.row(1), 6), "000011");
        EXPECT_EQ(record.row(3).Semesterdaten[1].Bewertung.get(), "11");
        EXPECT_EQ(record.row(1).doppeltWerten, alsoDoubled ? 0 : 1);
        EXPECT_EQ(record.row(5).doppeltWerten, alsoDoubled ? 0 : 1);
        EXPECT_EQ(record.row(2).Pruefung_schr, 1);
    }
}
