#pragma once

// The built-in subject catalogue, program settings and Abitur definitions, as a fresh
// installation has them: the parameters for tests that need no Session.

#include <string_view>

#include "data/Catalogue.h"
#include "data/Cp1252.h"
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
    // The catalogue number of the subject of this name (UTF-8).
    int subject(std::string_view name) const
    {
        return FindSubject(catalogue, cp1252::fromUtf8(name), kAttrNameOnly);
    }
};

}  // namespace velmora::testing
