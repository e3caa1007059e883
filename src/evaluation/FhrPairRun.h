#pragma once

// The FHR computation for one pair as the FHR commands and their group forms run it, and the
// search for the best pair: subject-choice test, FHRCompute, result texts, FHR test (check
// mode, no question), counting and alarm count, all on the record handed in.

#include "compute/FhrResult.h"
#include "compute/ResultTexts.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

struct FhrPairRun {
    FHRResult result;
    Word alarmCount = 0;
};

enum class FhrComputation {
    Credit,       // FHRCompute: credits the pair and computes
    FromCredits,  // FHRFromCredits: the credits as set ("gesetzt")
};

// Resets the table and the twenty number texts, then on `record`: TestSubjectChoice, the
// computation for n, the number texts of the result, TestFHR for n; counts the table and
// computes the alarm count with the context's threshold.
FhrPairRun RunFhrPairComputation(StudentRecord& record, int n, const TestContext& context,
                                 TestResultTable& table, ResultTexts& texts,
                                 FhrComputation computation = FhrComputation::Credit);

// What is cleared on each copy before a pair of the best-pair search is computed.
enum class FhrClearing {
    None,                // the single-student command withdrew the credits beforehand
    Credits,             // group run: Anrechnung of semesters 1-4 of every row
    CreditsAndDoubling,  // group run answered Yes: and every doppeltWerten mark
};

// Anrechnung of semesters 1-4 of all rows := 0; doppeltWerten too when asked. Points stay.
void ClearFhrCredits(StudentRecord& record, FhrClearing clearing);

// "beste Variante ermitteln": for n = 3, 2, 1 a copy of `stored` is cleared and computed with
// RunFhrPairComputation; a pair replaces the best one so far only with a strictly higher
// total (and an alarm count of at most 200), so on equal totals the later semesters win.
// Returns the best n, 0 when every total is 0. `stored` is not changed; the table and the
// texts hold the run for n = 1 afterwards.
int FindBestFhrPair(const StudentRecord& stored, FhrClearing clearing, const TestContext& context,
                    TestResultTable& table, ResultTexts& texts);

}  // namespace velmora
