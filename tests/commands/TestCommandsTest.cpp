/*
 * Runs RunStudentTest for each StudentTest kind against a ScriptedUi and checks the title and
 * texts of the returned TestRun, the messages or windows shown, and that the stored record and the
 * database's dirty flag stay as they were. The fixture fills the test catalogue, turns
 * alleTestergebnisse off and sets AlarmSchwelle to 1, and its builders derive from the clean
 * student anna a record with semester 4 open, one with the examinations open and one with an open
 * oral exam. Each test loads a record with useStudent, resets ui whenever one test makes several
 * runs, and keeps the run in last so that titel and number read from it.
 */
#include <gtest/gtest.h>

#include "commands/runs/TestCommands.h"
#include "compute/CreditWithdraw.h"
#include "support/CommandFixture.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class TestCommandsTest : public CommandFixture {
protected:
    TestCommandsTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        // With alleTestergebnisse at 0 a run without alarm ends in a single information message;
        // AlarmOrShowAllOpensTheResultWindowInstead sets it to 1 to force the result window.
        session.programSettings.alleTestergebnisse = 0;
        // At 1 a single warning already counts as an alarm (the attest record gives alarmCount 1),
        // while AbiturResultFollowsTheThreshold raises it to 2 to leave warnings below the alarm.
        session.programSettings.AlarmSchwelle = 1;
    }

    // Replaces the database with this one record, so record(0) in the tests is this student.
    void useStudent(const StudentRecord& record) { useRecords({record}); }

    TestRun last;  // the run of the last command

    // The title is stored in Windows-1252 and converted here so that it compares with the UTF-8
    // literals of the tests.
    std::string titel() const { return cp1252::toUtf8(last.texts.titel); }
    // WrittenAdmissionShowsTheBestPossibleResult compares these number texts with the window
    // fields and checks that the fourth is the sum of the first three.
    std::string number(int k) const { return last.texts.number(k).get(); }

    // A typical student under a fixed name; every standard test passes this record without alarm.
    static StudentRecord anna()
    {
        return RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster");
    }

    // Semester 4 and the examinations still open, nothing credited.
    static StudentRecord beforeSemester4()
    {
        StudentRecord record = anna();
        // Rows 1 to 12 get "--" as their semester result at index 3, which is semester 4 in the
        // zero-based array, and in both examinations.
        for (int n = 1; n <= 12; ++n) {
            record.row(n).Semesterdaten[3].Bewertung.set("--");
            record.row(n).Bewertung_schr.set("--");
            record.row(n).Bewertung_mdl.set("--");
        }
        // Takes the credits away, so that AfterSemester3JudgesTheMaximumProjection can check that
        // Anrechnung is still 0 after the run.
        WithdrawCredits(record, false);
        return record;
    }

    // After semester 4: the examinations still open.
    static StudentRecord beforeExaminations()
    {
        StudentRecord record = anna();
        // Only the examinations are opened here; the semester results, including semester 4, stay
        // as the typical student has them.
        for (int n = 1; n <= 12; ++n) {
            record.row(n).Bewertung_schr.set("--");
            record.row(n).Bewertung_mdl.set("--");
        }
        return record;
    }

    // The oral examination in Geschichte is still open.
    static StudentRecord oralOpen() { return RecordBuilder(anna()).row(3).oral("--"); }
};

}  // namespace

