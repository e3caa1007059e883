/*
 * Checks how ResultTexts shows the block numbers. Every achieved and possible number reads as the
 * " - - -" placeholder until SetAbiturNumbers and SetPossibleAbiturNumbers fill it in.
 * resetNumbers clears only the achieved numbers and keeps the title and the possible numbers.
 * reset clears the title, the student text and the possible numbers as well.
 */
#include <gtest/gtest.h>

#include "compute/ResultTexts.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::ComputeDefaults;

TEST(ResultTextsTest, ResetAndBlockNumbers)
{
    const ComputeDefaults defaults;
    ResultTexts texts;
    // Index 20 lies beyond the filled indices but still gives the placeholder, not an error.
    EXPECT_EQ(texts.number(1).get(), " - - -");
    EXPECT_EQ(texts.number(20).get(), " - - -");
    EXPECT_EQ(texts.possibleNumber(5).get(), " - - -");

    texts.titel = "Abitur-Ergebnis";
    texts.schuelerText.set("Anna Muster (12a)");
    SetAbiturNumbers(texts, {.gesamt = 517, .block1 = 157, .block2 = 144, .block3 = 216},
                     defaults.definitions);
    SetPossibleAbiturNumbers(texts, {.gesamt = 279, .block1 = 279}, defaults.definitions);
    // Indices 1 to 3 carry block1 to block3 and index 4 carries gesamt, here 157, 144, 216 and
    // 517.
    EXPECT_EQ(texts.number(1).get(), "157");
    EXPECT_EQ(texts.number(2).get(), "144");
    EXPECT_EQ(texts.number(3).get(), "216");
    EXPECT_EQ(texts.number(4).get(), "517");
    // Index 5 is a decimal text with a comma, unlike the whole numbers before it; index 6 is not
    // filled by SetAbiturNumbers.
    EXPECT_EQ(texts.number(5).get(), "2,5");
    EXPECT_EQ(texts.number(6).get(), " - - -");
    EXPECT_EQ(texts.possibleNumber(4).get(), "279");
    // With gesamt 279 the possible index 5 reads "0,0".
    EXPECT_EQ(texts.possibleNumber(5).get(), "0,0");

    texts.resetNumbers();
    EXPECT_EQ(texts.number(1).get(), " - - -");
    EXPECT_EQ(texts.titel, "Abitur-Ergebnis");  // only the numbers
    EXPECT_EQ(texts.possibleNumber(4).get(), "279");

    texts.reset();
    EXPECT_TRUE(texts.titel.empty());
    EXPECT_EQ(texts.schuelerText.get(), "");
    EXPECT_EQ(texts.possibleNumber(4).get(), " - - -");
}
