// velmora-tool on a file of 10 000 generated students, as a user runs it: each benchmark starts
// the built tool and reports its wall time and its peak memory (the child's maximum resident
// set) next to a reference run on the same file. Aims: crediting every student at most 3 times
// `convert`; `test` at most 2 times reading the file (`info`); `convert` at most 1.3 times and a
// group run at most 1.5 times the file in memory.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "GeneratedCohort.h"
#include "ToolProcess.h"
#include "storage/DatabaseFile.h"

using namespace velmora;
using namespace velmora::bench;

namespace {

struct CohortFile {
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("Jahrgang.ORK")).toStdString();
    std::string output = dir.filePath(QStringLiteral("Ausgabe.ORK")).toStdString();
    double bytes = 0;

    CohortFile()
    {
        const BenchParameters parameters;
        const std::vector<StudentRecord> records = GenerateCohort(parameters);
        WriteDatabaseFile(QString::fromStdString(path), records, CountActiveRecords(records));
        bytes = static_cast<double>(QFile(QString::fromStdString(path)).size());
    }
};

// Times `own` against `reference` in every iteration and reports both, their ratio
// ("Faktor") and the own run's peak memory as a multiple of the file ("Speicher_je_Datei").
void compare(benchmark::State& state, const std::vector<std::string>& own,
             const std::vector<std::string>& reference)
{
    const CohortFile file;
    const auto withFile = [&](std::vector<std::string> arguments) {
        for (std::string& word : arguments) {
            if (word == "FILE")
                word = file.path;
            else if (word == "OUT")
                word = file.output;
        }
        return arguments;
    };
    double ownSeconds = 0;
    double referenceSeconds = 0;
    double peak = 0;
    bool ok = true;
    for (auto _ : state) {
        const ToolRun plain = RunTool(withFile(reference));
        const ToolRun run = RunTool(withFile(own));
        ok = ok && plain.ok && run.ok;
        referenceSeconds += plain.seconds;
        ownSeconds += run.seconds;
        peak = std::max(peak, run.peakBytes);
        state.SetIterationTime(run.seconds);
    }
    if (!ok)
        state.SkipWithError("velmora-tool failed");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["eigen_ms"] = 1000 * ownSeconds / iterations;
    state.counters["Bezug_ms"] = 1000 * referenceSeconds / iterations;
    state.counters["Faktor"] = referenceSeconds > 0 ? ownSeconds / referenceSeconds : 0;
    state.counters["Speicher_je_Datei"] = peak / file.bytes;
}

void BM_ToolCreditAgainstConvert(benchmark::State& state)
{
    compare(state, {"credit", "--routine", "auto", "FILE", "OUT"}, {"convert", "FILE", "OUT"});
}
BENCHMARK(BM_ToolCreditAgainstConvert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolConvertAgainstInfo(benchmark::State& state)
{
    compare(state, {"convert", "FILE", "OUT"}, {"info", "FILE"});
}
BENCHMARK(BM_ToolConvertAgainstInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolTestAgainstInfo(benchmark::State& state)
{
    compare(state, {"test", "--mode", "11", "FILE"}, {"info", "FILE"});
}
BENCHMARK(BM_ToolTestAgainstInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The group test run of the Abitur result (11) and the best FHR pair (26), which credits
// every stored record.
void BM_ToolGroupRunAgainstInfo(benchmark::State& state)
{
    compare(state, {"group", "--mode", std::to_string(state.range(0)), "FILE"}, {"info", "FILE"});
}
BENCHMARK(BM_ToolGroupRunAgainstInfo)
    ->Arg(11)
    ->Arg(26)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
