#pragma once

// Built-in defaults of the settings records and the Abitur definitions.

#include "data/AbiturDefinitions.h"
#include "data/ProgramSettings.h"

namespace velmora {

void SetDefaultProgramSettings(ProgramSettings& settings);
// The place new school settings hold until the school enters its own.
inline constexpr const char* kSchulortPlaceholder = "Schulort";
void SetDefaultSchoolSettings(SchoolSettings& settings);
// The "Standard-Abitur-Definition".
void SetDefaultAbiturDefinitions(AbiturDefinitions& definitions);

}  // namespace velmora
