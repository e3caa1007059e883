#include <gtest/gtest.h>

#include "compute/AbiturResultView.h"
#include "compute/ResultTexts.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::ComputeDefaults;

TEST(ResultTexts, ResetAndBlockNumbers)
{
    const ComputeDefaults defaults;
    ResultTexts texts;
    EXPECT_EQ(texts.number(1).get(), " - - -");
    EXPECT_EQ(texts.number(20).get(), " - - -");
    EXPECT_EQ(texts.possibleNumber(5).get(), " - - -");

    texts.titel = "Abitur-Ergebnis";
    texts.schuelerText.set("Anna Muster (12a)");
    SetAbiturNumbers(texts, {.gesamt = 517, .block1 = 157, .block2 = 144, .block3 = 216},
                     defaults.definitions);
    SetPossibleAbiturNumbers(texts, {.gesamt = 279, .block1 = 279}, defaults.definitions);
    EXPECT_EQ(texts.number(1).get(), "157");
    EXPECT_EQ(texts.number(2).get(), "144");
    EXPECT_EQ(texts.number(3).get(), "216");
    EXPECT_EQ(texts.number(4).get(), "517");
    EXPECT_EQ(texts.number(5).get(), "2.5");
    EXPECT_EQ(texts.number(6).get(), " - - -");
    EXPECT_EQ(texts.possibleNumber(4).get(), "279");
    EXPECT_EQ(texts.possibleNumber(5).get(), "0.0");

    texts.resetNumbers();
    EXPECT_EQ(texts.number(1).get(), " - - -");
    EXPECT_EQ(texts.titel, "Abitur-Ergebnis");  // only the numbers
    EXPECT_EQ(texts.possibleNumber(4).get(), "279");

    texts.reset();
    EXPECT_TRUE(texts.titel.empty());
    EXPECT_EQ(texts.schuelerText.get(), "");
    EXPECT_EQ(texts.possibleNumber(4).get(), " - - -");
}

TEST(AbiturResultView, HidesEmptyTexts)
{
    ResultTexts texts;
    texts.number(4).set("517");
    AbiturResultView view = MakeAbiturResultView(texts);
    EXPECT_EQ(view.caption, "Abitur-Ergebnis: ");
    EXPECT_EQ(view.fields[3], "517");
    EXPECT_FALSE(view.showConditions);
    EXPECT_EQ(view.conditions, "keine");
    EXPECT_FALSE(view.showTestResults);
    EXPECT_FALSE(view.showResultLabel);

    texts.titel = "Hochrechnung Abitur-Ergebnis (Anna Muster)";
    texts.bedingungen = "alle offenen Kurse";
    texts.ergebnisLabel = "theoretisches Abitur-Ergebnis:";
    view = MakeAbiturResultView(texts);
    EXPECT_EQ(view.caption, texts.titel);
    EXPECT_TRUE(view.showConditions);
    EXPECT_EQ(view.conditions, "alle offenen Kurse");
    EXPECT_FALSE(view.showTestResults);
    EXPECT_TRUE(view.showResultLabel);
    EXPECT_EQ(view.resultLabel, "theoretisches Abitur-Ergebnis:");
}
