#pragma once

// The FHR test: judges the school part of the Fachhochschulreife for the pair of semesters
// n, n + 1 (n = 1, 2, 3) from the credits and doubling marks set in the record. Tests 70-76
// (doubled pair and single results), 81-86 (compulsory areas), 26 (language data) and the
// blind test.
//
// In search mode the test chooses the doubled pair itself: it clears every doppeltWerten mark
// of the record and marks the best pair of main subjects that passes tests 70-76 (the first
// examined among equal values). This is the only rule test that changes the record.

#include "compute/FhrResult.h"
#include "data/StudentRecord.h"
#include "rules/GroupRuns.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

// Asked in a check run when the record does not mark exactly two subjects doppeltWerten
// ("Die Anzahl der doppelt anzurechnenden Fächer ... selbstständig vornehmen?"); true (Yes)
// switches the run to search mode. The commands answer it through the Ui.
class FhrSearchQuestion {
public:
    virtual ~FhrSearchQuestion() = default;
    virtual bool searchPair(const StudentRecord& record) = 0;
};

// Check mode returns the sums of the marked pair and the credited single results. Search
// mode returns the sums of the pair it marked and leaves tests 70-76 passed; when no pair
// passes, nothing is marked, tests 70-76 show the last pair examined (the two highest sums)
// and the result stays 0. `mayAsk` allows the question; without a `question` it is never asked.
// Nothing is changed for an n outside 1..3.
FHRResult TestFHR(StudentRecord& record, int n, bool searchPair, bool mayAsk, const TestContext& context,
                  TestResultTable& table, FhrSearchQuestion* question = nullptr);

// The FHR step of the group test modes 5-7: TestFHR in search mode when "doppelt gewertete
// Fächer vom Programm immer wieder neu ermitteln" is on, with the question allowed through
// `question` (nullptr: never asked).
class GroupFhrStep final : public GroupFhrTest {
public:
    explicit GroupFhrStep(FhrSearchQuestion* question = nullptr) : question_(question) {}
    void run(StudentRecord& record, int n, const TestContext& context, TestResultTable& table) override
    {
        TestFHR(record, n, context.programSettings.DoppeltNeuErmitteln == 1, true, context, table, question_);
    }

private:
    FhrSearchQuestion* question_;
};

}  // namespace velmora
