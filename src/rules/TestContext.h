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
    const SubjectCatalogue& catalogue;
    const AbiturDefinitions& definitions;
    const ProgramSettings& programSettings;
    const SchoolSettings& schoolSettings;
    RandomSource& random;
};

}  // namespace velmora
