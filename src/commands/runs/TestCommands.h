#pragma once

// The test commands of the current student: the items of "&Testen" except the FHR tests, and
// "&Abitur-Ergebnis" (also under "Bere&chnen"), with their buttons. Each stores the editor
// first and shows the record again last, ends in the result window ("Test: " + titel), the
// Abitur result window or the command's message, all through the Ui, and returns its run (the
// counted test results and the result texts).

#include "commands/port/Ui.h"
#include "commands/session/Session.h"

namespace velmora {

enum class StudentTest {
    // The standard sequence: the tests of the stage (with the earlier stages when "Test's
    // kumulativ durchführen" is on) on the stored record; the result window when the tests
    // raise the alarm or all results are to be shown, otherwise the command's message.
    SubjectChoice,           // "&Fächerauswahl"
    ExamSubjects,            // "&Wahl der Prüfungsfächer"
    AfterSemester2,          // "Voraussetzung nach &2. Semester"
    AfterSemester3,          // "Voraussetzung nach &3. Semester": also the final test on the
                             // maximum the student can still reach
    AdmissionPrerequisites,  // "&Voraussetzung zur Zulassung (n. 4. Sem.)"
    // Fixed sequences ending in the Abitur blocks.
    AdmissionWritten,  // "&Zulassung zur Prüfung": on a copy, open examinations at 15 points
    AdmissionOral,     // "Zulassung zur &mündlichen Prüfung": on a copy, open oral ones at 15
    AbiturResult,      // "&Abitur-Ergebnis": on the stored record
};

TestRun RunStudentTest(Session& session, Ui& ui, StudentTest test);

}  // namespace velmora
