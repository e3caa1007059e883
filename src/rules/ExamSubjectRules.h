#pragma once

// The exam-subject test ("Wahl der Prüfungsfächer"), tests 40, 41 and 43-53: number of
// written and oral examinations, examinations in main and doubled subjects, the obligatory
// examination subjects, late-beginning languages, the introductory phase and the BLL.

#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

// Runs the blind test and tests 40, 41, 43-51; tests 52 and 53 only when the BLL is included.
void TestExamSubjects(const StudentRecord& record, const TestContext& context, TestResultTable& table);

}  // namespace velmora
