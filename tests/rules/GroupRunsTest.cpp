/*
 * Tests RunGroupTest, which runs the rule tests a GroupTestMode selects on one student record and
 * turns the findings into a classification, an alarm count and, in one mode, Abitur blocks. The
 * fixture passes one shared RuleSetup into every call, so tests set settings such as AlarmSchwelle
 * or kumulativ on it beforehand and read outcomes back through setup.outcome afterwards.
 * RecordingFhrTest is handed in for the FHR modes and notes each call, so the order of the subject
 * choice and the FHR step can be checked. The file also covers the mode helpers: numbering,
 * titles, NeedsFhrTest and EndsGroupRun.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/GroupRuns.h"
#include "support/RecordBuilder.h"
#include "support/RulePrinters.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using O = TestOutcome;
using M = GroupTestMode;
using C = StudentClassification;

class GroupRunsTest : public ::testing::Test {
protected:
    // Passing no FHR test is allowed; in an FHR mode only the subject choice then runs, as the
    // last FHR check shows.
    GroupStudentResult run(GroupTestMode mode, StudentRecord& record, GroupFhrTest* fhr = nullptr)
    {
        return RunGroupTest(mode, record, setup.context(), setup.results, fhr);
    }

    // Shared by every case of a loop, so results and settings from one case are still there in the
    // next unless RunGroupTest resets them.
    RuleSetup setup;
};

// Records the calls of the FHR test and leaves an FHR finding.
class RecordingFhrTest final : public GroupFhrTest {
public:
    // n is the semester pair of the FHR mode; the three FHR modes give 1, 2 and 3 in that order.
    void run(StudentRecord& record, int n, const TestContext&, TestResultTable& table) override
    {
        pairs.push_back(n);
        // Test 20 is read at the moment of the call, so this holds true only if the subject choice
        // has already filled the table.
        subjectChoiceRanFirst = table.at(20) != TestOutcome::NotRun;
        // Written to the record passed in, so the caller can check whether the FHR step works on
        // the stored record or on a copy.
        record.row(2).doppeltWerten = 1;  // search mode may set doubling marks
        // Test 70 carries the FHR finding, and changing finding lets a test see whether it reaches
        // the counters and the classification.
        table.set(70, finding);
    }

    TestOutcome finding = TestOutcome::Passed;
    std::vector<int> pairs;
    bool subjectChoiceRanFirst = false;
};

}  // namespace

TEST_F(GroupRunsTest, ClassifiesByTheAlarmCount)
{
    // threshold feeds AlarmSchwelle; classification and alarmCount are what RunGroupTest should
    // report for that record.
    struct Case {
        const char* what;
        StudentRecord record;
        Word threshold;
        C classification;
        Word alarmCount;
    };
    // Test 26: languages not in the order of their starting years.
    const StudentRecord hint = RecordBuilder::typicalStudent()
                                   .language(1, "Französisch", "07", "10")
                                   .language(2, "Englisch", "05", "12");
    // The attest alone gives test 32 a warning, because the typical student still takes sport in
    // row 9.
    const StudentRecord warning = RecordBuilder::typicalStudent().attest();  // test 32
    // AlarmSchwelle 0 raises the alarm from hints on, 1 from warnings and 2 only for errors. A
    // hint with threshold 1 gives PassedAboveThreshold and count 0, while with threshold 0 it
    // gives NotPassed and count 1.
    const Case cases[] = {
        {"everything passed", RecordBuilder::typicalStudent(), 1, C::Passed, 0},
        {"everything passed, nothing chosen as threshold", RecordBuilder::typicalStudent(), 0xffff,
         C::NotPassed, 15},
        {"a hint, alarm from warnings on", hint, 1, C::PassedAboveThreshold, 0},
        {"a hint, alarm from hints on", hint, 0, C::NotPassed, 1},
        {"a warning, alarm for errors only", warning, 2, C::PassedAboveThreshold, 0},
        {"a warning, alarm from warnings on", warning, 1, C::NotPassed, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup.settings.AlarmSchwelle = c.threshold;
        // RunGroupTest takes the record by non-const reference, so each case works on its own copy
        // of the stored one.
        StudentRecord record = c.record;
        const GroupStudentResult result = run(M::SubjectChoice, record);
        EXPECT_EQ(result.classification, c.classification);
        EXPECT_EQ(result.alarmCount, c.alarmCount);
        // Blocks are filled only by AdmissionWritten, so SubjectChoice never returns them.
        EXPECT_FALSE(result.blocks.has_value());
    }
}

TEST_F(GroupRunsTest, EachModeRunsItsTests)
{
    struct Case {
        GroupTestMode mode;
        bool cumulative;
        bool subjectChoice;  // test 20
        bool examSubjects;   // test 40
        TestOutcome test60;  // Passed after semester 2, Done after semester 3 or for admission
        TestOutcome test160;
        TestOutcome test165;  // final test only
        TestOutcome test167;  // oral admission and final test
    };
    // With kumulativ set, the earlier stages run too: ExamSubjects adds test 20, and
    // AfterSemester2 adds tests 20 and 40. The admission-result modes run 20 and 40 even when
    // kumulativ is off, and test 60 reports Passed only after semester 2, otherwise Done.
    const Case cases[] = {
        {M::SubjectChoice, true, true, false, O::NotRun, O::NotRun, O::NotRun, O::NotRun},
        {M::ExamSubjects, true, true, true, O::NotRun, O::NotRun, O::NotRun, O::NotRun},
        {M::ExamSubjects, false, false, true, O::NotRun, O::NotRun, O::NotRun, O::NotRun},
        {M::AfterSemester2, true, true, true, O::Passed, O::NotRun, O::NotRun, O::NotRun},
        {M::AfterSemester2, false, false, false, O::Passed, O::NotRun, O::NotRun, O::NotRun},
        {M::AfterSemester3, false, false, false, O::Done, O::NotRun, O::NotRun, O::NotRun},
        {M::AdmissionPrerequisites, true, true, true, O::Done, O::NotRun, O::NotRun, O::NotRun},
        {M::AdmissionPrerequisites, false, false, false, O::Done, O::NotRun, O::NotRun, O::NotRun},
        {M::AdmissionWritten, false, true, true, O::Done, O::Passed, O::NotRun, O::NotRun},
        {M::AdmissionOral, false, true, true, O::Done, O::Passed, O::NotRun, O::Passed},
        {M::AbiturResult, false, true, true, O::Done, O::Passed, O::Passed, O::Passed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) +
                     (c.cumulative ? " cumulative" : ""));
        setup.settings.kumulativ = c.cumulative ? 1 : 0;
        // Test 100 belongs to none of these modes, so finding it NotRun afterwards proves that
        // each run starts from a reset table.
        setup.results.set(100, O::Error);  // left from the student before
        StudentRecord record = RecordBuilder::typicalStudent();
        const GroupStudentResult result = run(c.mode, record);
        EXPECT_EQ(setup.outcome(20) != O::NotRun, c.subjectChoice);
        EXPECT_EQ(setup.outcome(40) != O::NotRun, c.examSubjects);
        EXPECT_EQ(setup.outcome(60), c.test60);
        EXPECT_EQ(setup.outcome(160), c.test160);
        EXPECT_EQ(setup.outcome(165), c.test165);
        EXPECT_EQ(setup.outcome(167), c.test167);
        EXPECT_EQ(setup.outcome(100), O::NotRun);
        EXPECT_EQ(result.classification, C::Passed);
        // Even a clean record adds to counters.total, so the counters really are filled by the
        // run.
        EXPECT_GT(setup.results.counters.total, 0);
        EXPECT_EQ(result.blocks.has_value(), c.mode == M::AdmissionWritten);
    }
}

TEST_F(GroupRunsTest, AdmissionModesWorkOnACopy)
{
    // Row 14 still to be chosen (the subject-choice test empties it), the oral examination in
    // Geschichte still ahead (the admission tests assume 15 points).
    const StudentRecord stored = RecordBuilder::typicalStudent().subject(14, "   ???").row(3).oral("--");
    // Both admission modes leave the caller's record as it was: the row 14 placeholder and the
    // open oral grade survive.
    for (GroupTestMode mode : {M::AdmissionWritten, M::AdmissionOral}) {
        StudentRecord record = stored;
        const GroupStudentResult result = run(mode, record);
        EXPECT_EQ(record.row(14).Fachname.view(), kUnknownRow);
        EXPECT_EQ(record.row(3).Bewertung_mdl.view(), "--");
        if (mode == M::AdmissionWritten) {
            ASSERT_TRUE(result.blocks.has_value());
            // The expected totals are written as sums: gesamt is block3 plus 215 and 165.
            EXPECT_EQ(result.blocks->block3, 204 - 30 + 45);
            EXPECT_EQ(result.blocks->gesamt, 215 + 165 + 204 - 30 + 45);
        }
    }
    // AbiturResult, unlike the two modes above, changes the stored record: row 14 ends up empty.
    StudentRecord record = stored;
    run(M::AbiturResult, record);
    EXPECT_EQ(record.row(14).Fachname.view(), kEmptyRow);
    EXPECT_EQ(setup.outcome(160), O::Error);
}

TEST_F(GroupRunsTest, FhrModesRunTheFhrTestAfterTheSubjectChoice)
{
    // One recorder is used for all three modes, so pairs collects the calls in order.
    RecordingFhrTest fhr;
    for (GroupTestMode mode : {M::FhrSemesters12, M::FhrSemesters23, M::FhrSemesters34}) {
        EXPECT_TRUE(NeedsFhrTest(mode));
        StudentRecord record = RecordBuilder::typicalStudent();
        run(mode, record, &fhr);
        EXPECT_TRUE(fhr.subjectChoiceRanFirst);
        EXPECT_EQ(record.row(2).doppeltWerten, 1);  // on the stored record
        // FHR modes skip the examination-subject test 40.
        EXPECT_EQ(setup.outcome(40), O::NotRun);
    }
    EXPECT_EQ(fhr.pairs, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(NeedsFhrTest(M::AbiturResult));

    // The FHR findings are counted with the others.
    fhr.finding = O::Error;
    StudentRecord record = RecordBuilder::typicalStudent();
    EXPECT_EQ(run(M::FhrSemesters23, record, &fhr).classification, C::NotPassed);
    EXPECT_EQ(setup.results.counters.errors, 1);
    // Without an FHR test only the subject choice runs.
    EXPECT_EQ(run(M::FhrSemesters23, record).classification, C::Passed);
    EXPECT_EQ(setup.outcome(70), O::NotRun);
}

TEST_F(GroupRunsTest, ModesAndTitles)
{
    // Mode numbers outside the valid range, such as 0 and 12, give an empty result; 9 is
    // AdmissionWritten.
    EXPECT_FALSE(GroupTestModeNumbered(0));
    EXPECT_FALSE(GroupTestModeNumbered(12));
    EXPECT_EQ(GroupTestModeNumbered(9), M::AdmissionWritten);
    // Only some titles take a cumulative suffix: ExamSubjects and AfterSemester3 do, while
    // SubjectChoice, FHR, admission and Abitur titles ignore the flag in the cases shown.
    EXPECT_EQ(GroupTestTitle(M::SubjectChoice, false), "Test der Fächerauswahl");
    EXPECT_EQ(GroupTestTitle(M::ExamSubjects, true), "Test: Auswahl der Prüfungsfächer (kumulativ)");
    EXPECT_EQ(GroupTestTitle(M::AfterSemester3, false),
              "Test der Voraussetzungen nach dem 3. Semester (nicht kumulativ)");
    EXPECT_EQ(GroupTestTitle(M::FhrSemesters34, true),
              "Test des schulischen Teils der Fachhochschulreife (aus Semester 3 + 4)");
    EXPECT_EQ(GroupTestTitle(M::AdmissionPrerequisites, false),
              "Test der Voraussetzungen für die Zulassung zu den Prüfungen");
    EXPECT_EQ(GroupTestTitle(M::AbiturResult, true), "Test des Abiturergebnisses");
}

TEST_F(GroupRunsTest, RunEndsBeforeANewOrUnnamedRecord)
{
    EXPECT_TRUE(EndsGroupRun(RecordBuilder().build()));  // " ???"
    EXPECT_TRUE(EndsGroupRun(RecordBuilder().name("Anna", "")));
    EXPECT_FALSE(EndsGroupRun(RecordBuilder().name("", "Muster")));
    EXPECT_FALSE(EndsGroupRun(RecordBuilder().name("", "???")));
}
