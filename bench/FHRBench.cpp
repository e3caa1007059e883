// The best FHR pair of a whole cohort: 10 000 students (the sample cohort repeated with varied
// points), each computed for the pairs 3 + 4, 2 + 3 and 1 + 2 with the subject-choice and FHR
// tests, then once more for the pair chosen, as the group computation does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "compute/FHRPairRun.h"
#include "compute/ResultTexts.h"
#include "data/Catalogue.h"
#include "data/Conversions.h"
#include "data/Defaults.h"
#include "data/sample/SampleCohort.h"
#include "rules/RandomSource.h"

using namespace velmora;

namespace {

// The number of students the cohort is filled up to.
constexpr int kCohortSize = 10000;

struct Parameters {
    SubjectCatalogue catalogue{};
    AbiturDefinitions definitions{};
    ProgramSettings programSettings{};
    SchoolSettings schoolSettings{};
    // Built with 1, like the random source of the other benchmarks.
    StandardRandomSource random{1};

    Parameters()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultAbiturDefinitions(definitions);
        SetDefaultProgramSettings(programSettings);
        SetDefaultSchoolSettings(schoolSettings);
    }
    // Gathers the four settings members and the random source into the TestContext the tests take.
    TestContext context() { return {catalogue, definitions, programSettings, schoolSettings, random}; }
};

// Every graded semester moves by -2..+2 points, differently for every copy.
std::vector<StudentRecord> cohort(const Parameters& parameters)
{
    const std::vector<StudentRecord> sample =
        MakeSampleCohort({parameters.catalogue, parameters.programSettings, parameters.definitions});
    std::vector<StudentRecord> students;
    students.reserve(kCohortSize);
    // Walks the sample cyclically until 10 000 students are gathered; inactive records are
    // skipped, but i still advances, so each copy's shifts depend on its place in the walk.
    for (int i = 0; students.size() < kCohortSize; ++i) {
        StudentRecord record = sample[i % sample.size()];
        if (record.aktiv != kActive)
            continue;
        for (int row = 1; row <= kSubjectRows; ++row) {
            for (int semester = 1; semester <= 4; ++semester) {
                Text<2>& points = record.row(row).Semesterdaten[semester - 1].Bewertung;
                const int value = PointsValue(points.view(), true);
                // A negative PointsValue leaves that semester's points as they are.
                if (value < 0)
                    continue;
                // Shift in -2..+2: for i = 0, row 1, semester 1 it is (0 + 3 + 1) % 5 - 2 = 2, and
                // for i = 1 it is 11 % 5 - 2 = -1; the clamp keeps 14 + 2 at 15.
                const int shift = (i * 7 + row * 3 + semester) % 5 - 2;
                points.set(PointsText(std::clamp(value + shift, 0, 15)));
            }
        }
        students.push_back(record);
    }
    return students;
}

// found is reset each iteration, so the "with pair" counter reports the last pass over the cohort.
void BM_BestFHRPairOfCohort(benchmark::State& state)
{
    Parameters parameters;
    const std::vector<StudentRecord> students = cohort(parameters);
    const TestContext context = parameters.context();
    TestResultTable table;
    ResultTexts texts;
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const StudentRecord& student : students) {
            // The pair search and computation change the record, so each student is worked on a
            // copy and the cohort stays the same for every iteration.
            StudentRecord stored = student;
            const int best = FindBestFHRPair(stored, FHRClearing::Credits, context, table, texts);
            // A best pair of 0 counts as no pair found, and the second computation is skipped.
            if (best != 0) {
                ClearFHRCredits(stored, FHRClearing::Credits);
                benchmark::DoNotOptimize(RunFHRPairComputation(stored, best, context, table, texts));
                ++found;
            }
        }
    }
    state.counters["students"] = static_cast<double>(students.size());
    state.counters["with pair"] = found;
}
BENCHMARK(BM_BestFHRPairOfCohort)->Unit(benchmark::kMillisecond);

}  // namespace
