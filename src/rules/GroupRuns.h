#pragma once

// What the group run of the menu "f&ür GRUPPE ..." of "&Testen" does for one student in each
// of its test modes 1..11: reset the table, run the mode's tests (on a copy in modes 9 and 10,
// on the stored record otherwise), count, compute the alarm count and classify the student.
// The run loop over the group and the group window belong to the command.

#include <optional>
#include <string_view>

#include "compute/AbiturBlocks.h"
#include "data/StudentRecord.h"
#include "rules/TestContext.h"
#include "rules/TestResults.h"

namespace velmora {

enum class GroupTestMode : int {
    SubjectChoice = 1,           // "Fächerauswahl"
    ExamSubjects = 2,            // "Wahl der Prüfungsfächer"
    AfterSemester2 = 3,          // "Voraussetzung nach 2. Semester"
    AfterSemester3 = 4,          // "Voraussetzung nach 3. Semester"
    FhrSemesters12 = 5,          // "Fachhochschulreife" -> "aus 1. und 2. Semester"
    FhrSemesters23 = 6,          // ... "aus 2. und 3. Semester"
    FhrSemesters34 = 7,          // ... "aus 3. und 4. Semester"
    AdmissionPrerequisites = 8,  // "Voraussetzung zur Zulassung (n. 4. Sem.)"
    AdmissionWritten = 9,        // "Zulassung zur Prüfung"
    AdmissionOral = 10,          // "Zulassung zur mündlichen Prüfung"
    AbiturResult = 11,           // "Abitur-Ergebnis"
};

inline constexpr int kFirstGroupTestMode = 1;
inline constexpr int kLastGroupTestMode = 11;

// The mode with this number, or nothing outside 1..11.
std::optional<GroupTestMode> GroupTestModeNumbered(int number);

// The group window's caption (`titel`) for the mode, UTF-8; modes 2, 3 and 4 name whether the
// earlier stages ran ("(kumulativ)" / "(nicht kumulativ)").
std::string_view GroupTestTitle(GroupTestMode mode, bool cumulative);

// The FHR test of modes 5, 6 and 7: TestFHR for the semester pair n = 1, 2, 3 on the stored
// record, in search mode when "doppelt gewertete Fächer vom Programm immer wieder neu
// ermitteln" is on and with its question allowed. The FHR work implements it; the group
// command passes it in and marks the database changed after these modes.
class GroupFhrTest {
public:
    virtual ~GroupFhrTest() = default;
    virtual void run(StudentRecord& record, int n, const TestContext& context, TestResultTable& table) = 0;
};

// True for the modes 5, 6 and 7, which need a GroupFhrTest.
bool NeedsFhrTest(GroupTestMode mode);

struct GroupStudentResult {
    Word alarmCount = 0;
    StudentClassification classification = StudentClassification::Passed;
    // Mode 9 only: the blocks of the written admission, for number texts 1-5.
    std::optional<AbiturBlockResult> blocks;
};

// One student of a group run. `record` is the stored record: the tests of modes 9 and 10 run
// on a copy, the other modes on the record itself (the subject-choice test may rewrite
// "   ???" rows, the FHR test may set doubling marks). The table holds the student's outcomes
// and counters afterwards. Modes 5-7 run the subject-choice test and then `fhr`; without one
// they stop after the subject-choice test.
GroupStudentResult RunGroupTest(GroupTestMode mode, StudentRecord& record, const TestContext& context,
                                TestResultTable& table, GroupFhrTest* fhr = nullptr);

// The group run stops before a record whose Name is " ???" (a new record) or empty.
bool EndsGroupRun(const StudentRecord& record);

}  // namespace velmora
