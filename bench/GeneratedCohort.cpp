#include "GeneratedCohort.h"

#include <algorithm>
#include <cstdint>

#include "compute/Points.h"
#include "data/Conversions.h"
#include "data/sample/SampleCohort.h"

namespace velmora::bench {

namespace {

void varyPoints(StudentRecord& record, std::uint32_t& seed)
{
    for (int row = 1; row <= kSubjectRows; ++row) {
        for (SemesterEntry& semester : record.row(row).Semesterdaten) {
            const int value = ValidPoints(semester.Bewertung.view());
            seed = seed * 1664525u + 1013904223u;
            if (value >= 0)
                semester.Bewertung.set(
                    PointsText(std::clamp(value + static_cast<int>(seed >> 29) - 3, 0, 15)));
        }
    }
}

}  // namespace

BenchParameters::BenchParameters()
{
    SetDefaultCatalogue(catalogue);
    SetDefaultAbiturDefinitions(definitions);
    SetDefaultProgramSettings(programSettings);
    SetDefaultSchoolSettings(schoolSettings);
}

std::vector<StudentRecord> GenerateCohort(const BenchParameters& parameters, int count)
{
    std::vector<StudentRecord> sample;
    for (const StudentRecord& record :
         MakeSampleCohort({parameters.catalogue, parameters.programSettings, parameters.definitions})) {
        if (record.aktiv == kActive)
            sample.push_back(record);
    }
    std::vector<StudentRecord> cohort;
    cohort.reserve(static_cast<std::size_t>(count));
    std::uint32_t seed = 4711;
    while (static_cast<int>(cohort.size()) < count) {
        StudentRecord copy = sample[cohort.size() % sample.size()];
        copy.interneNummer = static_cast<Word>(cohort.size() + 1);
        varyPoints(copy, seed);
        cohort.push_back(copy);
    }
    return cohort;
}

}  // namespace velmora::bench
