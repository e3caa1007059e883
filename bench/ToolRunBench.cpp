// velmora-tool on a file of 10 000 generated students, as a user runs it: each benchmark starts
// the built tool and reports its wall time and its peak memory (the child's maximum resident
// set) next to a reference run on the same file. Aims: crediting every student at most 3 times
// `convert`; `test --mode 11`, `group --mode 11` and `planning` at most 1.5 times reading the
// file (`info`); `info` at most 1.3 times dd reading the file whole, at 10 000 and 65 000
// students; `convert` at most 1.3 times and a group run at most 1.5 times the file in memory.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedCohort.h"
#include "Ratio.h"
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

    explicit CohortFile(int count)
    {
        const BenchParameters parameters;
        const std::vector<StudentRecord> records = GenerateCohort(parameters, count);
        WriteDatabaseFile(QString::fromStdString(path), records, CountActiveRecords(records));
        bytes = static_cast<double>(QFile(QString::fromStdString(path)).size());
    }
};

// A command line: the program, then its arguments; FILE and OUT in a word stand for the cohort
// file and the output file.
using CommandLine = std::vector<std::string>;

CommandLine tool(const CommandLine& arguments)
{
    CommandLine words{VELMORA_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// dd reading the whole file with one transfer (a block larger than the file), as fast as the
// machine hands a file to a program.
const CommandLine kWholeFileDd = {"/bin/dd", "if=FILE", "of=/dev/null", "bs=1G"};

// Times `own` against `reference` on a file of `count` students in every iteration and reports
// both, their ratio ("Faktor") and the own run's peak memory as a multiple of the file
// ("Speicher_je_Datei").
void compare(benchmark::State& state, const CommandLine& own, const CommandLine& reference,
             int count = kCohortSize)
{
    const CohortFile file(count);
    const auto withFile = [&](CommandLine words) {
        for (std::string& word : words) {
            for (const auto& [mark, path] : {std::pair{"FILE", &file.path}, std::pair{"OUT", &file.output}}) {
                if (const std::size_t at = word.find(mark); at != std::string::npos)
                    word.replace(at, std::string(mark).size(), *path);
            }
        }
        return words;
    };
    double ownSeconds = 0;
    double referenceSeconds = 0;
    double peak = 0;
    bool ok = true;
    for (auto _ : state) {
        const ToolRun plain = RunProgram(withFile(reference), ToolMessages::Dropped);
        const ToolRun run = RunProgram(withFile(own));
        ok = ok && plain.ok && run.ok;
        referenceSeconds += plain.seconds;
        ownSeconds += run.seconds;
        peak = std::max(peak, run.peakBytes);
        state.SetIterationTime(run.seconds);
    }
    if (!ok)
        state.SkipWithError("velmora-tool failed");
    ReportRatio(state, "eigen_ms", ownSeconds, "Bezug_ms", referenceSeconds);
    state.counters["Speicher_je_Datei"] = peak / file.bytes;
}

void BM_ToolCreditAgainstConvert(benchmark::State& state)
{
    compare(state, tool({"credit", "--routine", "auto", "FILE", "OUT"}), tool({"convert", "FILE", "OUT"}));
}
BENCHMARK(BM_ToolCreditAgainstConvert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ToolConvertAgainstInfo(benchmark::State& state)
{
    compare(state, tool({"convert", "FILE", "OUT"}), tool({"info", "FILE"}));
}
BENCHMARK(BM_ToolConvertAgainstInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading a file of 10 000 and of 65 000 students (`info`) against dd reading it whole.
void BM_ToolInfoAgainstDd(benchmark::State& state)
{
    compare(state, tool({"info", "FILE"}), kWholeFileDd, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ToolInfoAgainstDd)
    ->Arg(10000)
    ->Arg(65000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ToolTestAgainstInfo(benchmark::State& state)
{
    compare(state, tool({"test", "--mode", "11", "FILE"}), tool({"info", "FILE"}));
}
BENCHMARK(BM_ToolTestAgainstInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The group test run of the Abitur result (11) and the best FHR pair (26), which credits
// every stored record.
void BM_ToolGroupRunAgainstInfo(benchmark::State& state)
{
    compare(state, tool({"group", "--mode", std::to_string(state.range(0)), "FILE"}), tool({"info", "FILE"}));
}
BENCHMARK(BM_ToolGroupRunAgainstInfo)
    ->Arg(11)
    ->Arg(26)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ToolPlanningAgainstInfo(benchmark::State& state)
{
    compare(state, tool({"planning", "FILE"}), tool({"info", "FILE"}));
}
BENCHMARK(BM_ToolPlanningAgainstInfo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
