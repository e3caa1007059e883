/*
 * Tests the link between the print options and their dialog: ShowPrintOptions turns the session
 * options into PrintOptionsFields of margin strings, choices, date text and ticks indexed like
 * kPrintOptionFlags, and FinishPrintOptions parses them back, writes the session options and saves
 * the file. A margin that is not an integer makes FinishPrintOptions return false with one
 * message, leaving the options and the folder untouched.
 */
#include <gtest/gtest.h>

#include "commands/print/PrintOptionsForm.h"
#include "storage/PrintOptionsFile.h"
#include "support/ScriptedUi.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using velmora::testing::ImageBytes;
using velmora::testing::ScriptedUi;
using velmora::testing::TemporaryFolder;

namespace {

struct FormFixture {
    TemporaryFolder program;
    Session session;
    ScriptedUi ui;

    FormFixture() { session.programFolder = program.path(); }
};

// Finds a flag's place in kPrintOptionFlags, which is also the index of its tick in the fields;
// returns -1 when the member is not listed.
int flagIndex(Word DruckOptionen::*flag)
{
    for (int i = 0; i < kPrintOptionFlagCount; ++i) {
        if (kPrintOptionFlags[i].flag == flag)
            return i;
    }
    return -1;
}

}  // namespace

TEST(PrintOptionsFormTest, ShowsTheOptionsAndTakesThemBackOnFinish)
{
    FormFixture f;
    DruckOptionen& options = f.session.printOptions;
    options.RandA4Seite3Links = -25;
    options.RandA3Seite2Oben = 40;
    options.Papierzufuehrung = 2;
    options.AbgangSortierung = 1;
    options.Zeugnisdatum.set("12.07.2024");
    options.keinFehlerblatt = 1;
    options.reservedText248.set("bleibt");

    PrintOptionsFields fields = ShowPrintOptions(f.session);
    EXPECT_EQ(fields.margins[4], QStringLiteral("0"));    // A4 page 3 "oben"
    EXPECT_EQ(fields.margins[5], QStringLiteral("-25"));  // A4 page 3 "links"
    EXPECT_EQ(fields.margins[10], QStringLiteral("40"));  // A3 sheet 2 "oben"
    EXPECT_EQ(fields.paperFeed, 2);
    EXPECT_EQ(fields.leavingSort, 1);
    EXPECT_EQ(fields.certificateDate, QStringLiteral("12.07.2024"));
    EXPECT_TRUE(fields.ticked[flagIndex(&DruckOptionen::keinFehlerblatt)]);
    EXPECT_TRUE(fields.ticked[flagIndex(&DruckOptionen::BlattRahmen)]);

    // Spaces around a number are accepted: " 15 " becomes 15.
    fields.margins[0] = QStringLiteral(" 15 ");
    fields.certificateDate = QStringLiteral("Schwerin, den 12. Juli 2024");  // 27 characters
    fields.ticked[flagIndex(&DruckOptionen::Wappen)] = true;
    fields.ticked[flagIndex(&DruckOptionen::keinFehlerblatt)] = false;
    fields.paperFeed = 3;
    ASSERT_TRUE(FinishPrintOptions(f.session, f.ui, fields));

    EXPECT_EQ(options.RandA4Seite1Oben, 15);
    EXPECT_EQ(options.RandA4Seite3Links, -25);
    // The 27-character text is cut to its first 20 characters.
    EXPECT_EQ(options.Zeugnisdatum.get(), "Schwerin, den 12. Ju");
    EXPECT_EQ(options.Wappen, 1);
    EXPECT_EQ(options.keinFehlerblatt, 0);
    EXPECT_EQ(options.Papierzufuehrung, 3);
    // A reserved text the dialog does not show survives the round trip.
    EXPECT_EQ(options.reservedText248.get(), "bleibt");
    // Finishing also saves: the file holds the exact bytes of the updated options.
    EXPECT_EQ(f.program.read(kPrintOptionsFile), ImageBytes(options));
    EXPECT_TRUE(f.ui.shown.empty());
}

TEST(PrintOptionsFormTest, AMarginThatIsNoNumberTakesNothing)
{
    FormFixture f;
    const QByteArray before = ImageBytes(f.session.printOptions);
    PrintOptionsFields fields = ShowPrintOptions(f.session);
    fields.margins[0] = QStringLiteral("12");
    fields.margins[3] = QStringLiteral("1,5");  // A4 page 2 "links"
    // A tick change next to the bad margin shows that nothing at all is taken, not just the
    // margins.
    fields.ticked[0] = !fields.ticked[0];

    EXPECT_FALSE(FinishPrintOptions(f.session, f.ui, fields));
    EXPECT_EQ(f.ui.texts(), std::vector<QString>{QStringLiteral(
                                "'1,5' ist kein gültiger ganzzahliger Wert!\r(A4 Seite 2 links)")});
    EXPECT_EQ(ImageBytes(f.session.printOptions), before);
    // No file is written when the form is refused.
    EXPECT_FALSE(f.program.exists(kPrintOptionsFile));
}

TEST(PrintOptionsFormTest, EveryOptionHasItsOwnControl)
{
    // A flag or margin bound twice would leave another one without a control.
    for (int i = 0; i < kPrintOptionFlagCount; ++i) {
        // Each pair is compared once, j always after i.
        for (int j = i + 1; j < kPrintOptionFlagCount; ++j)
            EXPECT_NE(kPrintOptionFlags[i].flag, kPrintOptionFlags[j].flag) << i << " " << j;
    }
    for (int i = 0; i < kMarginFieldCount; ++i) {
        for (int j = i + 1; j < kMarginFieldCount; ++j)
            EXPECT_NE(kMarginFields[i].value, kMarginFields[j].value) << i << " " << j;
    }
}
