/*
 * Runs the FHR rule tests on two students of the sample cohort, which is built from the fixture's
 * catalogue, settings and definitions, and expects every FHR test to pass. One student already
 * carries credits; the other gets its credits from FHRCompute before a second run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "compute/FhrCompute.h"
#include "data/NewRecord.h"
#include "data/sample/SampleCohort.h"
#include "rules/FhrRules.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class FHRSampleTest : public ::testing::Test {
protected:
    // Returns the cohort record whose interneNummer equals key. An unknown key fails the test
    // through EXPECT_NE but still yields a default StudentRecord, so end() is never dereferenced.
    StudentRecord student(Word key) const
    {
        const auto found = std::find_if(cohort.begin(), cohort.end(), [key](const StudentRecord& record) {
            return record.interneNummer == key;
        });
        EXPECT_NE(found, cohort.end()) << "key " << key;
        return found != cohort.end() ? *found : StudentRecord{};
    }
    // Test 86 is judged separately because it ends Done rather than Passed when all is well.
    void expectEveryFHRTestPassed(const char* label)
    {
        for (int number : {70, 71, 72, 73, 74, 75, 76, 81, 82, 83, 84, 85})
            EXPECT_EQ(setup.outcome(number), TestOutcome::Passed) << label << ", test " << number;
        EXPECT_EQ(setup.outcome(86), TestOutcome::Done) << label;
    }

    RuleSetup setup;
    // Declared after setup, so member initialisation order makes sure the catalogue, settings and
    // definitions exist when MakeSampleCohort runs.
    std::vector<StudentRecord> cohort =
        MakeSampleCohort({setup.catalogue, setup.settings, setup.definitions});
};

}  // namespace

// The leaver after year 11 carries the credits her school set by hand for semesters 1 + 2:
// exactly eleven credited single results, so test 73 passes.
TEST_F(FHRSampleTest, LeaverWithCreditsSetByHandPasses)
{
    StudentRecord record = student(37);
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    expectEveryFHRTestPassed("credits as set");
}

// The leaver after semester 3 has no credits yet; the computation for 1 + 2 passes the test.
TEST_F(FHRSampleTest, LeaverWithoutCreditsPassesAfterTheComputation)
{
    StudentRecord record = student(38);
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    EXPECT_EQ(setup.outcome(73), TestOutcome::Error) << "nothing credited yet";

    FHRCompute(record, 1, setup.catalogue, setup.definitions);
    // Cleared between the runs so the table holds only the outcomes of the run after the
    // computation.
    setup.results.reset();
    TestFHR(record, 1, false, false, setup.context(), setup.results);
    expectEveryFHRTestPassed("computed");
}