// Table-driven: each of five tests on the clean record must end in one information message and no
// window, with one store and one refresh and no change to the dirty flag.
TEST_F(TestCommandsTest, StandardCommandsWithoutAlarmShowTheirMessage)
{
    const struct {
        StudentTest test;
        const char* titel;
        const char* message;
    } cases[] = {
        {StudentTest::SubjectChoice, "Fächer-Auswahl (Anna Muster)",
         "Die Fächer-Einwahl des Schülers\rAnna Muster\rist ordnungsgemäß!"},
        {StudentTest::ExamSubjects, "Auswahl der Prüfungsfächer (Anna Muster)",
         "Die Wahl der Prüfungsfächer des Schülers\rAnna Muster\rist ordnungsgemäß!"},
        {StudentTest::AfterSemester2, "Nocherfüllung der Voraussetzungen nach 2. Sem. (Anna Muster)",
         "Der Schüler / Die Schülerin:\rAnna Muster\rerfüllt nach dem 2. Semester die Voraussetzungen\rfür "
         "ein "
         "erfolgreiches Abiturverfahren!"},
        {StudentTest::AfterSemester3, "Erfüllung der Voraussetzungen (nach 3. Semester für: Anna Muster)",
         "Der Schüler / Die Schülerin:\rAnna Muster\rerfüllt nach dem 3. Semester die Voraussetzungen\rzur "
         "Zulassung zum Prüfungsverfahren!"},
        {StudentTest::AdmissionPrerequisites, "Erfüllung d. Voraussetz. zur Prüfungszulassung (Anna Muster)",
         "Der Schüler / Die Schülerin:\rAnna Muster\rerfüllt nach dem 3. Semester die Voraussetzungen\rzur "
         "Zulassung zum Prüfungsverfahren!"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE labels any failure with the case's expected title.
        SCOPED_TRACE(c.titel);
        useStudent(anna());
        // A fresh ScriptedUi per case, so that shown, windows, storeCount and refreshCount count
        // only this run and do not add up across cases.
        ui = ScriptedUi();
        last = RunStudentTest(session, ui, c.test);
        EXPECT_EQ(titel(), c.titel);
        EXPECT_EQ(last.alarmCount(), 0);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
        EXPECT_EQ(ui.shown[0].text.toStdString(), c.message);
        EXPECT_TRUE(ui.windows.empty());
        // The command stores and refreshes once even though the record is unchanged, as the dirty
        // flag below shows.
        EXPECT_EQ(ui.storeCount, 1);
        EXPECT_EQ(ui.refreshCount, 1);
        EXPECT_FALSE(session.database.dirty());
    }
}

TEST_F(TestCommandsTest, AlarmOrShowAllOpensTheResultWindowInstead)
{
    // Sport taken despite a medical certificate: a warning.
    useStudent(RecordBuilder(anna()).attest());
    // The attest record gives one warning, which at AlarmSchwelle 1 is an alarm: the information
    // message is replaced by the result window.
    last = RunStudentTest(session, ui, StudentTest::SubjectChoice);
    EXPECT_EQ(last.alarmCount(), 1);
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
    const TestResultContent& view = *ui.windows[0].testResults;
    EXPECT_EQ(ui.windows[0].caption.toStdString(), "Test: Fächer-Auswahl (Anna Muster)");
    ASSERT_EQ(view.entries.size(), 1u);
    // The window lists only the failed entry, number 32, and the verdict is NotPassed although
    // that entry is a warning.
    EXPECT_EQ(view.entries[0].number, 32);
    EXPECT_EQ(view.verdict, Verdict::NotPassed);

    // With every result shown the window opens for a clean record too, the blind test first.
    session.programSettings.alleTestergebnisse = 1;
    useStudent(anna());
    // ui is reset here, so that the window check below sees only the second run.
    ui = ScriptedUi();
    last = RunStudentTest(session, ui, StudentTest::ExamSubjects);
    EXPECT_EQ(last.alarmCount(), 0);
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
    const TestResultContent& all = *ui.windows[0].testResults;
    ASSERT_FALSE(all.entries.empty());
    EXPECT_EQ(all.entries[0].number, 1);
    EXPECT_EQ(all.verdict, Verdict::Passed);
    // Cumulative: the subject-choice tests come before the exam-subject tests.
    EXPECT_EQ(all.entries[1].number, 20);
}

TEST_F(TestCommandsTest, CumulativeSettingDecidesWhetherEarlierStagesRun)
{
    useStudent(RecordBuilder(anna()).attest());
    // With kumulativ at 0 only the stage's own tests run: 32 and 40 stay NotRun, the attest goes
    // unnoticed and the run ends in one message.
    session.programSettings.kumulativ = 0;
    last = RunStudentTest(session, ui, StudentTest::AfterSemester2);
    EXPECT_EQ(last.table.at(32), TestOutcome::NotRun);
    EXPECT_EQ(last.table.at(40), TestOutcome::NotRun);
    EXPECT_EQ(ui.shown.size(), 1u);

    // ui is not reset, but the first run opened no window, so windowKinds lists only what the
    // second run opens.
    session.programSettings.kumulativ = 1;
    last = RunStudentTest(session, ui, StudentTest::AfterSemester2);
    // With kumulativ at 1 the earlier stages run too, so the attest warning 32 appears, raises the
    // alarm and opens the result window.
    EXPECT_EQ(last.table.at(32), TestOutcome::Warning);
    EXPECT_EQ(last.table.at(40), TestOutcome::Passed);
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
}

// After semester 3 the final test judges the best result the student can still reach, not the
// record as entered: with semester 4 and the examinations open and nothing credited, the
// blocks of the maximum pass.
TEST_F(TestCommandsTest, AfterSemester3JudgesTheMaximumProjection)
{
    useStudent(beforeSemester4());
    last = RunStudentTest(session, ui, StudentTest::AfterSemester3);
    // Each of these five entries must pass on the projected record; the number is streamed into
    // any failure message.
    for (int number : {120, 121, 141, 161, 162})
        EXPECT_EQ(last.table.at(number), TestOutcome::Passed) << number;
    EXPECT_EQ(last.alarmCount(), 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.endsWith(QStringLiteral("zur Zulassung zum Prüfungsverfahren!")));
    // The stored record keeps its open results and credits.
    EXPECT_EQ(record(0).row(1).Semesterdaten[3].Bewertung.get(), "--");
    EXPECT_EQ(record(0).row(1).Semesterdaten[0].Anrechnung, 0);
}

TEST_F(TestCommandsTest, WrittenAdmissionShowsTheBestPossibleResult)
{
    useStudent(beforeExaminations());
    const StudentRecord before = record(0);
    last = RunStudentTest(session, ui, StudentTest::AdmissionWritten);
    EXPECT_EQ(titel(), "Zulassung zu den Prüfungen (Anna Muster)");
    // The conditions text states the assumption of 15 points for every examination that the
    // projection is computed under.
    EXPECT_EQ(
        cp1252::toUtf8(last.texts.bedingungen),
        "alle Prüfungen werden mit je 15 Punkten bewertet (hier Annahme!); (Punkte im Block III: maximal "
        "mögliches Ergebnis)");
    EXPECT_EQ(cp1252::toUtf8(last.texts.testergebnis),
              "Zulassung zur Prüfung kann erfolgen, da das Abitur noch möglich ist!");
    EXPECT_EQ(cp1252::toUtf8(last.texts.ergebnisLabel), "theoretisches / bestmögliches Abitur-Ergebnis:");
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::AbiturResult});
    const AbiturResultContent& view = *ui.windows[0].abiturResult;
    EXPECT_EQ(ui.windows[0].caption.toStdString(), "Zulassung zu den Prüfungen (Anna Muster)");
    EXPECT_TRUE(view.showConditions);
    EXPECT_TRUE(view.showTestResults);
    EXPECT_TRUE(view.showResultLabel);
    // The window's fields are zero-based, so field k-1 shows number text k.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(view.fields[k - 1], number(k)) << k;
    // The fourth number text must equal the sum of the first three.
    EXPECT_EQ(std::stoi(number(1)) + std::stoi(number(2)) + std::stoi(number(3)), std::stoi(number(4)));
    // The assumed ratings went into a copy only.
    EXPECT_EQ(std::memcmp(&before, &record(0), sizeof before), 0);
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(TestCommandsTest, OralAdmissionWithAlarmShowsBothWindowsInTurn)
{
    useStudent(RecordBuilder(oralOpen()).attest());
    // The attest warning is an alarm, so the oral admission shows the result window first and then
    // the Abitur window with its admission text.
    last = RunStudentTest(session, ui, StudentTest::AdmissionOral);
    EXPECT_EQ(titel(), "Zulassung zu mündl. Prüfungen (Anna Muster)");
    EXPECT_EQ(last.alarmCount(), 1);
    EXPECT_EQ(ui.windowKinds(), (std::vector<WindowKind>{WindowKind::TestResults, WindowKind::AbiturResult}));
    EXPECT_EQ(ui.windows[1].abiturResult->testResults,
              cp1252::fromUtf8("Zulassung zur / zu weiteren mündlichen Prüfung(en) kann erfolgen, da das "
                               "Abitur noch möglich ist!"));

    // The written admission stops at the result window.
    ui = ScriptedUi();
    // The same record, attest and open oral exam included, this time gives only the result window.
    last = RunStudentTest(session, ui, StudentTest::AdmissionWritten);
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
}

