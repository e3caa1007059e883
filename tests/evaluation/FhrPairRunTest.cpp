/*
 * Checks FindBestFhrPair and RunFhrPairComputation. The pair search must leave the record
 * untouched and returns 0 when there are no points. It must prefer a later pair on equal totals
 * and switch to an earlier pair only when that pair's total is strictly higher. The pair run on a
 * typical student is checked for its result, its counters, the tests that ran and its seven number
 * texts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "evaluation/FhrPairRun.h"
#include "support/FhrStudents.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class FhrPairRunTest : public ::testing::Test {
protected:
    RuleSetup setup;
};

}  // namespace

TEST_F(FhrPairRunTest, BestPairMustBeStrictlyBetter)
{
    struct Case {
        const char* label;
        StudentRecord record;
        int best;
    };
    // clang-format off
    const Case cases[] = {
        {"equal totals: 3 + 4", FhrStudent(), 3},
        {"1 + 2 higher", FhrStudent().row(9).semesters({15, 13, 13, 13}), 1},
        {"2 + 3 and 1 + 2 equal, 3 + 4 lower", FhrStudent().row(9).semesters({13, 15, 13, 13}), 2},
        {"no points at all", RecordBuilder(), 0},
    };
    // clang-format on
    ResultTexts texts;
    for (const Case& c : cases) {
        // A copy is passed in and compared afterwards byte for byte, so the search must not write
        // to the record.
        const StudentRecord stored = c.record;
        EXPECT_EQ(FindBestFhrPair(stored, FhrClearing::Credits, setup.context(), setup.results, texts),
                  c.best)
            << c.label;
        EXPECT_EQ(std::memcmp(&stored, &static_cast<const StudentRecord&>(c.record), sizeof stored), 0)
            << c.label;
    }
}

TEST_F(FhrPairRunTest, PairRunCountsTheTestsOfTheComputedCopy)
{
    StudentRecord record = RecordBuilder::typicalStudent().build();
    ResultTexts texts;
    texts.number(7).set("alt");
    const FhrPairRun run = RunFhrPairComputation(record, 1, setup.context(), setup.results, texts);

    EXPECT_EQ(run.result, (FHRResult{212, 116, 96, 0}));
    EXPECT_EQ(run.alarmCount, 0);
    EXPECT_EQ(setup.results.counters.errors, 0);
    EXPECT_EQ(setup.outcome(20), TestOutcome::Passed) << "the subject-choice test ran";
    EXPECT_EQ(setup.outcome(70), TestOutcome::Passed);
    // Texts 1, 2 and 4 repeat the result figures 116, 96 and 212 (116 + 96 = 212), and text 5 is
    // the grade. The remaining texts, including the one preset to "alt", show the placeholder.
    const char* expected[] = {"116", "96", " - - -", "212", "1,9", " - - -", " - - -"};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(texts.number(k).view(), expected[k - 1]) << "number text " << k;
}
