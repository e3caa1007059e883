/*
 * Exercises the what-if model, which projects an Abitur result from a working copy of a student
 * record under assumed oral ratings. Each test builds a record with RecordBuilder or BlockBuilder
 * and wraps it in a WhatIfModel over a RuleSetup context. It then drives the model through its
 * setters (step, set position, prefill, include all possible, restore) and reads back formatted
 * block numbers, grades, captions and per-row state. Expected grades are formatted from a total
 * under the same definitions, and the last test checks that the given record is never altered.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "evaluation/WhatIfModel.h"
#include "evaluation/WhatIfTexts.h"
#include "support/BlockBuilder.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The typical student (584 points) with the oral examination in Geschichte (row 3) not yet
// rated: the current result lacks its 30 points, the best possible one counts 15 x 3.
StudentRecord oralOpen()
{
    // The oral of row 3 is set to "--", which leaves it open; the builder converts to
    // StudentRecord on return.
    return RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--");
}

// Expected grade texts are derived from a total under the test's own definitions, so they follow
// whatever grade table the context carries.
std::string grade(int total, const AbiturDefinitions& definitions)
{
    return FormatGrade(AbiturGrade(total, definitions));
}

bool sameBytes(const StudentRecord& a, const StudentRecord& b)
{
    // Compares raw bytes, padding included, so a check passes only if the record is left exactly
    // as it was, not merely equal field by field.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

TEST(WhatIfModelTest, PrefillRatingsOfARow)
{
    // Each case gives Deutsch's four semester ratings and its written rating. SemesterAverage
    // averages the four semesters, OverallAverage divides the sum of semesters and written rating
    // by 5; both add 0.51 and truncate. For example, "xx 12 12 12" gives 36 / 4 = 9.0 + 0.51 =
    // 9.51, which becomes 9. WrittenRating copies the written text and counts unreadable text as
    // 0.
    const struct {
        const char* semesters;
        const char* written;
        WhatIfPrefill prefill;
        AssumedRating expected;
    } cases[] = {
        {"11 12 12 13", "10", WhatIfPrefill::SemesterAverage, {"12", 12}},  // 12.0 + 0.51
        {"11 12 12 12", "10", WhatIfPrefill::SemesterAverage, {"12", 12}},  // 11.75 + 0.51
        {"11 12 11 11", "10", WhatIfPrefill::SemesterAverage, {"11", 11}},  // 11.25 + 0.51
        {"12 13 12 13", "10", WhatIfPrefill::SemesterAverage, {"13", 13}},  // 12.5 + 0.51
        {"12 12 -- --", "10", WhatIfPrefill::SemesterAverage, {"06", 6}},   // open semesters count 0
        {"xx 12 12 12", "10", WhatIfPrefill::SemesterAverage, {"09", 9}},   // invalid counts 0
        {"15 15 15 15", "15", WhatIfPrefill::SemesterAverage, {"15", 15}},
        {"-- -- -- --", "--", WhatIfPrefill::SemesterAverage, {"00", 0}},
        {"10 10 10 10", "12", WhatIfPrefill::OverallAverage, {"10", 10}},  // 52 / 5 = 10.4 + 0.51
        {"10 10 10 11", "12", WhatIfPrefill::OverallAverage, {"11", 11}},  // 10.6 + 0.51
        {"10 10 10 10", "--", WhatIfPrefill::OverallAverage, {"08", 8}},   // 40 / 5
        {"10 10 10 10", "07", WhatIfPrefill::WrittenRating, {"07", 7}},
        {"10 10 10 10", "--", WhatIfPrefill::WrittenRating, {"--", 0}},
        {"10 10 10 10", "ab", WhatIfPrefill::WrittenRating, {"ab", 0}},
    };
    for (const auto& c : cases) {
        // A block holding only Deutsch in row 1, so the row has nothing else that could sway the
        // prefill.
        const StudentRecord record = BlockBuilder().row(1, "Deutsch", c.semesters).written(c.written).build();
        // Semesters and written rating are streamed so a failure names its case.
        EXPECT_EQ(PrefillRating(record.row(1), c.prefill), c.expected) << c.semesters << " / " << c.written;
    }
}

TEST(WhatIfModelTest, OpeningState)
{
    RuleSetup setup;
    const StudentRecord record = oralOpen();
    // Block 4 is the sum of blocks 1 to 3: 215 + 165 + 174 = 554 now, and 215 + 165 + 219 = 599 at
    // best, where the open oral lifts block 3 by 45.
    const WhatIfModel model(record, setup.context());

    // The caption is held as Windows-1252 and is converted before comparing with the UTF-8
    // literal.
    EXPECT_EQ(cp1252::toUtf8(model.caption()), "Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)");
    // Current: the final test on the record, which misses the rating in Geschichte.
    EXPECT_EQ(model.currentNumber(1), "215");
    EXPECT_EQ(model.currentNumber(2), "165");
    EXPECT_EQ(model.currentNumber(3), "174");
    EXPECT_EQ(model.currentNumber(4), "554");
    EXPECT_TRUE(model.currentHasErrors());
    // A result with errors shows its grade in parentheses followed by " noch fehlerbehaftet".
    EXPECT_EQ(model.currentGrade(), "(" + grade(554, setup.definitions) + ") noch fehlerbehaftet");
    // Best possible: the open oral examination with 15 points.
    EXPECT_EQ(model.possibleNumber(3), "219");
    EXPECT_EQ(model.possibleNumber(4), "599");
    // The best possible result has no errors, so its grade stands without parentheses or suffix.
    EXPECT_EQ(model.possibleGrade(), grade(599, setup.definitions));
    EXPECT_EQ(model.possibleCaption(), "bestmögliches Ergebnis");
    EXPECT_TRUE(model.conditionsVisible());
    // In the opening state the conditions text is the kWhatIfConditions constant, converted to
    // Windows-1252.
    EXPECT_EQ(model.conditionsText(), cp1252::fromUtf8(kWhatIfConditions));
    EXPECT_FALSE(model.includesAllPossible());
    EXPECT_FALSE(model.showsBllShares());
    // The BLL share is right-aligned in three characters even while it is not shown.
    EXPECT_EQ(model.currentBllShare(), "  0");

    // Rows: Deutsch, Mathematik, Geschichte, Englisch, Biologie.
    const struct {
        // One expected line per shown row: record row, subject, which rating column is visible,
        // and the assumed rating's text, position and enabled state.
        int row;
        const char* name;
        bool writtenShown;
        bool oralShown;
        const char* assumed;
        int position;
        bool enabled;
    } rows[] = {
        {1, "Deutsch", true, false, "--", 0, true},
        {2, "Mathematik", true, false, "--", 0, true},
        {3, "Geschichte und Politische Bildung", false, true, "15", 15, true},
        {4, "Englisch", true, false, "--", 0, true},
        {5, "Biologie", true, false, "--", 0, true},
    };
    // k counts the shown rows from 1, so rows[k - 1] is its expectation.
    for (int k = 1; k <= kWhatIfRows; ++k) {
        const auto& row = rows[k - 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(model.rowNumber(k), row.row);
        EXPECT_EQ(model.subjectName(k), row.name);
        EXPECT_EQ(model.writtenVisible(k), row.writtenShown);
        EXPECT_EQ(model.oralVisible(k), row.oralShown);
        // Only the open oral (Geschichte) starts at 15. Written-only rows start at "--", position
        // 0, yet stay enabled because an oral examination can still be assumed for them.
        EXPECT_EQ(model.assumedRating(k), row.assumed);
        EXPECT_EQ(model.assumedPosition(k), row.position);
        EXPECT_EQ(model.assumedEnabled(k), row.enabled);
    }
    EXPECT_EQ(model.writtenRating(1), "11");
    EXPECT_EQ(model.oralRating(3), "--");
    // At opening the record to print is byte-identical to the input, so nothing assumed so far
    // reaches it.
    EXPECT_TRUE(sameBytes(model.printRecord(), record));
}

TEST(WhatIfModelTest, RatedOralExaminationsAreFixedAndOnlyTheBllProjectionDiffers)
{
    RuleSetup setup;
    // Every examination subject also has a rated oral examination; the BLL is included with
    // the documentation alone: recorded 12 points, projected (12 + 15) / 2 -> 14.
    RecordBuilder builder(RecordBuilder::typicalStudent());
    // After this, every shown row carries a rated oral of 10, as the loop below expects.
    for (int row : {1, 2, 4, 5})
        builder.row(row).oral("10");
    // Only the first BLL points are given. The current share 36 is 3 x 12, and the maximum 42 is 3
    // x 14 after projecting (12 + 15) / 2.
    const StudentRecord record = builder.includeBll().bllPoints("12", "--", "--");
    const WhatIfModel model(record, setup.context());

    for (int k = 1; k <= kWhatIfRows; ++k) {
        // Rated orals are fixed: each row is disabled and shows its recorded 10 at position 10.
        EXPECT_FALSE(model.assumedEnabled(k)) << k;
        EXPECT_EQ(model.assumedRating(k), "10") << k;
        EXPECT_EQ(model.assumedPosition(k), 10) << k;
    }
    EXPECT_TRUE(model.showsBllShares());
    EXPECT_EQ(model.currentBllShare(), " 36");
    EXPECT_EQ(model.maximumBllShare(), " 42");
    // The BLL projection is the only difference between best and current: 42 - 36 = 6 in block 3.
    EXPECT_EQ(std::stoi(model.possibleNumber(3)) - std::stoi(model.currentNumber(3)), 6);

    // Clicks on a disabled rating change nothing.
    WhatIfModel clicked = model;
    clicked.stepAssumedRating(1, +1);
    EXPECT_EQ(clicked.assumedRating(1), "10");
    // The caption stays "bestmögliches Ergebnis" because the disabled click altered nothing.
    EXPECT_EQ(clicked.possibleCaption(), "bestmögliches Ergebnis");
}

TEST(WhatIfModelTest, UpDownClicks)
{
    RuleSetup setup;
    WhatIfModel model(oralOpen(), setup.context());
    const AbiturDefinitions& definitions = setup.definitions;

    // Each oral point counts 3 here: 15 to 14 takes block 3 from 219 to 216. Once a rating differs
    // from the opening state, the caption becomes "mögliches Ergebnis" and the conditions are
    // hidden as "keine".
    model.stepAssumedRating(3, -1);  // 14
    EXPECT_EQ(model.assumedRating(3), "14");
    EXPECT_EQ(model.possibleNumber(3), "216");
    EXPECT_EQ(model.possibleCaption(), "mögliches Ergebnis");
    EXPECT_FALSE(model.conditionsVisible());
    EXPECT_EQ(model.conditionsText(), "keine");
    // The assumed rating is written into the working copy's oral rating field.
    EXPECT_EQ(model.workingCopy().row(3).Bewertung_mdl.get(), "14");

    // Down to -1: "--", which the oral admission counts with 15 again.
    model.setAssumedPosition(3, 0);
    EXPECT_EQ(model.assumedRating(3), "00");
    EXPECT_EQ(model.possibleNumber(3), "174");
    // Stepping below 0 reaches position -1, shown as "--"; like an unrated oral it counts 15
    // again, giving 219.
    model.stepAssumedRating(3, -1);
    EXPECT_EQ(model.assumedRating(3), "--");
    EXPECT_EQ(model.assumedPosition(3), -1);
    EXPECT_EQ(model.possibleNumber(3), "219");
    // Position -1 is the floor; a further step down stays there.
    model.stepAssumedRating(3, -1);  // no wrap-around
    EXPECT_EQ(model.assumedPosition(3), -1);
    // Positions above 15 are clamped to 15, and a step up from 15 stays at 15.
    model.setAssumedPosition(3, 99);
    EXPECT_EQ(model.assumedRating(3), "15");
    model.stepAssumedRating(3, +1);
    EXPECT_EQ(model.assumedPosition(3), 15);

    // A written-only subject gets an oral examination: 2 x written + 1 x oral.
    model.setAssumedPosition(4, 5);  // Englisch, written 12: 3 x 12 = 36 becomes 24 + 5 = 29
    // Assuming a rating on a written-only row marks an oral examination in the working copy.
    EXPECT_EQ(model.workingCopy().row(4).Pruefung_mdl, 1);
    EXPECT_EQ(model.possibleNumber(3), "212");
    EXPECT_EQ(model.possibleNumber(4), "592");
    EXPECT_EQ(model.possibleGrade(), grade(592, definitions));
    EXPECT_EQ(model.alarmCount(), 0);

    // Restoring returns Geschichte to 15, clears Englisch back to "--" at position 0 and removes
    // its oral examination. The conditions reappear, but the caption stays "mögliches Ergebnis".
    model.restoreBasicConditions();
    EXPECT_EQ(model.assumedRating(3), "15");
    EXPECT_EQ(model.assumedRating(4), "--");
    EXPECT_EQ(model.assumedPosition(4), 0);
    EXPECT_EQ(model.workingCopy().row(4).Pruefung_mdl, 0);
    EXPECT_EQ(model.possibleNumber(4), "599");
    EXPECT_TRUE(model.conditionsVisible());
    EXPECT_EQ(model.possibleCaption(), "mögliches Ergebnis");
}

TEST(WhatIfModelTest, Prefills)
{
    RuleSetup setup;
    WhatIfModel model(oralOpen(), setup.context());

    // Only the chosen, unrated oral examination: Geschichte 10 10 11 10 -> 10.76 -> 10.
    model.prefill(WhatIfPrefill::SemesterAverage);
    EXPECT_EQ(model.assumedRating(3), "10");
    EXPECT_EQ(model.assumedRating(1), "--");
    EXPECT_EQ(model.possibleNumber(4), "584");
    EXPECT_FALSE(model.conditionsVisible());

    // With every possible oral examination: each written-only subject gets one and counts
    // 2 x written + 1 x oral. Englisch 12.5 -> 13 (24 + 13 = 37) and Biologie 9 (16 + 9 = 25)
    // gain a point each; Deutsch (11 -> 33) and Mathematik (9 -> 27) stay.
    model.setIncludeAllPossible(true);
    EXPECT_TRUE(model.eligibleForPrefill(1));
    model.prefill(WhatIfPrefill::SemesterAverage);
    EXPECT_EQ(model.assumedRating(1), "11");
    EXPECT_EQ(model.assumedRating(2), "09");
    EXPECT_EQ(model.assumedRating(4), "13");
    EXPECT_EQ(model.assumedRating(5), "09");
    EXPECT_EQ(model.workingCopy().row(5).Pruefung_mdl, 1);
    // Block 3 goes 174 + 3 x 10 for Geschichte = 204, plus the one point each from Englisch and
    // Biologie, which makes 206.
    EXPECT_EQ(model.possibleNumber(3), "206");

    // The written rating: the same points orally change nothing for written-only subjects;
    // Geschichte has no written rating, so "--" and 15 points.
    model.prefill(WhatIfPrefill::WrittenRating);
    EXPECT_EQ(model.assumedRating(3), "--");
    // Here "--" comes with position 0, whereas stepping down yields "--" at position -1.
    EXPECT_EQ(model.assumedPosition(3), 0);
    EXPECT_EQ(model.assumedRating(4), "12");
    EXPECT_EQ(model.possibleNumber(3), "219");
}

TEST(WhatIfModelTest, OnlyTheFirstFiveExaminationSubjectsAreShown)
{
    RuleSetup setup;
    // Physik (row 6) as a sixth, oral examination without rating: not shown, counts 15.
    const StudentRecord record = RecordBuilder(oralOpen()).row(6).oral("--");
    // Only five rows are shown, so view row 5 is still record row 5 and Physik stays out of view.
    WhatIfModel model(record, setup.context());
    EXPECT_EQ(model.rowNumber(5), 5);
    // Any assumed change rebuilds the working copy, and the hidden row 6 then carries an oral
    // examination rated 15.
    model.setAssumedPosition(3, 10);
    EXPECT_EQ(model.workingCopy().row(6).Bewertung_mdl.get(), "15");
    EXPECT_EQ(model.workingCopy().row(6).Pruefung_mdl, 1);
}

TEST(WhatIfModelTest, FewerExaminationSubjectsLeaveEmptyRows)
{
    RuleSetup setup;
    // Mathematik in record row 2 is the only examination subject and becomes view row 1.
    const StudentRecord record = BlockBuilder().row(2, "Mathematik", "10 10 10 10").oral("--").build();
    WhatIfModel model(record, setup.context());
    EXPECT_EQ(model.rowNumber(1), 2);
    // Unused view rows show row number 0, a placeholder name, "--" ratings, and are neither
    // enabled nor eligible for prefill.
    for (int k = 2; k <= kWhatIfRows; ++k) {
        EXPECT_EQ(model.rowNumber(k), 0);
        EXPECT_EQ(model.subjectName(k), "   - - -");
        EXPECT_EQ(model.writtenRating(k), "--");
        EXPECT_EQ(model.oralRating(k), "--");
        EXPECT_FALSE(model.assumedEnabled(k));
        EXPECT_FALSE(model.eligibleForPrefill(k));
    }
    // A position set on an empty row is ignored, so the caption keeps its opening text.
    model.setAssumedPosition(2, 5);
    EXPECT_EQ(model.assumedRating(2), "--");
    EXPECT_EQ(model.possibleCaption(), "bestmögliches Ergebnis");
}

TEST(WhatIfModelTest, AlarmMarksThePossibleGrade)
{
    RuleSetup setup;
    // Mathematik and Biologie with 3 written points stay below the threshold of 20: with
    // Geschichte at 15 three subjects reach it (Deutsch, Englisch, Geschichte), at 0 two.
    const StudentRecord record = RecordBuilder(oralOpen()).row(2).written("03").row(5).written("03");
    WhatIfModel model(record, setup.context());
    model.setAssumedPosition(3, 15);
    EXPECT_EQ(model.alarmCount(), 0);
    // Without an alarm the possible grade is the same text as block 5 of the possible result.
    EXPECT_EQ(model.possibleGrade(), model.possibleNumber(5));

    model.setAssumedPosition(3, 0);
    // ASSERT stops the test here so the error details below are not read from a model without an
    // alarm.
    ASSERT_NE(model.alarmCount(), 0);
    // At 0 points for Geschichte the test result at 167 fails, and it is the only error counted.
    EXPECT_EQ(model.testResults().at(167), TestOutcome::Error);
    EXPECT_EQ(model.testResults().counters.errors, 1);
    // An alarmed possible grade is parenthesised and followed by two spaces and "fehlerbehaftet",
    // unlike the current grade's "noch fehlerbehaftet".
    EXPECT_EQ(model.possibleGrade(), "(" + model.possibleNumber(5) + ")  fehlerbehaftet");
}

TEST(WhatIfModelTest, NeverChangesTheRecordItWasGiven)
{
    RuleSetup setup;
    const StudentRecord record = oralOpen();
    // A copy taken before the model exists, to compare against after every kind of change.
    const StudentRecord before = record;
    WhatIfModel model(record, setup.context());
    model.setIncludeAllPossible(true);
    model.prefill(WhatIfPrefill::OverallAverage);
    model.stepAssumedRating(1, +1);
    // The given record is untouched after including all, prefilling and stepping, and the record
    // to print still matches it.
    EXPECT_TRUE(sameBytes(record, before));
    EXPECT_TRUE(sameBytes(model.printRecord(), before));
}
