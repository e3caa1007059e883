/*
 * Checks that WithdrawCredits clears the semester credits of every row while points, examination
 * flags and entries 5 and 6 survive. Doubling marks are cleared only when its second argument is
 * true. Both settings start from examination and doubled rows credited, plus credits set by hand.
 */
#include <gtest/gtest.h>

#include "compute/CreditExamSubjects.h"
#include "compute/CreditWithdraw.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditWithdrawTest, WithdrawingKeepsPointsAndSavedEntries)
{
    for (const bool alsoDoubled : {false, true}) {
        SCOPED_TRACE(alsoDoubled);
        StudentRecord record = ExamRows();
        CreditAllExamSubjects(record);
        CreditDoubledSubjects(record);
        // Row 17 lies outside the examination rows, so its cleared fourth-semester credit shows
        // that the withdrawal reaches every row.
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
