#pragma once

// What every rule test reads besides the record: the subject catalogue, the Abitur
// definitions, the program and school settings, and the blind test's random source.
// Everything is held by reference; the context is made per command and never stored.

#include "data/AbiturDefinitions.h"
#include "data/Catalogue.h"
#include "data/ProgramSettings.h"
#include "data/SubjectCatalogue.h"
#include "rules/RandomSource.h"

namespace velmora {

struct TestContext {
    TestContext(const SubjectCatalogue& catalogue_, const AbiturDefinitions& definitions_,
                const ProgramSettings& programSettings_, const SchoolSettings& schoolSettings_,
                RandomSource& random_)
        : catalogue(catalogue_), definitions(definitions_), programSettings(programSettings_),
          schoolSettings(schoolSettings_), random(random_), subjects(catalogue_)
    {
    }

    const SubjectCatalogue& catalogue;
    const AbiturDefinitions& definitions;
    const ProgramSettings& programSettings;
    const SchoolSettings& schoolSettings;
    RandomSource& random;
    // The catalogue prepared for the subject lookups of the tests.
    SubjectIndex subjects;
};

}  // namespace velmora
