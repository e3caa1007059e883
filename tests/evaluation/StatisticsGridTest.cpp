/*
 * Checks the two helpers that every statistics grid relies on. FormatFixed right-aligns a number
 * to a width with a decimal comma, and GridCopyText flattens a grid into text with tabs and
 * carriage returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/StatisticsGrid.h"

using namespace velmora;

TEST(StatisticsGridTest, FormatFixedIsPrintfInTheCLocale)
{
    // Rounding goes to the nearest: 2.345678 at two decimals gives 2,35, and a number too wide for
    // its field is kept whole.
    const struct {
        double value;
        int width;
        int precision;
        std::string text;
    } cases[] = {
        {3, 30, 0, std::string(29, ' ') + "3"},
        {2.5, 4, 1, " 2,5"},
        {100.0 / 3, 15, 2, std::string(10, ' ') + "33,33"},
        {2.345678, 8, 2, "    2,35"},
        {12345.0, 3, 0, "12345"},  // wider than the field: not cut
        {0.0, 10, 0, std::string(9, ' ') + "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.width, c.precision), c.text) << c.value;
}

TEST(StatisticsGridTest, CopyTextTrimsCellsAndSeparatesByTabAndCarriageReturn)
{
    StatisticsGrid grid(3, {10, 10, 10});
    grid.cell(0, 0) = "  Fach ";
    grid.cell(0, 1) = "a b";
    grid.cell(1, 2) = "   7";
    grid.cell(2, 1) = "   ";
    // Cells are trimmed at both ends but keep their inner spaces. The last row gives only its two
    // separating tabs, and a one-row grid with an empty cell gives an empty string.
    EXPECT_EQ(GridCopyText(grid), "Fach\ta b\t\r\t\t7\r\t\t");
    EXPECT_EQ(GridCopyText(StatisticsGrid(1, {10})), "");
}
