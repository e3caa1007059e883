/*
 * Turns an FHRResult and a student record into the result texts that the FHR window and the
 * printouts show. SetFhrTestNumbers builds on SetFhrNumbers and then also fills text 3.
 */
#include "compute/FhrTexts.h"

#include "compute/Grades.h"

namespace velmora {

void SetFhrNumbers(ResultTexts& texts, const FHRResult& result, const AbiturDefinitions& definitions)
{
    texts.number(1).set(std::to_string(result.einfach));
    texts.number(2).set(std::to_string(result.doppelt));
    texts.number(4).set(std::to_string(result.gesamt));
    texts.number(5).set(FormatGrade(FHRGrade(result.gesamt, definitions)));
}

void SetFhrTestNumbers(ResultTexts& texts, const FHRResult& result, const AbiturDefinitions& definitions)
{
    SetFhrNumbers(texts, result, definitions);
    // Text 3 is filled last, because SetFhrNumbers leaves it as it was.
    texts.number(3).set(std::to_string(result.fourth));
}

std::string FhrStudentText(const StudentRecord& record)
{
    return record.Vorname.get() + " " + record.Name.get() + " (" + record.Klasse.get() + ")";
}

void SetFhrStudentText(ResultTexts& texts, const StudentRecord& record)
{
    texts.schuelerText.set(FhrStudentText(record));
}

}  // namespace velmora
