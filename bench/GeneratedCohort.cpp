/*
 * BenchParameters fills its catalogue, definitions, program and school settings with the defaults,
 * and GenerateCohort hands the catalogue, program settings and definitions to MakeLargeCohort with
 * the requested count.
 */
#include "GeneratedCohort.h"

#include "data/sample/LargeCohort.h"

namespace velmora::bench {

BenchParameters::BenchParameters()
{
    SetDefaultCatalogue(catalogue);
    SetDefaultAbiturDefinitions(definitions);
    SetDefaultProgramSettings(programSettings);
    SetDefaultSchoolSettings(schoolSettings);
}

std::vector<StudentRecord> GenerateCohort(const BenchParameters& parameters, int count)
{
    return MakeLargeCohort({parameters.catalogue, parameters.programSettings, parameters.definitions}, count);
}

}  // namespace velmora::bench
