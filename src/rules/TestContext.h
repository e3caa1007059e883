#pragma once

// What every rule test reads besides the record: the subject catalogue, the Abitur
// definitions, the program and school settings, and the blind test's random source.
// Everything is held by reference; the context is made per command and never stored.

#include <string_view>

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

// A subject has an attribute when the catalogue finds a non-blank entry of that name with
// the attribute's flag; a name missing from the catalogue has none.
inline bool SubjectHas(const SubjectCatalogue& catalogue, std::string_view name, int attribute)
{
    return FindSubject(catalogue, name, attribute) != 0;
}

}  // namespace velmora
