/*
 * Turns a group test mode 1..11 into a row of kModes: the mode's test sequence, whether that
 * sequence runs on a copy, its FHR semester pair and its two captions. RunGroupTest clears the
 * table, runs the sequence, and then runs the FHR test if the row has a pair and one was passed
 * in. It counts only after both, so the counters, alarm count and classification include what the
 * FHR test wrote.
 */
#include "rules/GroupRuns.h"

#include "rules/TestSequences.h"

namespace velmora {

namespace {

// One row per mode; fhrPair is handed to GroupFhrTest::run as its n.
struct ModeEntry {
    TestSequence sequence;
    bool onCopy;
    int fhrPair;  // 1..3 in the FHR modes, else 0
    std::string_view cumulativeTitle;
    std::string_view title;  // when not cumulative
};

// Modes 1..11 in order.
constexpr ModeEntry kModes[] = {
    {TestSequence::SubjectChoice, false, 0, "Test der Fächerauswahl", "Test der Fächerauswahl"},
    {TestSequence::ExamSubjects, false, 0, "Test: Auswahl der Prüfungsfächer (kumulativ)",
     "Test: Auswahl der Prüfungsfächer (nicht kumulativ)"},
    {TestSequence::AfterSemester2, false, 0, "Test der Voraussetzungen nach dem 2. Semester (kumulativ)",
     "Test der Voraussetzungen nach dem 2. Semester (nicht kumulativ)"},
    {TestSequence::AfterSemester3, false, 0, "Test der Voraussetzungen nach dem 3. Semester (kumulativ)",
     "Test der Voraussetzungen nach dem 3. Semester (nicht kumulativ)"},
    {TestSequence::FHR, false, 1, "Test des schulischen Teils der Fachhochschulreife (aus Semester 1 + 2)",
     "Test des schulischen Teils der Fachhochschulreife (aus Semester 1 + 2)"},
    {TestSequence::FHR, false, 2, "Test des schulischen Teils der Fachhochschulreife (aus Semester 2 + 3)",
     "Test des schulischen Teils der Fachhochschulreife (aus Semester 2 + 3)"},
    {TestSequence::FHR, false, 3, "Test des schulischen Teils der Fachhochschulreife (aus Semester 3 + 4)",
     "Test des schulischen Teils der Fachhochschulreife (aus Semester 3 + 4)"},
    {TestSequence::AdmissionPrerequisites, false, 0,
     "Test der Voraussetzungen für die Zulassung zu den Prüfungen",
     "Test der Voraussetzungen für die Zulassung zu den Prüfungen"},
    {TestSequence::Admission, true, 0, "Test der Zulassung zu den Prüfungen",
     "Test der Zulassung zu den Prüfungen"},
    {TestSequence::OralAdmission, true, 0, "Test der Zulassung zu den mündlichen Prüfungen",
     "Test der Zulassung zu den mündlichen Prüfungen"},
    {TestSequence::AbiturResult, false, 0, "Test des Abiturergebnisses", "Test des Abiturergebnisses"},
};
// The first mode is 1, so entry's index mode - 1 runs 0..10 for every enumerator.
static_assert(std::size(kModes) == kLastGroupTestMode);

const ModeEntry& entry(GroupTestMode mode)
{
    // Mode 1 reads row 0 and mode 11 reads row 10. The mode must lie within 1..11, which
    // GroupTestModeNumbered checks for numbers coming from outside.
    return kModes[static_cast<int>(mode) - kFirstGroupTestMode];
}

}  // namespace

std::optional<GroupTestMode> GroupTestModeNumbered(int number)
{
    if (number < kFirstGroupTestMode || number > kLastGroupTestMode)
        return std::nullopt;
    return static_cast<GroupTestMode>(number);
}

std::string_view GroupTestTitle(GroupTestMode mode, bool cumulative)
{
    return cumulative ? entry(mode).cumulativeTitle : entry(mode).title;
}

bool NeedsFhrTest(GroupTestMode mode)
{
    return entry(mode).fhrPair != 0;
}

GroupStudentResult RunGroupTest(GroupTestMode mode, StudentRecord& record, const TestContext& context,
                                TestResultTable& table, GroupFhrTest* fhr)
{
    const ModeEntry& mine = entry(mode);
    // Cleared first so that no outcome of the previous student stays in the table.
    ResetTestResults(table);

    std::optional<AbiturBlockResult> blocks;
    // In modes 9 and 10, whatever the sequence changes in the record is dropped with the copy;
    // only the table and the returned blocks remain.
    if (mine.onCopy) {
        StudentRecord copy = record;
        blocks = RunTestSequence(mine.sequence, copy, context, table);
    } else {
        blocks = RunTestSequence(mine.sequence, record, context, table);
    }
    // The FHR test runs on the stored record, so the doubling marks it sets stay. With a null fhr,
    // modes 5-7 report only the subject-choice results.
    if (mine.fhrPair != 0 && fhr != nullptr)
        fhr->run(record, mine.fhrPair, context, table);

    CountTestResults(table);
    GroupStudentResult result;
    result.alarmCount = AlarmCount(table.counters, AlarmThreshold(context.programSettings));
    result.classification = ClassifyStudent(table.counters, result.alarmCount);
    // Only mode 9 passes the blocks on; every other mode leaves them empty, even if its sequence
    // returned some.
    if (mode == GroupTestMode::AdmissionWritten)
        result.blocks = blocks;
    return result;
}

bool EndsGroupRun(const StudentRecord& record)
{
    return record.Name.view() == kNewRecordName || record.Name.view().empty();
}

}  // namespace velmora
