#pragma once

// The subject-choice test ("Fächerauswahl"), tests 20-36: weekly hours, duplicates,
// availability, the fixed rows of the obligatory subjects, the foreign languages, sport,
// arts and religion. First test of every test sequence.

#include "data/LanguageList.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

inline constexpr int kLanguageDataTest = 26;

// Runs the blind test and tests 20-36. Rewrites a "   ???" in subject rows 10..17 of the
// record to "   - - -" (rows 1..9 keep it: a subject still has to be chosen there).
void TestSubjectChoice(StudentRecord& record, const TestContext& context, TestResultTable& table);

// Test 26 from a language-list code of `record`: 1 consistent, 2 doubtful entry, 3 a subject
// language missing from the table; the findings name the entries.
void SetLanguageDataOutcome(TestResultTable& table, int languageListCode, const StudentRecord& record,
                            const TestContext& context);
// Test 26 as an error: the admission and final tests find a subject language that the list
// does not know.
void FailLanguageDataTest(TestResultTable& table, const StudentRecord& record,
                          const SubjectCatalogue& catalogue);
// The findings of test 26 for the subject languages missing from the language table.
void NoteLanguagesNotInTable(const StudentRecord& record, const SubjectCatalogue& catalogue,
                             TestResultTable& table);

}  // namespace velmora
