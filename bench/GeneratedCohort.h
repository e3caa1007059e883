#pragma once

// The cohorts the benchmarks time (MakeLargeCohort: the same records on every run) and the
// default settings they run with.

#include <vector>

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/StudentRecord.h"
#include "rules/RandomSource.h"
#include "rules/TestContext.h"

namespace velmora::bench {

inline constexpr int kCohortSize = 10000;

// The default settings every benchmark runs with.
struct BenchParameters {
    SubjectCatalogue catalogue{};
    AbiturDefinitions definitions{};
    ProgramSettings programSettings{};
    SchoolSettings schoolSettings{};
    StandardRandomSource random{1};

    BenchParameters();
    TestContext context() { return {catalogue, definitions, programSettings, schoolSettings, random}; }
};

std::vector<StudentRecord> GenerateCohort(const BenchParameters& parameters, int count = kCohortSize);

}  // namespace velmora::bench
