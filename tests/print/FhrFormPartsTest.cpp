/*
 * Checks two FhrFormParts helpers: the grade in words, taken from its first and third character
 * with either separator and a dashed placeholder for blank or dashed input, and the grade key's
 * symbol strings with their inner spaces.
 */
#include <gtest/gtest.h>

#include "print/FhrFormParts.h"
#include "support/QtPrinters.h"

using namespace velmora::print;

TEST(FhrFormPartsTest, GradeInWordsTakesTheFirstAndThirdCharacter)
{
    const struct {
        const char* grade;
        const char* words;
    } cases[] = {
        {"2,3", "zwei,drei"}, {"2.3", "zwei,drei"},    {"3,0", "drei,null"}, {"1.0", "eins,null"},
        {"4,0", "vier,null"}, {" - - -", " -- , -- "}, {"", " -- , -- "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FhrGradeInWords(c.grade), QString::fromUtf8(c.words)) << c.grade;
}

TEST(FhrFormPartsTest, GradeSymbolsKeepTheirBlanks)
{
    EXPECT_EQ(FhrGradeSymbols(), (QStringList{"+     1     -", "+     2     -", "+     3     -",
                                              "+     4     -", "+     5     -", "6"}));
}
