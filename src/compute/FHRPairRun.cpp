/*
 * Runs the FHR computation for one pair number on a record, scores it by test alarms, and searches
 * all pair numbers for the best one. Each run resets the shared result table and text numbers and
 * tests the subject choice. It then computes the FHR result or reads it from credits, runs the FHR
 * test and counts alarms, so later runs overwrite the table and texts.
 */
#include "compute/FHRPairRun.h"

#include "compute/CreditWithdraw.h"

#include "compute/FHRCompute.h"
#include "compute/FHRTexts.h"
#include "rules/FHRTest.h"
#include "rules/SubjectChoiceTest.h"

namespace velmora {

namespace {

// A run with more alarms than this is never taken as the best pair.
constexpr Word kMostAlarmsOfABestPair = 200;

}  // namespace

FHRPairRun RunFHRPairComputation(StudentRecord& record, int n, const TestContext& context,
                                 TestResultTable& table, ResultTexts& texts, FHRComputation computation)
{
    ResetTestResults(table);
    texts.resetNumbers();
    TestSubjectChoice(record, context, table);
    FHRPairRun run;
    run.result = computation == FHRComputation::Credit
                     ? FHRCompute(record, n, context.catalogue, context.definitions)
                     : FHRFromCredits(record, n);
    SetFHRNumbers(texts, run.result, context.definitions);
    TestFHR(record, n, false, false, context, table);
    CountTestResults(table);
    run.alarmCount = AlarmCount(table.counters, AlarmThreshold(context.programSettings));
    return run;
}

void ClearFHRCredits(StudentRecord& record, FHRClearing clearing)
{
    if (clearing != FHRClearing::None)
        WithdrawCredits(record, clearing == FHRClearing::CreditsAndDoubling);
}

int FindBestFHRPair(const StudentRecord& stored, FHRClearing clearing, const TestContext& context,
                    TestResultTable& table, ResultTexts& texts)
{
    int best = 0;
    // bestN stays 0, and 0 is returned, when no pair gets a total above 0 within the alarm limit.
    int bestN = 0;
    // Pairs are tried from kLastFHRPair down. Only a strictly higher total replaces the best, so
    // on equal totals the higher pair number is kept.
    for (int n = kLastFHRPair; n >= kFirstFHRPair; --n) {
        // Each pair works on a fresh copy, so clearing and crediting from one run never reach the
        // next and stored stays unchanged.
        StudentRecord copy = stored;
        ClearFHRCredits(copy, clearing);
        const FHRPairRun run = RunFHRPairComputation(copy, n, context, table, texts);
        if (run.result.gesamt > best && run.alarmCount <= kMostAlarmsOfABestPair) {
            best = run.result.gesamt;
            bestN = n;
        }
    }
    return bestN;
}

}  // namespace velmora
