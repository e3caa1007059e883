#include <gtest/gtest.h>

#include "compute/CreditBestSemesters.h"
#include "support/CreditRecords.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CreditBestSemestersTest, TakesTheBestPlacesOfTheRanking)
{
    const struct {
        const char* points;
        const char* credited;
        int n;
        bool all;
        const char* expected;
    } cases[] = {
        // Semester 1 credited: its empty place (0 points) ranks before the open semester 2.
        {"10 -- 10 12", "1000", 2, false, "1011"},
        {"10 -- 10 12", "1000", 3, false, "1011"},
        {"10 -- 10 12", "1000", 1, false, "1001"},
        // Equal points keep semester order.
        {"08 09 09 08", "0000", 1, false, "0100"},
        {"08 09 09 08", "0000", 2, false, "0110"},
        {"08 09 09 08", "0000", 3, false, "1110"},
        // An open semester counts 0 and is placed by its order, before later empty places.
        {"-- 10 -- 12", "0001", 3, false, "1111"},
        {"-- 10 -- 12", "0001", 2, false, "1101"},
        // n = 4 credits every semester with points and never clears.
        {"00 05 -- 07", "0000", 4, false, "0101"},
        {"00 05 06 07", "1000", 4, true, "1111"},
        // With `all` the credits are cleared and all four semesters ranked.
        {"10 12 11 09", "1111", 2, true, "0110"},
        {"10 12 11 09", "1001", 1, true, "0100"},
        // Anything else changes nothing.
        {"10 12 11 09", "1001", 0, false, "1001"},
        {"10 12 11 09", "1001", -1, true, "1001"},
        {"10 12 11 09", "1001", 5, true, "1001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.points << " credited " << c.credited << " n " << c.n << " all " << c.all);
        StudentRecord record = BlockBuilder().row(1, "Deutsch", c.points).credited(c.credited);
        CreditBestSemesters(record.row(1), c.n, c.all);
        EXPECT_EQ(Credits(record.row(1)), c.expected);
    }
}

TEST(CreditBestSemestersTest, NeverTouchesTheSavedEntries)
{
    StudentRecord record = BlockBuilder().row(1, "Deutsch", "10 11 12 13");
    record.row(1).Semesterdaten[4].Anrechnung = 1;
    CreditBestSemesters(record.row(1), 2, true);
    CreditBestSemesters(record.row(1), 4, false);
    EXPECT_EQ(Credits(record.row(1), 6), "111110");
}

TEST(CreditBestSemestersTest, BestUncreditedPointsSumsTheFirstPlaces)
{
    const StudentRecord record = BlockBuilder().row(1, "Musik", "12 -- 14 09").credited("0010");
    const SubjectSlot& slot = record.row(1);
    EXPECT_EQ(BestUncreditedPoints(slot, 1), 12);
    EXPECT_EQ(BestUncreditedPoints(slot, 2), 21);
    EXPECT_EQ(BestUncreditedPoints(slot, 4), 21);
    EXPECT_EQ(BestUncreditedPoints(slot, 0), 0);
}
