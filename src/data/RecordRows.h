#pragma once

// Which rows of a record carry data: decides what is exported, counted and shown.

#include <string_view>

#include "data/StudentRecord.h"

namespace velmora {

// "   - - -" and "   ???" both mean "no subject" wherever emptiness is tested.
bool IsEmptyName(std::string_view name);

bool SemesterEntryInUse(const SemesterEntry& entry);
bool QualificationRowInUse(const SubjectSlot& slot);
bool IntroductoryRowInUse(const SubjectSlot& slot);
bool LanguageRowInUse(const ForeignLanguageRow& row);
bool CompletedRowInUse(const CompletedSubjectRow& row);

}  // namespace velmora
