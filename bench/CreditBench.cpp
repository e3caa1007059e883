// "Alle Kurse für Abitur (Automatik)" for a cohort of 10 000 students: the sample cohort
// repeated with varied points, every credit withdrawn (the doubled subjects kept).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "commands/CreditCommands.h"
#include "commands/Session.h"
#include "compute/CreditSequences.h"
#include "compute/CreditWithdraw.h"
#include "compute/Points.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/sample/SampleCohort.h"

using namespace velmora;

namespace {

constexpr int kCohortSize = 10000;

struct Defaults {
    SubjectCatalogue catalogue{};
    ProgramSettings settings{};
    AbiturDefinitions definitions{};
    Defaults()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultProgramSettings(settings);
        SetDefaultAbiturDefinitions(definitions);
    }
};

// Moves every graded semester by -3..+3 points (kept within 0..15), deterministically.
void varyPoints(StudentRecord& record, std::uint32_t& seed)
{
    for (int n = 1; n <= kSubjectRows; ++n) {
        for (int s = 0; s < 4; ++s) {
            Text<2>& points = record.row(n).Semesterdaten[s].Bewertung;
            const int value = ValidPoints(points.view());
            seed = seed * 1664525u + 1013904223u;
            if (value >= 0)
                points.set(PointsText(std::clamp(value + static_cast<int>(seed >> 29) - 3, 0, 15)));
        }
    }
}

std::vector<StudentRecord> generatedCohort(const Defaults& defaults)
{
    const std::vector<StudentRecord> sample =
        MakeSampleCohort({defaults.catalogue, defaults.settings, defaults.definitions});
    std::vector<StudentRecord> cohort;
    cohort.reserve(kCohortSize);
    std::uint32_t seed = 4711;
    while (static_cast<int>(cohort.size()) < kCohortSize) {
        for (const StudentRecord& record : sample) {
            if (record.aktiv != kActive || static_cast<int>(cohort.size()) == kCohortSize)
                continue;
            StudentRecord copy = record;
            copy.interneNummer = static_cast<Word>(cohort.size() + 1);
            varyPoints(copy, seed);
            WithdrawCredits(copy, false);
            cohort.push_back(copy);
        }
    }
    return cohort;
}

class QuietUi : public Ui {
public:
    void message(MessageKind, const QString&) override {}
    bool ask(MessageKind, const QString&) override { return false; }
    std::optional<QString> chooseFileToOpen(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFileToSave(const FileDialogRequest&) override { return std::nullopt; }
};

// The record-level sequence over the cohort.
void BM_AutomaticRecords(benchmark::State& state)
{
    const Defaults defaults;
    const std::vector<StudentRecord> cohort = generatedCohort(defaults);
    const CreditContext context{defaults.catalogue, defaults.definitions};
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
    const Defaults defaults;
    const std::vector<StudentRecord> cohort = generatedCohort(defaults);
    Session session;
    session.catalogue = defaults.catalogue;
    session.definitions = defaults.definitions;
    session.programSettings = defaults.settings;
    QuietUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        session.database.records = cohort;
        session.database.activeCount = kCohortSize;
        session.database.visibleCount = kCohortSize;
        session.database.currentIndex = 0;
        state.ResumeTiming();
        RunGroupCreditCommand(session, ui, CreditCommand::Automatic);
        benchmark::DoNotOptimize(session.database.records.data());
    }
    state.SetItemsProcessed(state.iterations() * kCohortSize);
}
BENCHMARK(BM_AutomaticGroupCommand)->Unit(benchmark::kMillisecond);

}  // namespace
