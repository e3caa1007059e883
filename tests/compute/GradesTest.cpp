/*
 * Tests the mapping of point totals to grades. AbiturGrade and FHRGrade return the grade as a
 * double, and FormatGrade renders it with a decimal comma. Fixed totals check the band limits. A
 * sweep over each scale checks that grades fall in steps of exactly 0.1 with bands of regular
 * width. Changed definitions show that the Abitur scale follows AbiturGesamtMinimum and
 * AbiturGesamtMaximum.
 */
#include <gtest/gtest.h>

#include <string>

#include "compute/Grades.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::ComputeDefaults;

namespace {

struct GradeCase {
    int total;
    const char* grade;
};

}  // namespace

TEST(GradesTest, AbiturGradeLimits)
{
    // Totals below 280 give 0,0 and 280 gives 4,0. From 768 on the grade stays 1,0, also past 840.
    const GradeCase cases[] = {
        {0, "0,0"},   {279, "0,0"}, {280, "4,0"}, {281, "3,9"}, {296, "3,9"}, {297, "3,8"}, {313, "3,8"},
        {314, "3,7"}, {348, "3,5"}, {364, "3,5"}, {432, "3,0"}, {448, "3,0"}, {516, "2,5"}, {532, "2,5"},
        {600, "2,0"}, {616, "2,0"}, {684, "1,5"}, {700, "1,5"}, {751, "1,1"}, {767, "1,1"}, {768, "1,0"},
        {784, "1,0"}, {785, "1,0"}, {840, "1,0"}, {900, "1,0"},
    };
    const ComputeDefaults defaults;
    for (const GradeCase& c : cases)
        EXPECT_EQ(FormatGrade(AbiturGrade(c.total, defaults.definitions)), c.grade) << c.total;
}

TEST(GradesTest, FhrGradeLimits)
{
    // On the FHR scale, 94 gives 0,0, 95 gives 4,0, and the grade reaches 1,0 at 261.
    const GradeCase cases[] = {
        {94, "0,0"},  {95, "4,0"},  {96, "3,9"},  {100, "3,9"}, {101, "3,8"}, {106, "3,8"}, {118, "3,5"},
        {123, "3,5"}, {147, "3,0"}, {152, "3,0"}, {175, "2,5"}, {180, "2,5"}, {204, "2,0"}, {209, "2,0"},
        {232, "1,5"}, {237, "1,5"}, {255, "1,1"}, {260, "1,1"}, {261, "1,0"}, {267, "1,0"}, {285, "1,0"},
    };
    const ComputeDefaults defaults;
    for (const GradeCase& c : cases)
        EXPECT_EQ(FormatGrade(FHRGrade(c.total, defaults.definitions)), c.grade) << c.total;
}

// Over the whole scale: the grade falls by exactly 0.1 per band, bands are 16 or 17 points wide
// (FHR 5 or 6), and the value is the exact decimal, never below 1.0.
TEST(GradesTest, BandsOverTheWholeScale)
{
    struct Scale {
        double (*grade)(int, const AbiturDefinitions&);
        int minimum;
        int maximum;
        int narrow;
    };
    const ComputeDefaults defaults;
    // Each scale is swept from one above its minimum to 50 past its maximum, so the sweep also
    // checks that the grade holds at 1,0 beyond the top.
    for (const Scale& scale : {Scale{AbiturGrade, 280, 840, 16}, Scale{FHRGrade, 95, 285, 5}}) {
        int tenths = 40;
        int bandStart = scale.minimum + 1;
        for (int total = scale.minimum + 1; total <= scale.maximum + 50; ++total) {
            const double grade = scale.grade(total, defaults.definitions);
            // now is the grade in tenths, rounded, and the next assert requires the double to
            // equal now / 10.0 exactly, e.g. 3.9 itself and not a value merely close to it.
            const int now = static_cast<int>(grade * 10 + 0.5);
            ASSERT_EQ(grade, now / 10.0) << total;
            ASSERT_GE(now, 10) << total;
            if (now == tenths)
                continue;
            ASSERT_EQ(now, tenths - 1) << total;
            // The first change, from 4,0 to 3,9 at minimum + 1, has no band before it to measure.
            // After that, the Abitur band that starts at 281 ends at 297, a width of 16.
            if (tenths < 40) {
                const int width = total - bandStart;
                EXPECT_TRUE(width == scale.narrow || width == scale.narrow + 1)
                    << total << " width " << width;
            }
            tenths = now;
            bandStart = total;
        }
        EXPECT_EQ(tenths, 10);
    }
}

TEST(GradesTest, FollowTheDefinitions)
{
    ComputeDefaults defaults;
    defaults.definitions.AbiturGesamtMinimum = 300;
    EXPECT_EQ(AbiturGrade(299, defaults.definitions), 0.0);
    EXPECT_EQ(AbiturGrade(300, defaults.definitions), 4.0);
    EXPECT_EQ(AbiturGrade(301, defaults.definitions), 3.9);
    EXPECT_EQ(AbiturGrade(316, defaults.definitions), 3.9);  // limit 300 + 16.805 -> 316
    // The maximum ends the scale early.
    defaults.definitions.AbiturGesamtMaximum = 320;
    // With the maximum at 320, a total of 400 gets 3,8, the grade of the band that holds 320.
    EXPECT_EQ(AbiturGrade(400, defaults.definitions), 3.8);
}
