/*
 * Checks the conversions between stored texts and values. Points are written as two digits within
 * 0 to 15 and read back either strictly or leniently. Year groups count only from 1 to 13. Grade
 * codes turn into words, and digits turn into number words. Text is copied into a fixed char array
 * with a terminating zero and read back up to a limit.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Conversions.h"
#include "data/Cp1252.h"

using namespace velmora;

TEST(ConversionsTest, PointsTextValidRangeAndOutOfRange)
{
    // Values below 10 get a leading zero, and any value outside 0..15 becomes "--".
    EXPECT_EQ(PointsText(0), "00");
    EXPECT_EQ(PointsText(9), "09");
    EXPECT_EQ(PointsText(15), "15");
    EXPECT_EQ(PointsText(16), "--");
    EXPECT_EQ(PointsText(-1), "--");
}

TEST(ConversionsTest, PointsValueStrictAndLenient)
{
    struct Case {
        const char* text;
        bool strict;
        int expected;
    };
    // A strict read gives -1 for a bad text and a lenient read gives 0. The cases fit only the
    // first two characters being read: "150" gives 15, while the single "7" fails strictly.
    const Case cases[] = {
        {"07", true, 7},   {"7", true, -1},  {"7", false, 0},   {"--", false, 0}, {"--", true, -1},
        {"150", true, 15}, {"16", true, -1}, {"15", false, 15}, {"", true, -1},   {"00", true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointsValue(c.text, c.strict), c.expected) << c.text << " strict=" << c.strict;
}

TEST(ConversionsTest, YearGroupValueOnlyOneToThirteen)
{
    // Any text outside 01..13, including "00" and "--", gives 0.
    EXPECT_EQ(YearGroupValue("01"), 1);
    EXPECT_EQ(YearGroupValue("13"), 13);
    EXPECT_EQ(YearGroupValue("00"), 0);
    EXPECT_EQ(YearGroupValue("14"), 0);
    EXPECT_EQ(YearGroupValue("--"), 0);
}

TEST(ConversionsTest, GradeTextWordsMarksAndOthers)
{
    const auto utf8 = [](const std::string& text) { return cp1252::toUtf8(text); };
    // The flag picks the word for a digit grade. Letter codes give their words either way, and an
    // unknown code gives "---" when a word is asked for and is returned unchanged otherwise.
    EXPECT_EQ(GradeText("3", false), "3");
    EXPECT_EQ(GradeText("3", true), "befriedigend");
    EXPECT_EQ(utf8(GradeText("6", true)), "ungenügend");
    EXPECT_EQ(GradeText("x", true), "---");
    EXPECT_EQ(GradeText("x", false), "x");
    EXPECT_EQ(GradeText("B", true), "befreit");
    EXPECT_EQ(GradeText("k", false), "nicht beurteilbar");
    EXPECT_EQ(GradeText("N", true), "nicht teilgenommen");
    EXPECT_EQ(GradeText("t", false), "teilgenommen");
    EXPECT_EQ(GradeText("E", false), "nicht erteilt");
    EXPECT_EQ(GradeText("_", true), "---");
}

TEST(ConversionsTest, DigitWordDigitsTenAndOthers)
{
    EXPECT_EQ(DigitWord(0), "null");
    EXPECT_EQ(cp1252::toUtf8(DigitWord(5)), "fünf");
    EXPECT_EQ(DigitWord(9), "neun");
    EXPECT_EQ(DigitWord(10), "null");
    EXPECT_EQ(DigitWord(11), " -- ");
    EXPECT_EQ(DigitWord(-1), " -- ");
}

TEST(ConversionsTest, CharacterArraysCutAtMaximumAndZeroFilled)
{
    char array[8];
    std::memset(array, 'x', sizeof array);
    // Of "abcdefghij" only the first five characters are copied, followed by a zero byte.
    TextToArray("abcdefghij", array, 5);
    EXPECT_EQ(std::string(array, 6), std::string("abcde\0", 6));
    EXPECT_EQ(array[6], 'x');  // only maxChars + 1 bytes are touched
    EXPECT_EQ(ArrayToText(array, 5), "abcde");
    // ArrayToText reads only up to the count it is given, so 3 returns a prefix even though the
    // array holds five characters.
    EXPECT_EQ(ArrayToText(array, 3), "abc");
}
