/*
 * Runs the FHR computation for one pair n and searches the pairs for the best total.
 * RunFhrPairComputation resets the shared table and number texts before each run, so they keep
 * only the latest run. FindBestFhrPair gives each pair a fresh copy that is cleared first, so
 * credits set for one pair never reach the next.
 */
#include "evaluation/FhrPairRun.h"

#include "compute/CreditWithdraw.h"

#include "compute/FhrCompute.h"
#include "compute/FhrTexts.h"
#include "rules/FhrRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

// A run with more alarms than this is never taken as the best pair, however high its total.
constexpr Word kMostAlarmsOfABestPair = 200;

}  // namespace

FhrPairRun RunFhrPairComputation(StudentRecord& record, int n, const TestContext& context,
                                 TestResultTable& table, ResultTexts& texts, FhrComputation computation)
{
    ResetTestResults(table);
    texts.resetNumbers();
    TestSubjectChoice(record, context, table);
    FhrPairRun run;
    run.result = computation == FhrComputation::Credit
                     ? FHRCompute(record, n, context.catalogue, context.definitions)
                     : FHRFromCredits(record, n);
    SetFhrNumbers(texts, run.result, context.definitions);
    TestFHR(record, n, false, false, context, table);
    CountTestResults(table);
    run.alarmCount = AlarmCount(table.counters, AlarmThreshold(context.programSettings));
    return run;
}

void ClearFhrCredits(StudentRecord& record, FhrClearing clearing)
{
    if (clearing != FhrClearing::None)
        WithdrawCredits(record, clearing == FhrClearing::CreditsAndDoubling);
}

int FindBestFhrPair(const StudentRecord& stored, FhrClearing clearing, const TestContext& context,
                    TestResultTable& table, ResultTexts& texts)
{
    // best starts at 0 and must be beaten strictly, so a run with total 0 never wins and bestN
    // stays 0.
    int best = 0;
    int bestN = 0;
    // Counting down with a strict comparison keeps the higher n on equal totals: totals 300, 300
    // and 280 for n = 3, 2 and 1 give 3.
    for (int n = kLastFhrPair; n >= kFirstFhrPair; --n) {
        StudentRecord copy = stored;
        ClearFhrCredits(copy, clearing);
        const FhrPairRun run = RunFhrPairComputation(copy, n, context, table, texts);
        if (run.result.gesamt > best && run.alarmCount <= kMostAlarmsOfABestPair) {
            best = run.result.gesamt;
            bestN = n;
        }
    }
    return bestN;
}

}  // namespace velmora
