#pragma once

// The semester and admission prerequisites, tests 60-68: examination subjects graded in every
// semester so far, the subjects counted double for Block II, and the minimum crediting
// obligations. The three variants own the same numbers; the last one run wins.

#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

// "Voraussetzung nach 2. Semester".
void TestAfterSemester2(const StudentRecord& record, const TestContext& context, TestResultTable& table);
// "Voraussetzung nach 3. Semester".
void TestAfterSemester3(const StudentRecord& record, const TestContext& context, TestResultTable& table);
// "Voraussetzung zur Zulassung (n. 4. Sem.)".
void TestAdmissionPrerequisites(const StudentRecord& record, const TestContext& context,
                                TestResultTable& table);

}  // namespace velmora
