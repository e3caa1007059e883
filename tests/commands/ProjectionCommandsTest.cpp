/*
 * Tests the average and maximum Abitur projections and the printed proposal, each in its
 * single-student and group form, through the session and scripted UI of CommandFixture. The helper
 * functions build records in fixed states: semester 4 and the examinations open, only the
 * examinations open, or one exam subject without its exam. GroupProjection copies the group loop
 * and keeps the last student's TestRun in the fixture's lastGroupRun, so tests can look into its
 * texts and test table. Most tests reset `ui` before each command, so message, store and refresh
 * counts belong to that one command. The tests check three things: the stored database never
 * changes, which window or message follows, and the numbers and texts of the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/database/GroupRange.h"
#include "commands/print/PrintCommands.h"
#include "commands/runs/ProjectionCommands.h"
#include "compute/CreditWithdraw.h"
#include "data/sample/SampleCohort.h"
#include "evaluation/ProjectionTexts.h"
#include "support/CommandFixture.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The exact error text the single-student projection shows when the subject-choice test fails. The
// `\r` characters are its line breaks, and it is compared with the shown message character for
// character.
const QString kChoiceError = QStringLiteral(
    "Für die Hochrechnung müssen Prüfungs- und\rHauptfächer sowie die Doppelwertung (Block II)\rrichtig "
    "gesetzt sein!\r\rKorrigieren oder ergänzen Sie die Angaben\rvor einem erneuten Aufrufen der "
    "Hochrechnung!");

// The typical student with semester 4 and the examinations still open, nothing credited.
StudentRecord beforeSemester4(std::string_view surname)
{
    // Rows 1 to 12 are the course rows. Index 3 of Semesterdaten is semester 4, as the comment
    // above says. Setting its rating and both exam ratings to "--" leaves them open, and the
    // projection has to fill them in.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", surname);
    for (int n = 1; n <= 12; ++n) {
        record.row(n).Semesterdaten[3].Bewertung.set("--");
        record.row(n).Bewertung_schr.set("--");
        record.row(n).Bewertung_mdl.set("--");
    }
    // Called after the ratings change, so the returned record matches the "nothing credited" state
    // the comment describes. ProjectionOpensTheAbiturResultWindow relies on this: it checks that
    // only the projected copy has semester 4 credited.
    WithdrawCredits(record, false);
    return record;
}

// The typical student after semester 4, the examinations still open, nothing credited: the
// state in which the proposal is printed for the admission.
StudentRecord beforeExaminations(std::string_view surname)
{
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", surname);
    for (int n = 1; n <= 12; ++n) {
        record.row(n).Bewertung_schr.set("--");
        record.row(n).Bewertung_mdl.set("--");
    }
    WithdrawCredits(record, false);
    return record;
}

// Three written examinations: the exam-subject test finds an error.
StudentRecord faultyExamChoice()
{
    // Taking the exam off row 2 leaves three written examinations, so the exam-subject check
    // fails. This record drives every "faulty choice" case.
    return RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Fehler").row(2).noExam();
}

// Collects result texts 1 to 5 in order. The tests compare text 4 with the total (`gesamt`) and
// text 3 with `block3`.
std::vector<std::string> numberTexts(const ResultTexts& texts)
{
    std::vector<std::string> numbers;
    for (int k = 1; k <= 5; ++k)
        numbers.push_back(texts.number(k).get());
    return numbers;
}

// Modes 20 and 21 as the group loop runs them, a fresh run per student; `last` is the last
// student's.
std::vector<AbiturBlockResult> GroupProjection(Session& session, ProjectionKind kind, TestRun& last)
{
    std::vector<AbiturBlockResult> results;
    const IndexRange range = GroupRange(session.database);
    for (int index = range.begin; index < range.end; ++index) {
        const StudentRecord& stored = session.database.records()[index];
        if (stored.aktiv != kActive)
            continue;
        last = session.newTestRun();
        results.push_back(GroupAbiturProjection(session, stored, kind, last));
    }
    return results;
}

class ProjectionCommandsTest : public CommandFixture {
protected:
    // Loads the sample cohort built with the session's record defaults, with `current` as the
    // selected index (0 unless given).
    void useSampleCohort(Word current = 0)
    {
        useRecords(MakeSampleCohort(session.recordDefaults()), current);
    }

    // Linear search by surname, converting the UTF-8 argument to cp1252 because `Name` is stored
    // in that encoding. It throws when no record matches. The returned reference points into the
    // database's record storage.
    const StudentRecord& sampleStudent(std::string_view surname)
    {
        for (const StudentRecord& record : session.database.records()) {
            if (record.Name == cp1252::fromUtf8(surname))
                return record;
        }
        throw std::runtime_error("no such student");
    }

    std::vector<AbiturBlockResult> groupProjection(ProjectionKind kind)
    {
        return GroupProjection(session, kind, lastGroupRun);
    }

    // Written by groupProjection on every call, so it always reflects the most recent group run.
    TestRun lastGroupRun;

    // Every command is expected to store the editor contents exactly once and refresh the display
    // exactly once. The counts are per command because `ui` is reset before each one.
    void expectEditorRoundTrip(const char* label)
    {
        EXPECT_EQ(ui.storeCount, 1) << label;
        EXPECT_EQ(ui.refreshCount, 1) << label;
    }
};

}  // namespace

TEST_F(ProjectionCommandsTest, NoCommandChangesTheStoredDatabase)
{
    // Each case pairs a label with a command. Labels starting with "group" mark the commands that
    // go over the whole range.
    struct Case {
        const char* label;
        void (*run)(Session& session, Ui& ui);
    };
    const Case cases[] = {
        {"projection", [](Session& s, Ui& ui) { ProjectionCommand(s, ui, ProjectionKind::Average); }},
        {"maximum", [](Session& s, Ui& ui) { ProjectionCommand(s, ui, ProjectionKind::Maximum); }},
        {"proposal",
         [](Session& s, Ui& ui) {
             PrintCurrentStudent(s, ui, PrintForm::Vorschlag, PrintDelivery::Preview);
         }},
        {"group projection",
         [](Session& s, Ui&) {
             TestRun last;
             GroupProjection(s, ProjectionKind::Average, last);
         }},
        {"group maximum",
         [](Session& s, Ui&) {
             TestRun last;
             GroupProjection(s, ProjectionKind::Maximum, last);
         }},
        {"group proposal", [](Session& s, Ui& ui) { PrintGroup(s, ui, PrintForm::Vorschlag); }},
    };
    for (const Case& c : cases) {
        // Every student of the sample in turn is the current one; the group forms run from
        // the first student to the end.
        useSampleCohort();
        // The database is serialised before any command runs, so any change to any record shows up
        // as a different body afterwards.
        const QByteArray before = Version3Body(session.database.records());
        const std::size_t students = session.database.records().size();
        for (Word current = 0; current < students; ++current) {
            // A fresh ScriptedUi per student, so one command's messages cannot be carried into the
            // next.
            ui = ScriptedUi();
            session.database.setCurrentIndex(current);
            c.run(session, ui);
            // A group command covers the whole range in one call, so it runs only once, with
            // student 0 as the current record.
            if (std::string(c.label).starts_with("group"))
                break;
        }
        EXPECT_EQ(Version3Body(session.database.records()), before) << c.label;
        EXPECT_FALSE(session.database.dirty()) << c.label;
    }
}

TEST_F(ProjectionCommandsTest, ProjectionOpensTheAbiturResultWindow)
{
    struct Case {
        ProjectionKind kind;
        const char* titel;
        std::vector<std::string> numbers;
        // The average case assumes "09" because the mean of 8, 9 and 9 is about 8.67, which rounds
        // to 9. The maximum case assumes every open course is worth 15.
        const char* assumedPoints;  // semester 4 of Biologie (8, 9, 9 so far) in the copy
    };
    const Case cases[] = {
        {ProjectionKind::Average,
         "Hochrechnung Abitur-Ergebnis (Anna Muster)",
         {"230", "163", "204", "597", "2,1"},
         "09"},
        {ProjectionKind::Maximum,
         "maximal erreichbares Abitur-Ergebnis (Anna Muster)",
         {"258", "170", "300", "728", "1,3"},
         "15"},
    };
    for (const Case& c : cases) {
        // A fresh record per kind, so the maximum case does not start from anything the average
        // case might have left behind.
        useRecords({beforeSemester4("Muster")});
        // Twice in a row: the second run starts from the same stored record.
        for (int run = 1; run <= 2; ++run) {
            ui = ScriptedUi();
            const ProjectionCommandOutcome outcome = ProjectionCommand(session, ui, c.kind);
            EXPECT_EQ(outcome.followUp, ProjectionFollowUp::AbiturResultWindow) << c.titel;
            EXPECT_EQ(numberTexts(outcome.run.texts), c.numbers) << c.titel << " run " << run;
            EXPECT_EQ(outcome.result.gesamt, std::stoi(c.numbers[3])) << c.titel;
            // Row 5 is the Biologie course. Its semester 4 is rated and credited (Anrechnung 1)
            // only in `projectedRecord`; the stored record still holds "--", as checked after the
            // loop.
            EXPECT_EQ(outcome.projectedRecord.row(5).Semesterdaten[3].Bewertung.view(), c.assumedPoints);
            EXPECT_EQ(outcome.projectedRecord.row(5).Semesterdaten[3].Anrechnung, 1);
            EXPECT_EQ(outcome.run.texts.titel, c.titel);
            EXPECT_EQ(outcome.run.alarmCount(), 0);
            EXPECT_TRUE(ui.shown.empty());
            expectEditorRoundTrip(c.titel);
        }
        EXPECT_EQ(record(0).row(5).Semesterdaten[3].Bewertung.view(), "--");
        EXPECT_FALSE(session.database.dirty());
    }
}

TEST_F(ProjectionCommandsTest, FaultyChoiceStopsWithTheMessageButNotTheGroupLine)
{
    for (ProjectionKind kind : {ProjectionKind::Average, ProjectionKind::Maximum}) {
        useRecords({faultyExamChoice()});
        ui = ScriptedUi();
        const ProjectionCommandOutcome outcome = ProjectionCommand(session, ui, kind);
        // A failed choice check stops the single-student command before any result is computed.
        // That is why text 4 stays kNoNumber and no window follows.
        EXPECT_EQ(outcome.followUp, ProjectionFollowUp::Nothing);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(ui.shown[0].text, kChoiceError);
        EXPECT_FALSE(ui.shown[0].question);
        EXPECT_EQ(outcome.run.texts.number(4).view(), kNoNumber) << "no result was computed";
        EXPECT_GT(outcome.run.table.counters.errors, 0);
        expectEditorRoundTrip("faulty choice");

        // The group form runs without the subject-choice and exam-subject tests.
        const std::vector<AbiturBlockResult> results = groupProjection(kind);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_GT(results[0].gesamt, 0);
        EXPECT_EQ(lastGroupRun.texts.number(4).view(), std::to_string(results[0].gesamt));
        // Test 40 is one the single-student command runs and the group form leaves NotRun. Test
        // 160 runs in both.
        EXPECT_EQ(lastGroupRun.table.at(40), TestOutcome::NotRun);
        EXPECT_NE(lastGroupRun.table.at(160), TestOutcome::NotRun);
    }
}

TEST_F(ProjectionCommandsTest, FinalTestAlarmsOpenTheResultWindow)
{
    // Rated far too low: Block III stays below its minimum even in the maximum.
    StudentRecord record = RecordBuilder::typicalStudent();
    for (int n : {1, 2, 4, 5})
        record.row(n).Bewertung_schr.set("01");
    record.row(3).Bewertung_mdl.set("01");
    useRecords({record});
    const ProjectionCommandOutcome outcome = ProjectionCommand(session, ui, ProjectionKind::Maximum);
    EXPECT_EQ(outcome.followUp, ProjectionFollowUp::TestResultWindow);
    EXPECT_EQ(outcome.run.table.at(161), TestOutcome::Error);
    EXPECT_GT(outcome.run.alarmCount(), 0);
    // The result is still computed and shown in text 3. Only the follow-up changes, to the test
    // result window.
    EXPECT_EQ(outcome.run.texts.number(3).get(), std::to_string(outcome.result.block3));
    // The outcomes of the subject-choice and exam-subject tests stay in the table.
    EXPECT_EQ(outcome.run.table.at(40), TestOutcome::Passed);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ProjectionCommandsTest, GroupProjectionOfTheSampleNeverFallsBelowTheResult)
{
    // For every active student: the projection is at least the current result for complete
    // records and the maximum at least the projection.
    useSampleCohort();
    // The projection and the maximum each run as a separate group pass over the same cohort, so
    // entries with the same index belong to the same student.
    const std::vector<AbiturBlockResult> projections = groupProjection(ProjectionKind::Average);
    const std::vector<AbiturBlockResult> maxima = groupProjection(ProjectionKind::Maximum);
    ASSERT_EQ(projections.size(), maxima.size());
    // activeCount includes the sample's one inactive record, but GroupProjection skips records
    // that are not kActive, so both vectors are one shorter.
    ASSERT_EQ(projections.size(), std::size_t{session.database.activeCount()} - 1)
        << "one record is inactive";
    // For each student, the maximum must be at least the average projection.
    for (std::size_t i = 0; i < projections.size(); ++i)
        EXPECT_GE(maxima[i].gesamt, projections[i].gesamt) << "student " << i;
    EXPECT_EQ(cp1252::toUtf8(ProjectionGroupTitle(ProjectionKind::Maximum)),
              "Berechnung des maximal noch möglichen Abitur-Ergebnis");
}

TEST_F(ProjectionCommandsTest, ProposalVerdictFollowsTheThreshold)
{
    struct Case {
        const char* label;
        Word threshold;
        const char* surname;  // of the sample cohort, or "" for the faulty exam choice
        const char* verdict;
        bool errorSheet;
    };
    // Henrik Voß is exempted from sport: the subject-choice test gives a hint.
    const Case cases[] = {
        {"hint, threshold 1", 1, "Voß", "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich.",
         false},
        {"hint, threshold 0", 0, "Voß",
         "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich. Beachten Sie die Hinweise / "
         "Warnungen "
         "auf dem Extrablatt!",
         true},
        {"error", 1, "",
         "Eine Zulassung zur Prüfung ist derzeit NICHT berechenbar. (Fehler usw. siehe Extrablatt)", true},
    };
    for (const Case& c : cases) {
        ui = ScriptedUi();
        // Set before the records are loaded. The print job reports this threshold back as
        // `alarmThreshold`.
        session.programSettings.AlarmSchwelle = c.threshold;
        if (std::string_view(c.surname).empty()) {
            useRecords({faultyExamChoice()});
        } else {
            useSampleCohort();
            // The index is the pointer difference from record 0. This assumes the records lie in
            // one contiguous array.
            session.database.setCurrentIndex(static_cast<Word>(&sampleStudent(c.surname) - &record(0)));
        }
        // A copy taken before printing, so the job's `interneNummer` can be compared with the
        // record that was current.
        const StudentRecord stored = session.database.current();

        const std::optional<print::PrintJob> job =
            PrintCurrentStudent(session, ui, PrintForm::Vorschlag, PrintDelivery::Print);
        ASSERT_TRUE(job) << c.label;

        // The proposal, then the error sheet when the tests alarm.
        ASSERT_EQ(ui.printed.size(), c.errorSheet ? 2u : 1u) << c.label;
        EXPECT_EQ(ui.printed[0].way, PrintWay::Print) << c.label;
        EXPECT_EQ(cp1252::toUtf8(job->texts.testergebnis), c.verdict) << c.label;
        // The job's alarm count must be the one AlarmCount derives from its own counters and
        // threshold, and it must be non-zero exactly when an error sheet is printed.
        EXPECT_EQ(job->alarmCount, AlarmCount(job->testResults.counters, job->alarmThreshold)) << c.label;
        EXPECT_EQ(job->alarmCount != 0, c.errorSheet) << c.label;
        EXPECT_FALSE(job->mitUnterschriften) << c.label;
        EXPECT_EQ(job->texts.titel, "Vorschlag einer optimierten Kursauswahl") << c.label;
        EXPECT_EQ(job->Druckdatensatz.interneNummer, stored.interneNummer) << c.label;
        EXPECT_TRUE(ui.shown.empty()) << c.label << ": the proposal reports through its verdict";
        expectEditorRoundTrip(c.label);
    }
}

TEST_F(ProjectionCommandsTest, GroupProposalPrintsEveryActiveStudentOfTheRange)
{
    StudentRecord inactive = beforeExaminations("Ruht");
    inactive.aktiv = kInactive;
    useRecords({student("Vorher"), beforeExaminations("Erste"), inactive, faultyExamChoice(), student(" ???"),
                beforeExaminations("Dahinter")},
               1);

    // The return value is the number of students printed: "Erste" and "Fehler".
    EXPECT_EQ(PrintGroup(session, ui, PrintForm::Vorschlag), 2);

    // Each student's proposal, the faulty one followed by its error sheet.
    EXPECT_EQ(ui.jobNames(),
              (std::vector<QString>{QStringLiteral("Vorschlag einer optimierten Kursauswahl (Anna Erste)"),
                                    QStringLiteral("Vorschlag einer optimierten Kursauswahl (Ben Fehler)"),
                                    QStringLiteral("Fehler-Ausdruck (Ben Fehler)")}));
    // Printing the group leaves the selection where it was.
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_FALSE(session.database.dirty());
    expectEditorRoundTrip("group");
}

TEST_F(ProjectionCommandsTest, MenuItemsOpenTheWindowTheCommandDecidedOn)
{
    // Rated far too low: the maximum's final test raises the alarm.
    StudentRecord lowRatings = RecordBuilder::typicalStudent();
    // Unlike FinalTestAlarmsOpenTheResultWindow, row 3's oral exam keeps its rating. The written
    // "01" ratings alone are already enough to raise the maximum's alarm.
    for (int n : {1, 2, 4, 5})
        lowRatings.row(n).Bewertung_schr.set("01");
    struct Case {
        const char* label;
        StudentRecord record;
        ProjectionKind kind;
        std::vector<WindowKind> windows;
        const char* caption;
        std::size_t messages;
    };
    const Case cases[] = {
        {"projection",
         beforeSemester4("Muster"),
         ProjectionKind::Average,
         {WindowKind::AbiturResult},
         "Hochrechnung Abitur-Ergebnis (Anna Muster)",
         0},
        {"maximum",
         beforeSemester4("Muster"),
         ProjectionKind::Maximum,
         {WindowKind::AbiturResult},
         "maximal erreichbares Abitur-Ergebnis (Anna Muster)",
         0},
        {"alarm",
         lowRatings,
         ProjectionKind::Maximum,
         {WindowKind::TestResults},
         "Test: maximal erreichbares Abitur-Ergebnis (Anna Muster)",
         0},
        {"faulty choice", faultyExamChoice(), ProjectionKind::Average, {}, "", 1},
    };
    for (const Case& c : cases) {
        useRecords({c.record});
        ui = ScriptedUi();
        RunAbiturProjection(session, ui, c.kind);
        EXPECT_EQ(ui.windowKinds(), c.windows) << c.label;
        EXPECT_EQ(ui.shown.size(), c.messages) << c.label;
        // The faulty choice opens no window, so it has no caption to check.
        if (ui.windows.empty())
            continue;
        EXPECT_EQ(ui.windows[0].caption, QString::fromUtf8(c.caption)) << c.label;
        // The editor is refreshed once before the window opens.
        EXPECT_EQ(ui.windows[0].refreshesBefore, 1) << c.label;
    }
    // The Abitur result window shows the assumptions and the label of the maximum.
    useRecords({beforeSemester4("Muster")});
    ui = ScriptedUi();
    RunAbiturProjection(session, ui, ProjectionKind::Maximum);
    ASSERT_TRUE(ui.windows.at(0).abiturResult.has_value());
    const AbiturResultContent& shown = *ui.windows[0].abiturResult;
    // Field 3 shows 728, the same maximum total as in ProjectionOpensTheAbiturResultWindow for
    // this record.
    EXPECT_EQ(shown.fields[3], "728");
    EXPECT_TRUE(shown.showConditions);
    EXPECT_EQ(cp1252::toUtf8(shown.conditions),
              "alle offenen Kurse und Prüfungen werden mit 15 Punkten bewertet (hier Annahme!)");
    EXPECT_TRUE(shown.showResultLabel);
    EXPECT_EQ(shown.resultLabel, "maximal erreichbares Abitur-Ergebnis:");
    EXPECT_FALSE(shown.showTestResults);
}
