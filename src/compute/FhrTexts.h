#pragma once

// What the FHR commands leave in the result texts for the FHR window and the printouts.

#include <string>

#include "compute/FhrResult.h"
#include "compute/ResultTexts.h"
#include "data/AbiturDefinitions.h"
#include "data/StudentRecord.h"

namespace velmora {

// After a computation: number text 1 einfach, 2 doppelt, 4 gesamt, 5 FHRGrade(gesamt)
// (FormatGrade); text 3 keeps what it held (" - - -" after ResultTexts::resetNumbers).
void SetFhrNumbers(ResultTexts& texts, const FHRResult& result, const AbiturDefinitions& definitions);
// After the FHR test command: texts 1-4 einfach, doppelt, the fourth value, gesamt; text 5
// the grade.
void SetFhrTestNumbers(ResultTexts& texts, const FHRResult& result, const AbiturDefinitions& definitions);

// Vorname + " " + Name + " (" + Klasse + ")" (Windows-1252), as schuelerText cut to 80.
std::string FhrStudentText(const StudentRecord& record);
void SetFhrStudentText(ResultTexts& texts, const StudentRecord& record);

}  // namespace velmora
