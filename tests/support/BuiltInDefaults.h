#pragma once

// The built-in subject catalogue, program settings and Abitur definitions, as a fresh
// installation has them: the parameters for tests that need no Session.

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "data/NewRecord.h"

namespace velmora::testing {

struct BuiltInDefaults {
    SubjectCatalogue catalogue{};
    ProgramSettings settings{};
    AbiturDefinitions definitions{};

    BuiltInDefaults()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultProgramSettings(settings);
        SetDefaultAbiturDefinitions(definitions);
    }
    // What new and blank records are made from.
    RecordDefaults get() const { return {catalogue, settings, definitions}; }
};

}  // namespace velmora::testing
