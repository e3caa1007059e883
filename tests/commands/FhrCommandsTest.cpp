/*
 * Drives the FHR run commands against a one-record session and a scripted UI. Each test checks
 * which follow-up the command chooses, which questions it asks, how it changes the stored credits
 * and dirty flag, and what the run's texts and test table hold. A test installs a record with
 * useRecord, queues yes/no answers on ScriptedUi before calling the command, and afterwards
 * compares the stored record through CreditItems or byte for byte. The fixture loads default
 * catalogue, settings and Abitur definitions, and totals such as 212 and 214 follow from those
 * defaults. The group helpers are checked directly on the stored record, with a question object
 * only where one is passed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/runs/FhrCommands.h"
#include "compute/FhrCompute.h"
#include "data/Catalogue.h"
#include "data/Cp1252.h"
#include "data/Defaults.h"
#include "support/CommandFixture.h"
#include "support/CreditRecords.h"
#include "support/FhrStudents.h"
#include "support/QtPrinters.h"
#include "support/RecordBuilder.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Expected error text when no semester pair gives a valid variant; it is compared character for
// character, the \r separators included.
const QString kNoValidPair =
    QStringLiteral("Die Setz-Automatik konnte KEINE gültige Variante\rfür den Schulischen "
                   "Teil der Fachhochschulreife\raus den Semesterdaten ermitteln!");
// The question FHRtesten asks about the doubling marks; it names the student as "Name (Klasse)",
// so it matches only records built by typicalIn12a.
const QString kSearchQuestion =
    QStringLiteral("Die Anzahl der doppelt anzurechnenden Fächer\rist nicht vorschriftsmäßig erfolgt!\r\r"
                   "Soll das Programm die Auswahl für:\rAnna Muster (12a)\rselbstständig vornehmen?");

// The typical student passes the subject-choice test; her stored credits are those of an
// Abitur with every main subject credited, Deutsch and Englisch doubled.
StudentRecord typicalIn12a()
{
    StudentRecord record = RecordBuilder::typicalStudent();
    // The class gives the "(12a)" suffix that the student texts and kSearchQuestion expect.
    record.Klasse.set("12a");
    return record;
}

// Holds one Session and one ScriptedUi; looping tests reset ui per case because queued answers,
// shown messages and store/refresh counts accumulate.
class FhrCommandsTest : public ::testing::Test {
protected:
    FhrCommandsTest()
    {
        // Loaded in the constructor so every expected total below is computed against the same
        // catalogue and definitions.
        SetDefaultCatalogue(session.catalogue);
        SetDefaultProgramSettings(session.programSettings);
        SetDefaultAbiturDefinitions(session.definitions);
    }

    // Installs the record as the only one, makes it current and clears the dirty flag, so dirty()
    // being true afterwards shows the command itself wrote to the record.
    void useRecord(const StudentRecord& record)
    {
        session.database.replaceAll({record});
        session.database.setCurrentIndex(0);
        session.database.setDirty(false);
    }
    // Mutable reference into the database; commands work on this record, so checks after a command
    // see its changes.
    StudentRecord& stored() { return session.database.edit(0); }
    // Collects run text numbers 1 to 6 in order: single, doubled, examinations, total, grade and
    // the sixth field, e.g. {"116","96"," - - -","212","1,9"," - - -"} for pair 1 + 2, where 116 +
    // 96 = 212.
    static std::vector<std::string> numberTexts(const TestRun& run)
    {
        std::vector<std::string> texts;
        for (int k = 1; k <= 6; ++k)
            texts.push_back(run.texts.number(k).get());
        return texts;
    }
    // Every command stores the editor first and refreshes the views once.
    void expectEditorRoundTrip(const char* label)
    {
        EXPECT_EQ(ui.storeCount, 1) << label;
        EXPECT_EQ(ui.refreshCount, 1) << label;
    }

    Session session;
    ScriptedUi ui;
    TestRun last;  // the run of the last command where a test needs it after its loop
};

}  // namespace

TEST_F(FhrCommandsTest, FixedPairWithdrawsStoresAndTitles)
{
    // One scenario: recomputeSetting drives DoppeltNeuErmitteln, answers feed the withdraw
    // question, credits is the expected CreditItems string of the stored record.
    struct Case {
        const char* label;
        bool recomputeSetting;
        std::vector<bool> answers;
        FhrFollowUp followUp;
        const char* credits;
    };
    const Case cases[] = {
        {"marks withdrawn",
         false,
         {true},
         FhrFollowUp::FhrWindow,
         "1:12D 2:12 4:12D 5:12 7:12 8:1 9:12 11:12"},
        // Kept marks of Mathematik and Biologie make six doubled results: test 70 fails.
        {"marks kept",
         false,
         {false},
         FhrFollowUp::TestResultWindow,
         "1:12D 2:12D 4:12D 5:12D 7:12 8:1 9:12 11:12"},
        {"recomputed by setting",
         true,
         {},
         FhrFollowUp::FhrWindow,
         "1:12D 2:12 4:12D 5:12 7:12 8:1 9:12 11:12"},
    };
    for (const Case& c : cases) {
        ui = ScriptedUi();
        // With DoppeltNeuErmitteln set the command recomputes the doubling marks without asking,
        // which is why the third case queues no answer and expects no message.
        session.programSettings.DoppeltNeuErmitteln = c.recomputeSetting ? 1 : 0;
        StudentRecord record = typicalIn12a();
        // Moves the doubling marks from rows 1 and 4 to rows 2 and 5, so the credits show whether
        // the command kept these marks (answer No) or recomputed them.
        record.row(1).doppeltWerten = 0;
        record.row(4).doppeltWerten = 0;
        record.row(2).doppeltWerten = 1;
        record.row(5).doppeltWerten = 1;
        useRecord(record);
        for (bool answer : c.answers)
            ui.answerNext(answer);

        // Pair 1 stands for semesters 1 + 2; in the show-window mode the command withdraws the old
        // credits, credits the pair and stores the record.
        const FhrCommandOutcome outcome = FhrFixedPairCommand(session, ui, 1, kFhrShowWindow);
        // Kept so the text numbers and alarms of the last case, the recomputed one, can be checked
        // after the loop.
        last = outcome.run;

        EXPECT_EQ(outcome.followUp, c.followUp) << c.label;
        EXPECT_EQ(outcome.pair, 1) << c.label;
        EXPECT_EQ(CreditItems(stored()), c.credits) << c.label;
        // Byte-for-byte equality: the record handed on for printing is exactly the record the
        // command stored.
        EXPECT_EQ(std::memcmp(&outcome.printRecord, &stored(), sizeof stored()), 0) << c.label;
        EXPECT_TRUE(session.database.dirty()) << c.label;
        EXPECT_EQ(outcome.run.texts.titel, "schul. Teil der FH-Reife 1.+ 2. Sem.") << c.label;
        EXPECT_EQ(outcome.run.texts.schuelerText.view(), "Anna Muster (12a)") << c.label;
        // Exactly one withdraw question when answers were queued, none when the setting
        // recomputes.
        EXPECT_EQ(ui.texts(),
                  c.answers.empty() ? std::vector<QString>{} : std::vector<QString>{kWithdrawQuestion})
            << c.label;
        EXPECT_TRUE(ui.allAnswersUsed()) << c.label;
        expectEditorRoundTrip(c.label);
    }
    // Last case: 116 single + 96 doubled = 212 total, grade 1,9; examinations and the sixth field
    // show " - - -".
    EXPECT_EQ(numberTexts(last), (std::vector<std::string>{"116", "96", " - - -", "212", "1,9", " - - -"}));
    EXPECT_EQ(last.alarmCount(), 0);
}

TEST_F(FhrCommandsTest, FollowUpByModeAndAlarm)
{
    // Expected follow-up per mode, once for a record whose test passes and once for one whose test
    // raises an error.
    struct Case {
        int mode;
        FhrFollowUp passing;
        FhrFollowUp alarming;
    };
    // The value 5 is not one of the named mode constants and gets the same follow-ups as
    // kFhrShowWindow.
    const Case cases[] = {
        {kFhrShowWindow, FhrFollowUp::FhrWindow, FhrFollowUp::TestResultWindow},
        {kFhrInternalPreview, FhrFollowUp::InternalPrintout, FhrFollowUp::ErrorSheetPreview},
        {kFhrInternalPrint, FhrFollowUp::InternalPrintout, FhrFollowUp::ErrorSheetPrint},
        {kFhrCertificatePreview, FhrFollowUp::Certificate, FhrFollowUp::ErrorSheetPreview},
        {kFhrCertificatePrint, FhrFollowUp::Certificate, FhrFollowUp::ErrorSheetPrint},
        {5, FhrFollowUp::FhrWindow, FhrFollowUp::TestResultWindow},
    };
    StudentRecord computed = typicalIn12a();
    // Pair 1 is computed once; each case reinstalls this record so the credits are exactly those
    // the computation sets.
    FHRCompute(computed, 1, session.catalogue, session.definitions);
    for (const Case& c : cases) {
        // "gesetzt" from credits set by the computation passes; from the Abitur credits
        // (every main subject in both semesters) test 73 fails.
        ui = ScriptedUi();
        useRecord(computed);
        FhrCommandOutcome outcome = FhrFromCreditsCommand(session, ui, 1, c.mode);
        EXPECT_EQ(outcome.followUp, c.passing) << "mode " << c.mode;
        // gesamt 212 = 116 single + 96 doubled, last field 0.
        EXPECT_EQ(outcome.result, (FHRResult{212, 116, 96, 0})) << "mode " << c.mode;
        // The credits were set as the computation sets them: nothing changed.
        EXPECT_FALSE(session.database.dirty());

        // Second run on the Abitur credits with the same ScriptedUi: test 73 errors, the mode's
        // alarming follow-up is taken and the credits stay untouched.
        useRecord(typicalIn12a());
        outcome = FhrFromCreditsCommand(session, ui, 1, c.mode);
        EXPECT_EQ(outcome.followUp, c.alarming) << "mode " << c.mode;
        EXPECT_EQ(outcome.run.table.at(73), TestOutcome::Error);
        EXPECT_EQ(CreditItems(stored()), CreditItems(typicalIn12a())) << "gesetzt keeps the credits";
        EXPECT_TRUE(ui.shown.empty()) << "no question without withdrawing";
    }
}

TEST_F(FhrCommandsTest, FixedPairInPrintModesDoesNotWithdraw)
{
    useRecord(typicalIn12a());
    // Pair 3 (semesters 3 + 4) in a print mode: no withdraw question, so the Abitur credits of
    // semesters 1 and 2 remain, while the totals are 120 + 94 = 214.
    const FhrCommandOutcome outcome = FhrFixedPairCommand(session, ui, 3, kFhrInternalPrint);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(outcome.followUp, FhrFollowUp::InternalPrintout);
    EXPECT_EQ(outcome.result, (FHRResult{214, 120, 94, 0}));
    EXPECT_EQ(outcome.run.texts.titel, "schul. Teil der FH-Reife 3.+ 4. Sem.");
    // Semesters 1 and 2 keep their Abitur credits.
    EXPECT_EQ(CreditItems(stored()),
              "1:1234D 2:1234 3:1234 4:1234D 5:1234 6:12 7:124 8:1234 9:134 11:12 12:12");
}

TEST_F(FhrCommandsTest, BestPair)
{
    struct Case {
        int mode;
        FhrFollowUp followUp;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {kFhrShowWindow, FhrFollowUp::FhrWindow, {kWithdrawQuestion}},
        {kFhrInternalPreview, FhrFollowUp::InternalPrintout, {kWithdrawQuestion}},
        {kFhrInternalPrint, FhrFollowUp::InternalPrintout, {kWithdrawQuestion}},
        {kFhrCertificatePreview, FhrFollowUp::Certificate, {kWithdrawQuestion}},
        {kFhrCertificatePrint, FhrFollowUp::Certificate, {kWithdrawQuestion}},
    };
    // In each mode the withdraw question comes once; Yes removes the Abitur credits before the
    // best pair is credited.
    for (const Case& c : cases) {
        ui = ScriptedUi();
        ui.answerNext(true);
        useRecord(typicalIn12a());
        // Totals 212 (1 + 2), 211 (2 + 3), 214 (3 + 4).
        const FhrCommandOutcome outcome = FhrBestPairCommand(session, ui, c.mode);
        EXPECT_EQ(outcome.followUp, c.followUp) << "mode " << c.mode;
        // The highest total, 214, picks pair 3.
        EXPECT_EQ(outcome.pair, 3) << "mode " << c.mode;
        EXPECT_EQ(outcome.result.gesamt, 214) << "mode " << c.mode;
        EXPECT_EQ(ui.texts(), c.messages) << "mode " << c.mode;
        // Only semesters 3 and 4 stay credited, with the D marks on rows 1 and 4 kept.
        EXPECT_EQ(CreditItems(stored()), "1:34D 2:34 3:34 4:34D 5:34 7:4 8:34 9:34") << "mode " << c.mode;
        EXPECT_EQ(outcome.run.texts.titel, "schul. Teil der FH-Reife 3.+ 4. Sem.");
        EXPECT_TRUE(session.database.dirty());
        expectEditorRoundTrip("best pair");
    }
}

TEST_F(FhrCommandsTest, BestPairWithAlarmsOpensTheResultWindowInEveryMode)
{
    // FhrStudent misses weekly hours and subjects of the subject choice; all totals 197.
    for (int mode = kFhrShowWindow; mode <= kFhrCertificatePrint; ++mode) {
        ui = ScriptedUi();
        ui.answerNext(true);
        // All pairs total 197, so with equal totals the command keeps the later pair 3 and, as
        // alarms are raised, opens the test result window in each of these modes.
        useRecord(FhrStudent());
        const FhrCommandOutcome outcome = FhrBestPairCommand(session, ui, mode);
        EXPECT_EQ(outcome.followUp, FhrFollowUp::TestResultWindow) << "mode " << mode;
        EXPECT_EQ(outcome.pair, 3) << "equal totals: the later semesters";
        EXPECT_EQ(ui.texts(), std::vector<QString>{kWithdrawQuestion});
    }
}

TEST_F(FhrCommandsTest, BestPairWithoutAnyPoints)
{
    // Only row 1 credited and marked doubled, so no pair can reach any points.
    StudentRecord record = RecordBuilder().name("Anna", "Muster").row(1).credited({1}).doubled();
    useRecord(record);
    // No keeps the doubling mark; the command then reports kNoValidPair as an error and returns
    // Nothing, with the withdrawal already stored.
    ui.answerNext(false);
    const FhrCommandOutcome outcome = FhrBestPairCommand(session, ui, kFhrShowWindow);
    EXPECT_EQ(outcome.followUp, FhrFollowUp::Nothing);
    EXPECT_EQ(ui.texts(), (std::vector<QString>{kWithdrawQuestion, kNoValidPair}));
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Error);
    // The withdrawn credits stay withdrawn; the kept mark too.
    EXPECT_EQ(CreditItems(stored()), "1:D");
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(FhrCommandsTest, ProjectionFromSemester1StoresNothing)
{
    useRecord(typicalIn12a());
    // The projection works on a copy: the stored record must still equal a fresh typicalIn12a byte
    // for byte and stay clean.
    const FhrCommandOutcome outcome = FhrProjectionCommand(session, ui);
    EXPECT_EQ(outcome.followUp, FhrFollowUp::FhrWindow);
    EXPECT_EQ(outcome.pair, 1);
    EXPECT_EQ(outcome.run.texts.titel, "Hochrechnung FH-Reife aus 1. Sem.");
    EXPECT_EQ(outcome.run.texts.schuelerText.view(), "Anna Muster (12a)");
    const StudentRecord original = typicalIn12a();
    EXPECT_EQ(std::memcmp(&stored(), &original, sizeof original), 0);
    EXPECT_FALSE(session.database.dirty());
    EXPECT_TRUE(ui.shown.empty());
    // The total in number 4 is result.gesamt; number 3, the examinations, shows " - - -".
    EXPECT_EQ(outcome.run.texts.number(4).get(), std::to_string(outcome.result.gesamt));
    EXPECT_EQ(outcome.run.texts.number(3).get(), " - - -");
    expectEditorRoundTrip("projection");
}

TEST_F(FhrCommandsTest, TestCommandTitlesAndWindows)
{
    StudentRecord computed = typicalIn12a();
    // Credits of pair 3 as FHRCompute sets them, so the test of semesters 3 + 4 passes on them.
    FHRCompute(computed, 3, session.catalogue, session.definitions);
    struct Case {
        const char* label;
        bool showAll;
        StudentRecord record;
        FhrFollowUp followUp;
        const char* titel;
        std::vector<std::string> numbers;
    };
    // 120 single + 94 doubled = 214, examinations 0, grade 1,9.
    const std::vector<std::string> computedNumbers = {"120", "94", "0", "214", "1,9", " - - -"};
    const Case cases[] = {
        {"show all", true, computed, FhrFollowUp::TestResultWindow,
         "schul. Teil Fachhochschulreife [3.+ 4.Sem.] (Anna Muster)", computedNumbers},
        {"passed", false, computed, FhrFollowUp::FhrWindow, "schul. Teil Fachhochschulreife [3.+ 4.Sem.]",
         computedNumbers},
        // The Abitur credits: no single result of an ordinary subject in semesters 3 and 4.
        {"alarm",
         false,
         typicalIn12a(),
         FhrFollowUp::TestResultWindow,
         "schul. Teil Fachhochschulreife [3.+ 4.Sem.] (Anna Muster)",
         {"76", "94", "0", "170", "2,6", " - - -"}},
    };
    for (const Case& c : cases) {
        ui = ScriptedUi();
        // alleTestergebnisse opens the result window even on a pass; that title then carries the
        // student name, which the plain pass omits.
        session.programSettings.alleTestergebnisse = c.showAll ? 1 : 0;
        useRecord(c.record);
        // FHRtesten tests the stored credits of the pair without changing them here, so dirty
        // stays false and no question comes up.
        const FhrCommandOutcome outcome = FHRtesten(session, ui, 3);
        EXPECT_EQ(outcome.followUp, c.followUp) << c.label;
        EXPECT_EQ(outcome.run.texts.titel, c.titel) << c.label;
        EXPECT_TRUE(ui.shown.empty()) << c.label;
        EXPECT_FALSE(session.database.dirty()) << c.label;
        EXPECT_EQ(numberTexts(outcome.run), c.numbers) << c.label;
        expectEditorRoundTrip(c.label);
    }
}

TEST_F(FhrCommandsTest, TestCommandAsksAndSearches)
{
    StudentRecord oneMark = typicalIn12a();
    FHRCompute(oneMark, 1, session.catalogue, session.definitions);
    // Pair 1 credits as computed, but row 1 loses its doubling mark, leaving too few doubled
    // subjects, so FHRtesten asks kSearchQuestion as a warning.
    oneMark.row(1).doppeltWerten = 0;
    // No keeps the marks: doppelt 50 and test 70 errors; Yes lets the search restore row 1's mark:
    // doppelt 96, test 70 passes and the record turns dirty.
    for (bool answer : {false, true}) {
        ui = ScriptedUi();
        ui.answerNext(answer);
        useRecord(oneMark);
        const FhrCommandOutcome outcome = FHRtesten(session, ui, 1);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, kSearchQuestion);
        EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
        EXPECT_EQ(stored().row(1).doppeltWerten, answer ? 1 : 0);
        EXPECT_EQ(session.database.dirty(), answer) << "search changes the stored marks";
        EXPECT_EQ(outcome.result.doppelt, answer ? 96 : 50);
        EXPECT_EQ(outcome.run.table.at(70), answer ? TestOutcome::Passed : TestOutcome::Error);
    }
}

TEST_F(FhrCommandsTest, GroupFormsPerStudent)
{
    // Mode 23: on the stored record, marked changed.
    useRecord(typicalIn12a());
    // Each group helper writes into a run from session.newTestRun; the same variable is reassigned
    // for each step.
    TestRun run = session.newTestRun();
    // GroupFhrPair works on the stored record with no withdraw question, so credits of semesters 3
    // and 4 remain beside the newly set pair 1 and the record turns dirty.
    FHRResult result = GroupFhrPair(session, stored(), 1, run);
    EXPECT_EQ(result, (FHRResult{212, 116, 96, 0}));
    EXPECT_EQ(CreditItems(stored()), "1:1234D 2:1234 3:34 4:1234D 5:1234 6:34 7:12 8:1 9:12 11:12");
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(run.texts.number(4).get(), "212");

    // Mode 22: a copy only.
    useRecord(typicalIn12a());
    run = session.newTestRun();
    // GroupFhrProjection computes on a copy; the stored credits and dirty flag stay as they were.
    result = GroupFhrProjection(session, stored(), run);
    EXPECT_EQ(CreditItems(stored()), CreditItems(typicalIn12a()));
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(run.texts.number(4).get(), std::to_string(result.gesamt));
    EXPECT_EQ(run.table.at(20), TestOutcome::Passed);

    // Modes 5-7: search mode by setting; otherwise the question.
    StudentRecord oneMark = typicalIn12a();
    FHRCompute(oneMark, 1, session.catalogue, session.definitions);
    oneMark.row(1).doppeltWerten = 0;
    // With DoppeltNeuErmitteln set and no question object (nullptr), RunGroupFhrTest searches on
    // its own and restores row 1's doubling mark.
    session.programSettings.DoppeltNeuErmitteln = 1;
    useRecord(oneMark);
    run = session.newTestRun();
    RunGroupFhrTest(session, stored(), 1, nullptr, run);
    EXPECT_EQ(stored().row(1).doppeltWerten, 1);
    EXPECT_TRUE(session.database.dirty());

    session.programSettings.DoppeltNeuErmitteln = 0;
    useRecord(oneMark);
    // Setting off: the question object routes kSearchQuestion through ui; No keeps the mark and
    // test 70 errors.
    UiFhrSearchQuestion question(ui);
    ui.answerNext(false);
    run = session.newTestRun();
    RunGroupFhrTest(session, stored(), 1, &question, run);
    EXPECT_EQ(ui.texts(), std::vector<QString>{kSearchQuestion});
    EXPECT_EQ(stored().row(1).doppeltWerten, 0);
    EXPECT_EQ(run.table.at(70), TestOutcome::Error);
}

TEST_F(FhrCommandsTest, GroupBestPair)
{
    StudentRecord record = typicalIn12a();
    record.row(2).doppeltWerten = 1;  // an Abitur choice beside Deutsch and Englisch
    struct Case {
        bool varyDoubling;
        const char* credits;
    };
    // Varying the doubling drops the extra mark on row 2; without it row 2 keeps its D.
    const Case cases[] = {
        {true, "1:34D 2:34 3:34 4:34D 5:34 7:4 8:34 9:34"},
        {false, "1:34D 2:34D 3:34 4:34D 5:34 7:4 8:34 9:34"},
    };
    for (const Case& c : cases) {
        useRecord(record);
        TestRun run = session.newTestRun();
        const FhrGroupBest best = GroupFhrBestPair(session, stored(), c.varyDoubling, run);
        EXPECT_EQ(best.pair, 3) << c.varyDoubling;
        EXPECT_EQ(CreditItems(stored()), c.credits) << c.varyDoubling;
        EXPECT_TRUE(session.database.dirty());
    }

    StudentRecord empty = RecordBuilder().name("Anna", "Muster").row(1).credited({1});
    useRecord(empty);
    TestRun run = session.newTestRun();
    const FhrGroupBest none = GroupFhrBestPair(session, stored(), true, run);
    EXPECT_EQ(none.pair, 0);
    EXPECT_EQ(CreditItems(stored()), "1:1") << "the stored record stays as it was";
    EXPECT_EQ(FhrGroupPairText(none.pair), QStringLiteral("???"));
}

TEST_F(FhrCommandsTest, GroupQuestionAndTexts)
{
    ui.answerNext(false);
    // Without DoppeltNeuErmitteln the question is asked and its answer returned; with it set the
    // function returns true without asking, so shown stays at one message.
    EXPECT_FALSE(AskGroupFhrVaryDoubling(session, ui));
    EXPECT_EQ(ui.texts(),
              std::vector<QString>{QStringLiteral("Soll auch die Auswahl der Fächer\rfür die doppelte "
                                                  "Wertung (für Block II)\rvariiert werden?")});
    session.programSettings.DoppeltNeuErmitteln = 1;
    EXPECT_TRUE(AskGroupFhrVaryDoubling(session, ui));
    EXPECT_EQ(ui.shown.size(), 1u);

    // Pairs 1 to 3 name their two semesters.
    EXPECT_EQ(FhrGroupPairText(1), QStringLiteral("1. + 2."));
    EXPECT_EQ(FhrGroupPairText(2), QStringLiteral("2. + 3."));
    EXPECT_EQ(FhrGroupPairText(3), QStringLiteral("3. + 4."));

    // Group titles per mode, converted from Cp1252 for comparison; mode 27 yields an empty title.
    const std::pair<int, const char*> titles[] = {
        {5, "Test des schulischen Teils der Fachhochschulreife (aus Semester 1 + 2)"},
        {7, "Test des schulischen Teils der Fachhochschulreife (aus Semester 3 + 4)"},
        {22, "Hochrechnung der Fachhochschulreife aus dem 1. Semester"},
        {23, "Berechnung der Fachhochschulreife aus dem 1. und 2. Semester"},
        {25, "Berechnung der Fachhochschulreife aus dem 3. und 4. Semester"},
        {26, "Berechnung der Fachhochschulreife aus der bestmöglichen Semester-Kombination"},
        {27, ""},
    };
    for (const auto& [mode, title] : titles)
        EXPECT_EQ(cp1252::toUtf8(FhrGroupTitle(mode)), title) << "mode " << mode;
}
