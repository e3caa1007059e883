// A whole group run of "für GRUPPE ..." over 10 000 generated students, as the command runs it:
// per student the mode's tests or computation, counting, classification and the grid row,
// with the progress reported after every student. Target: well under a second per run.

#include <benchmark/benchmark.h>

#include "GeneratedCohort.h"
#include "commands/port/HeadlessUi.h"
#include "commands/runs/GroupRunCommands.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

void BM_GroupRunOfCohort(benchmark::State& state)
{
    const int mode = static_cast<int>(state.range(0));
    const BenchParameters parameters;
    Session session;
    session.catalogue = parameters.catalogue;
    session.definitions = parameters.definitions;
    session.programSettings = parameters.programSettings;
    session.schoolSettings = parameters.schoolSettings;
    StudentDatabase& database = session.database;
    database.replaceAll(GenerateCohort(parameters));
    HeadlessUi ui;

    int rows = 0;
    for (auto _ : state) {
        const GroupRunContent display = RunGroupCommand(session, ui, mode);
        rows = display.rowCount() - 1;
        benchmark::DoNotOptimize(display.totals);
    }
    state.counters["students"] = rows;
}
// Tests of the Abitur result, the written admission on copies, the projection, the best FHR
// pair (which credits the stored records) and the Abitur computation.
BENCHMARK(BM_GroupRunOfCohort)->Arg(11)->Arg(9)->Arg(20)->Arg(26)->Arg(27)->Unit(benchmark::kMillisecond);

}  // namespace
