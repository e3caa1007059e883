/*
 * Checks that SetProjectionTexts fills a ResultTexts with a title naming the student, the
 * assumption line and the result label for the chosen projection kind. It also checks that the
 * group title and group mode depend on the kind alone.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "evaluation/ProjectionTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

TEST(ProjectionTextsTest, NameTheStudentAndTheAssumption)
{
    ResultTexts texts;
    // A stale test result is set first, so the later empty expectation shows that
    // SetProjectionTexts clears it.
    texts.testergebnis = "alt";
    const StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Sören", "Lindström");
    SetProjectionTexts(texts, ProjectionKind::Average, record);
    // The texts are held in CP1252, so they are converted to UTF-8 before being compared with the
    // umlauts of the name.
    EXPECT_EQ(cp1252::toUtf8(texts.titel), "Hochrechnung Abitur-Ergebnis (Sören Lindström)");
    EXPECT_EQ(cp1252::toUtf8(texts.bedingungen),
              "alle offenen Kurse und Prüfungen werden mit bisherigem Durchschnitt bewertet (hier Annahme!)");
    EXPECT_EQ(texts.testergebnis, "");
    EXPECT_EQ(texts.ergebnisLabel, "theoretisches Abitur-Ergebnis:");

    // The same object is reused, so the Maximum call must overwrite the title, conditions and
    // label left by the Average call.
    SetProjectionTexts(texts, ProjectionKind::Maximum, record);
    EXPECT_EQ(cp1252::toUtf8(texts.titel), "maximal erreichbares Abitur-Ergebnis (Sören Lindström)");
    EXPECT_EQ(cp1252::toUtf8(texts.bedingungen),
              "alle offenen Kurse und Prüfungen werden mit 15 Punkten bewertet (hier Annahme!)");
    EXPECT_EQ(texts.ergebnisLabel, "maximal erreichbares Abitur-Ergebnis:");

    EXPECT_EQ(ProjectionGroupTitle(ProjectionKind::Average), "Hochrechnung des Abitur-Ergebnisses");
    EXPECT_EQ(cp1252::toUtf8(ProjectionGroupTitle(ProjectionKind::Maximum)),
              "Berechnung des maximal noch möglichen Abitur-Ergebnis");
    EXPECT_EQ(ProjectionGroupMode(ProjectionKind::Average), 20);
    EXPECT_EQ(ProjectionGroupMode(ProjectionKind::Maximum), 21);
}
