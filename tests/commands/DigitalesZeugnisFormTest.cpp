/*
 * Tests that finishing the digital certificate form checks the school page before anything is
 * written. Each number case gets its own temporary program folder, session and scripted UI, and
 * calls FinishDigitalesZeugnis. A refusal must leave no certificate file behind and show exactly
 * one message naming the problem. The second test stores a district and a kind of school, reads
 * them back through ShowDigitalesZeugnis, and then expects a district given as a place name to be
 * refused with a message that quotes it.
 */
#include <gtest/gtest.h>

#include "commands/certificates/DigitalesZeugnisForm.h"
#include "support/ScriptedUi.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Only number, Bundesland and Schulform are set, so the cases differ in the school number alone.
DigitalesZeugnisFields schoolPage(const char* number)
{
    DigitalesZeugnisFields fields;
    fields.Schulnummer = QString::fromUtf8(number);
    fields.Bundesland = QStringLiteral("13");
    fields.Schulform = QStringLiteral("gymnasium");
    return fields;
}

}  // namespace

// A school number is digits, perhaps with letters and hyphens ("MV-75123"); a name, a sentence or
// a stray character is refused before the file is written.
TEST(DigitalesZeugnisFormTest, TheSchoolNumberMustHaveTheFormOfOne)
{
    // The empty number is accepted, so the field may stay blank. "12" and the thirteen-digit
    // number show that digits alone are not enough. "7512–3" is refused because its dash is not an
    // ASCII hyphen.
    const struct {
        const char* number;
        bool accepted;
    } cases[] = {
        {"75123", true},   {"MV-75123", true}, {"", true},    {"Gymnasium", false},
        {"75 123", false}, {"7512–3", false},  {"12", false}, {"1234567890123", false},
    };
    for (const auto& [number, accepted] : cases) {
        // A fresh folder per case lets the missing-file check see only what this case wrote.
        TemporaryFolder program;
        Session session;
        session.programFolder = program.path();
        ScriptedUi ui;
        EXPECT_EQ(FinishDigitalesZeugnis(session, ui, schoolPage(number)), accepted) << number;
        if (!accepted) {
            EXPECT_FALSE(program.exists(kDigitalesZeugnisFile)) << number;
            ASSERT_EQ(ui.shown.size(), 1u) << number;
            EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("hat nicht die Form einer Schulnummer")))
                << ui.shown[0].text.toStdString();
        }
    }
}

TEST(DigitalesZeugnisFormTest, DistrictAndKindOfSchoolAreStoredAndShownAgain)
{
    TemporaryFolder program;
    Session session;
    session.programFolder = program.path();
    ScriptedUi ui;
    DigitalesZeugnisFields fields = schoolPage("75123");
    fields.Kreis = QStringLiteral("13003");
    fields.Schulform = QStringLiteral("abendgymnasium");
    ASSERT_TRUE(FinishDigitalesZeugnis(session, ui, fields));
    const DigitalesZeugnisFields shown = ShowDigitalesZeugnis(session, ui);
    EXPECT_EQ(shown.Kreis, QStringLiteral("13003"));
    EXPECT_EQ(shown.Schulform, QStringLiteral("abendgymnasium"));

    // The session still holds the saved page, so this refusal follows a successful save; the last
    // message is checked because earlier ones may already be in ui.shown.
    fields.Kreis = QStringLiteral("Rostock");
    EXPECT_FALSE(FinishDigitalesZeugnis(session, ui, fields));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_TRUE(ui.shown.back().text.contains(QStringLiteral("Kreis \"Rostock\"")))
        << ui.shown.back().text.toStdString();
}
