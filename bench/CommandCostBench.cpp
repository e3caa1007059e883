// What a command in the window costs beside its work, on 10 000 generated students: the
// command as the menu runs it (editor stored, record of changes, undo step, views) against the
// work alone on a copy of the record. Aim: at most 5 ms beside the work ("neben_ms"). The
// undo step's size is reported too ("Schritt_kB").

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "GeneratedCohort.h"
#include "QuietUi.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/SortDatabase.h"
#include "commands/database/UndoCommands.h"
#include "commands/runs/CreditCommands.h"
#include "commands/session/Session.h"
#include "compute/CreditSequences.h"
#include "compute/CreditWithdraw.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

struct CohortSession {
    BenchParameters parameters;
    Session session;
    QuietUi ui{true};

    CohortSession()
    {
        session.catalogue = parameters.catalogue;
        session.definitions = parameters.definitions;
        session.programSettings = parameters.programSettings;
        std::vector<StudentRecord> cohort = GenerateCohort(parameters);
        for (StudentRecord& record : cohort)
            WithdrawCredits(record, false);
        session.database.replaceAll(std::move(cohort));
        session.database.setCurrentIndex(kCohortSize / 2);
    }
};

// "Automatik" for the current student: the command, then the same crediting on a copy.
void BM_SingleStudentCredit(benchmark::State& state)
{
    CohortSession cohort;
    Session& session = cohort.session;
    const CreditContext context{cohort.parameters.catalogue, cohort.parameters.definitions};
    double commandSeconds = 0;
    double workSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunCreditCommand(session, cohort.ui, CreditCommand::Automatic);
        const auto commandEnd = std::chrono::steady_clock::now();
        UndoLastStep(session, cohort.ui);
        StudentRecord copy = session.database.current();
        const auto workStart = std::chrono::steady_clock::now();
        CreditAutomatic(copy, context);
        benchmark::DoNotOptimize(copy);
        const auto workEnd = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(commandEnd - start).count();
        commandSeconds += seconds;
        workSeconds += std::chrono::duration<double>(workEnd - workStart).count();
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["Befehl_ms"] = 1000 * commandSeconds / iterations;
    state.counters["Arbeit_ms"] = 1000 * workSeconds / iterations;
    state.counters["neben_ms"] = 1000 * (commandSeconds - workSeconds) / iterations;
}
BENCHMARK(BM_SingleStudentCredit)->UseManualTime()->Unit(benchmark::kMillisecond);

// Commands that move records: delete the current student, sort by name, and take each back.
void BM_MovingCommands(benchmark::State& state)
{
    CohortSession cohort;
    Session& session = cohort.session;
    std::size_t stepBytes = 0;
    for (auto _ : state) {
        DeleteWithQuestion(session, cohort.ui);
        SortDatabase(session, cohort.ui, SortOrder::NameAscending);
        stepBytes = session.undo.bytes();
        state.PauseTiming();
        UndoLastStep(session, cohort.ui);
        UndoLastStep(session, cohort.ui);
        state.ResumeTiming();
    }
    state.counters["Schritte_kB"] = static_cast<double>(stepBytes) / 1024;
}
BENCHMARK(BM_MovingCommands)->Unit(benchmark::kMillisecond);

}  // namespace
