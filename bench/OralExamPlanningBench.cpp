// The planning of the oral examinations ("Planung der mündlichen Prüfungen") for 200 students:
// the sample cohort between its written and oral examinations (every oral rating taken out),
// repeated to 200 students, and the same count made only of students with open oral
// examinations (the full search). Target: under 0.5 s of CPU time for 200 students.

#include <benchmark/benchmark.h>

#include <vector>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/sample/SampleCohort.h"
#include "evaluation/OralExamPlanningTable.h"

namespace {

using namespace velmora;

constexpr std::size_t kPlannedStudents = 200;

struct PlanningCohort {
    SubjectCatalogue catalogue{};
    AbiturDefinitions definitions{};
    ProgramSettings settings{};
    SchoolSettings school{};
    StandardRandomSource random{1};
    std::vector<StudentRecord> students;

    explicit PlanningCohort(bool onlyOpenOrals)
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultAbiturDefinitions(definitions);
        SetDefaultProgramSettings(settings);
        SetDefaultSchoolSettings(school);
        std::vector<StudentRecord> active;
        for (StudentRecord record : MakeSampleCohort({catalogue, settings, definitions})) {
            if (record.aktiv != kActive)
                continue;
            for (int n = 1; n <= kSubjectRows; ++n) {
                if (record.row(n).Pruefung_mdl == 1)
                    record.row(n).Bewertung_mdl.set(kNoPoints);
            }
            if (!onlyOpenOrals || PlanOralExams(record, context()).status == PlanningStatus::Planned)
                active.push_back(record);
        }
        while (students.size() < kPlannedStudents)
            students.push_back(active[students.size() % active.size()]);
    }

    TestContext context() { return {catalogue, definitions, settings, school, random}; }
};

void planAll(benchmark::State& state, bool onlyOpenOrals)
{
    PlanningCohort cohort(onlyOpenOrals);
    const TestContext context = cohort.context();
    for (auto _ : state) {
        int number = 0;
        for (const StudentRecord& student : cohort.students) {
            ++number;
            PlanningRow row = MakePlanningRow(number, number - 1, student, PlanOralExams(student, context));
            benchmark::DoNotOptimize(row);
        }
    }
    state.counters["students"] = static_cast<double>(cohort.students.size());
}

void PlanningOf200Students(benchmark::State& state)
{
    planAll(state, false);
}
BENCHMARK(PlanningOf200Students)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void PlanningOf200StudentsWithOpenOrals(benchmark::State& state)
{
    planAll(state, true);
}
BENCHMARK(PlanningOf200StudentsWithOpenOrals)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
