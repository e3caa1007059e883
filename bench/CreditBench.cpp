// "Alle Kurse für Abitur (Automatik)" for a cohort of 10 000 generated students, every credit
// withdrawn first (the doubled subjects kept).

#include <benchmark/benchmark.h>

#include <vector>

#include "GeneratedCohort.h"
#include "QuietUi.h"
#include "commands/runs/CreditCommands.h"
#include "commands/session/Session.h"
#include "compute/CreditSequences.h"
#include "compute/CreditWithdraw.h"
#include "rules/TestSequences.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

std::vector<StudentRecord> uncreditedCohort(const BenchParameters& parameters)
{
    std::vector<StudentRecord> cohort = GenerateCohort(parameters);
    for (StudentRecord& record : cohort)
        WithdrawCredits(record, false);
    return cohort;
}

// The record-level sequence over the cohort.
void BM_AutomaticRecords(benchmark::State& state)
{
    const BenchParameters parameters;
    const std::vector<StudentRecord> cohort = uncreditedCohort(parameters);
    const CreditContext context{parameters.catalogue, parameters.definitions};
    std::vector<StudentRecord> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = cohort;
        state.ResumeTiming();
        for (StudentRecord& record : work)
            CreditAutomatic(record, context);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(state.iterations() * kCohortSize);
}
BENCHMARK(BM_AutomaticRecords)->Unit(benchmark::kMillisecond);

// The group command "für GRUPPE ..." from the first student to the end of the database.
void BM_AutomaticGroupCommand(benchmark::State& state)
{
    const BenchParameters parameters;
    const std::vector<StudentRecord> cohort = uncreditedCohort(parameters);
    Session session;
    session.catalogue = parameters.catalogue;
    session.definitions = parameters.definitions;
    session.programSettings = parameters.programSettings;
    QuietUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        session.database.replaceAll(cohort);
        session.database.setCurrentIndex(0);
        state.ResumeTiming();
        RunGroupCreditCommand(session, ui, CreditCommand::Automatic);
        benchmark::DoNotOptimize(session.database.records().data());
    }
    state.SetItemsProcessed(state.iterations() * kCohortSize);
}
BENCHMARK(BM_AutomaticGroupCommand)->Unit(benchmark::kMillisecond);

// "Automatik" followed by the final-test sequence of "Abitur-Ergebnis" (subject choice, exam
// subjects, after semester 3, admission prerequisites, final Abitur test) for every student.
void BM_AutomaticThenFinalTest(benchmark::State& state)
{
    BenchParameters parameters;
    const std::vector<StudentRecord> cohort = uncreditedCohort(parameters);
    const CreditContext creditContext{parameters.catalogue, parameters.definitions};
    const TestContext testContext = parameters.context();
    TestResultTable table;
    std::vector<StudentRecord> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = cohort;
        state.ResumeTiming();
        for (StudentRecord& record : work) {
            CreditAutomatic(record, creditContext);
            ResetTestResults(table);
            benchmark::DoNotOptimize(RunTestSequence(TestSequence::AbiturResult, record, testContext, table));
        }
    }
    state.SetItemsProcessed(state.iterations() * kCohortSize);
}
BENCHMARK(BM_AutomaticThenFinalTest)->Unit(benchmark::kMillisecond);

}  // namespace
