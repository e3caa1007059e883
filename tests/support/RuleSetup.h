#pragma once

// The default parameters the rule tests read (catalogue, definitions, settings) and a fixed
// random source, with a fresh result table. Change a member before calling context() to test
// other settings; keep the setup alive while the context is used.

#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"
#include "support/FixedRandomSource.h"

namespace velmora::testing {

struct RuleSetup {
    SubjectCatalogue catalogue{};
    AbiturDefinitions definitions{};
    ProgramSettings settings{};
    SchoolSettings school{};
    FixedRandomSource random;
    TestResultTable results;

    RuleSetup()
    {
        SetDefaultCatalogue(catalogue);
        SetDefaultAbiturDefinitions(definitions);
        SetDefaultProgramSettings(settings);
        SetDefaultSchoolSettings(school);
    }

    TestContext context() { return {catalogue, definitions, settings, school, random}; }
    TestOutcome outcome(int number) const { return results.at(number); }
};

}  // namespace velmora::testing
