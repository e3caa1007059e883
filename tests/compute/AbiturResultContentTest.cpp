/*
 * Checks that MakeAbiturResultContent hides the conditions, test results and result label while
 * their texts are empty, showing a bare caption prefix and "keine" instead, and shows the filled
 * texts once they are set.
 */
#include <gtest/gtest.h>

#include "compute/AbiturResultContent.h"
#include "compute/ResultTexts.h"

using namespace velmora;

TEST(AbiturResultContentTest, HidesEmptyTexts)
{
    ResultTexts texts;
    // Only number 4 is set, and it appears as fields[3], one below the number.
    texts.number(4).set("517");
    AbiturResultContent view = MakeAbiturResultContent(texts);
    EXPECT_EQ(view.caption, "Abitur-Ergebnis: ");
    EXPECT_EQ(view.fields[3], "517");
    EXPECT_FALSE(view.showConditions);
    EXPECT_EQ(view.conditions, "keine");
    EXPECT_FALSE(view.showTestResults);
    EXPECT_FALSE(view.showResultLabel);

    texts.titel = "Hochrechnung Abitur-Ergebnis (Anna Muster)";
    texts.bedingungen = "alle offenen Kurse";
    texts.ergebnisLabel = "theoretisches Abitur-Ergebnis:";
    view = MakeAbiturResultContent(texts);
    EXPECT_EQ(view.caption, texts.titel);
    EXPECT_TRUE(view.showConditions);
    EXPECT_EQ(view.conditions, "alle offenen Kurse");
    EXPECT_FALSE(view.showTestResults);
    EXPECT_TRUE(view.showResultLabel);
    EXPECT_EQ(view.resultLabel, "theoretisches Abitur-Ergebnis:");
}
