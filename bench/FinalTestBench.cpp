// The final-test sequence of "Abitur-Ergebnis" per student of the sample cohort: subject
// choice, exam subjects, prerequisites after semester 3 and for admission, final Abitur test.
// Target: under 20 microseconds per student, and no heap allocation inside a test run (every
// operator new of this binary is counted).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/sample/SampleCohort.h"
#include "rules/AdmissionRules.h"
#include "rules/ExamSubjectRules.h"
#include "rules/GroupRuns.h"
#include "rules/PrerequisiteRules.h"
#include "rules/SubjectChoiceRules.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using namespace velmora;

struct Cohort {
    SubjectCatalogue catalogue{};
    AbiturDefinitions definitions{};
    ProgramSettings settings{};
    SchoolSettings school{};
    StandardRandomSource random{1};
    std::vector<StudentRecord> students;  // the active records

    Cohort()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultAbiturDefinitions(definitions);
        SetDefaultProgramSettings(settings);
        SetDefaultSchoolSettings(school);
        for (const StudentRecord& record : MakeSampleCohort({catalogue, settings, definitions})) {
            if (record.aktiv == kActive)
                students.push_back(record);
        }
    }

    TestContext context() { return {catalogue, definitions, settings, school, random}; }
};

AbiturBlockResult finalTestSequence(StudentRecord& record, const TestContext& context, TestResultTable& table)
{
    ResetTestResults(table);
    TestSubjectChoice(record, context, table);
    TestExamSubjects(record, context, table);
    TestAfterSemester3(record, context, table);
    TestAdmissionPrerequisites(record, context, table);
    return TestAbiturResult(record, context, table);
}

using PerStudent = void (*)(StudentRecord& record, const TestContext& context, TestResultTable& table);

// Times `perStudent` over the cohort, each student on a fresh copy of the stored record. A
// first untimed pass counts the allocations and fails the benchmark when there are any.
void runOverCohort(benchmark::State& state, PerStudent perStudent)
{
    Cohort cohort;
    const TestContext context = cohort.context();
    TestResultTable table;

    const std::size_t before = allocations.load();
    for (const StudentRecord& stored : cohort.students) {
        StudentRecord record = stored;
        perStudent(record, context, table);
    }
    const std::size_t allocated = allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0) {
        state.SkipWithError("a test run allocated memory on the heap");
        return;
    }

    for (auto _ : state) {
        for (const StudentRecord& stored : cohort.students) {
            StudentRecord record = stored;
            perStudent(record, context, table);
        }
        benchmark::ClobberMemory();
    }
    const auto students = static_cast<std::int64_t>(cohort.students.size());
    state.SetItemsProcessed(state.iterations() * students);
    state.counters["per_student"] =
        benchmark::Counter(static_cast<double>(students),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FinalTestSequence(benchmark::State& state)
{
    runOverCohort(state, [](StudentRecord& record, const TestContext& context, TestResultTable& table) {
        benchmark::DoNotOptimize(finalTestSequence(record, context, table));
    });
}
BENCHMARK(FinalTestSequence)->Unit(benchmark::kMicrosecond);

// The group run's work per student in mode 11: the same tests, counted and classified.
void GroupRunAbiturResult(benchmark::State& state)
{
    runOverCohort(state, [](StudentRecord& record, const TestContext& context, TestResultTable& table) {
        benchmark::DoNotOptimize(RunGroupTest(GroupTestMode::AbiturResult, record, context, table));
    });
}
BENCHMARK(GroupRunAbiturResult)->Unit(benchmark::kMicrosecond);

// Group mode 9: the written admission on a copy that receives the assumed ratings.
void GroupRunWrittenAdmission(benchmark::State& state)
{
    runOverCohort(state, [](StudentRecord& record, const TestContext& context, TestResultTable& table) {
        benchmark::DoNotOptimize(RunGroupTest(GroupTestMode::AdmissionWritten, record, context, table));
    });
}
BENCHMARK(GroupRunWrittenAdmission)->Unit(benchmark::kMicrosecond);

}  // namespace
