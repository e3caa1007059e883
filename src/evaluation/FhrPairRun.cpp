#include "evaluation/FhrPairRun.h"

#include "compute/CreditWithdraw.h"

#include "compute/FhrCompute.h"
#include "compute/FhrTexts.h"
#include "rules/FhrRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

constexpr Word kMostAlarmsOfABestPair = 200;

}  // namespace

FhrPairRun RunFHRPairComputation(StudentRecord& record, int n, const TestContext& context,
                                 TestResultTable& table, ResultTexts& texts, FhrComputation computation)
{
    ResetTestResults(table);
    texts.resetNumbers();
    TestSubjectChoice(record, context, table);
    FhrPairRun run;
    run.result = computation == FhrComputation::Credit
                     ? FHRCompute(record, n, context.catalogue, context.definitions)
                     : FHRFromCredits(record, n);
    SetFHRNumbers(texts, run.result, context.definitions);
    TestFHR(record, n, false, false, context, table);
    CountTestResults(table);
    run.alarmCount = AlarmCount(table.counters, AlarmThreshold(context.programSettings));
    return run;
}

void ClearFHRCredits(StudentRecord& record, FhrClearing clearing)
{
    if (clearing != FhrClearing::None)
        WithdrawCredits(record, clearing == FhrClearing::CreditsAndDoubling);
}

int FindBestFHRPair(const StudentRecord& stored, FhrClearing clearing, const TestContext& context,
                    TestResultTable& table, ResultTexts& texts)
{
    int best = 0;
    int bestN = 0;
    for (int n = kLastFHRPair; n >= kFirstFHRPair; --n) {
        StudentRecord copy = stored;
        ClearFHRCredits(copy, clearing);
        const FhrPairRun run = RunFHRPairComputation(copy, n, context, table, texts);
        if (run.result.gesamt > best && run.alarmCount <= kMostAlarmsOfABestPair) {
            best = run.result.gesamt;
            bestN = n;
        }
    }
    return bestN;
}

}  // namespace velmora
