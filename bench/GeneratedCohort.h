#pragma once

// A large cohort for the benchmarks: the active students of the sample cohort repeated until
// the count is reached, every graded semester moved by -3..+3 points (kept within 0..15) by a
// fixed pseudo-random sequence, so every run times the same records.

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
