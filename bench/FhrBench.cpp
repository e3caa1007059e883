// The best FHR pair of a whole cohort of 10 000 generated students, each computed for the pairs
// 3 + 4, 2 + 3 and 1 + 2 with the subject-choice and FHR tests, then once more for the pair
// chosen, as the group computation does.

#include <benchmark/benchmark.h>

#include <vector>

#include "GeneratedCohort.h"
#include "compute/ResultTexts.h"
#include "evaluation/FhrPairRun.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

void BM_BestFhrPairOfCohort(benchmark::State& state)
{
    BenchParameters parameters;
    const std::vector<StudentRecord> students = GenerateCohort(parameters);
    const TestContext context = parameters.context();
    TestResultTable table;
    ResultTexts texts;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const StudentRecord& student : students) {
            StudentRecord stored = student;
            const int best = FindBestFhrPair(stored, FhrClearing::Credits, context, table, texts);
            if (best != 0) {
                ClearFhrCredits(stored, FhrClearing::Credits);
                benchmark::DoNotOptimize(RunFhrPairComputation(stored, best, context, table, texts));
                ++found;
            }
        }
    }
    state.counters["students"] = static_cast<double>(students.size());
    state.counters["with pair"] = found;
}
BENCHMARK(BM_BestFhrPairOfCohort)->Unit(benchmark::kMillisecond);

}  // namespace