TEST_F(TestCommandsTest, AbiturResultFollowsTheThreshold)
{
    // Warnings only: "nur Fehler" leaves them below the alarm, "ab Warnungen" does not.
    useStudent(RecordBuilder(anna()).attest());
    // At 2 the attest warning stays below the alarm, so only the Abitur window opens, without
    // conditions, test results or result label.
    session.programSettings.AlarmSchwelle = 2;
    last = RunStudentTest(session, ui, StudentTest::AbiturResult);
    EXPECT_EQ(titel(), "Abiturergebnis (Anna Muster)");
    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::AbiturResult});
    const AbiturResultContent& view = *ui.windows[0].abiturResult;
    EXPECT_FALSE(view.showConditions);
    EXPECT_FALSE(view.showTestResults);
    EXPECT_FALSE(view.showResultLabel);
    EXPECT_EQ(view.conditions, "keine");
    // A real result is shown rather than the " - - -" placeholder, and field 5 mirrors number text
    // 5.
    EXPECT_NE(number(4), " - - -");
    EXPECT_EQ(view.fields[4], number(5));

    // Back at 1 the same warning is an alarm and the result window replaces the Abitur window.
    session.programSettings.AlarmSchwelle = 1;
    ui = ScriptedUi();
    last = RunStudentTest(session, ui, StudentTest::AbiturResult);
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});

    // An open oral examination is an error of the final test.
    useStudent(oralOpen());
    ui = ScriptedUi();
    last = RunStudentTest(session, ui, StudentTest::AbiturResult);
    EXPECT_EQ(last.table.at(160), TestOutcome::Error);
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
}

TEST_F(TestCommandsTest, TidiedRowsMarkTheDatabaseChangedAndNoCurrentRecordShowsNothing)
{
    // A row still to be chosen behind row 9 becomes an empty row.
    StudentRecord untidy = anna();
    untidy.row(14).Fachname.set("   ???");
    useStudent(untidy);
    last = RunStudentTest(session, ui, StudentTest::SubjectChoice);
    EXPECT_EQ(record(0).row(14).Fachname.get(), "   - - -");
    EXPECT_TRUE(session.database.dirty());

    // With one record, index 3 names no record: the command shows nothing but still refreshes the
    // views once.
    session.database.setCurrentIndex(3);
    ui = ScriptedUi();
    last = RunStudentTest(session, ui, StudentTest::AbiturResult);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.windows.empty());
    EXPECT_EQ(ui.refreshCount, 1);
}
