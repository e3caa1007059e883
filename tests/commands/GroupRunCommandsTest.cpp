/*
 * Tests RunGroupCommand, which runs a numbered mode over the active students of the current group.
 * It returns a GroupRunContent table whose first row holds headers and whose later rows hold one
 * student each, together with totals per classification. The fixture fills the test catalogue and
 * fixes AlarmSchwelle at 2 and DoppeltNeuErmitteln at 0 for every test. Besides the table, tests
 * check the scripted ui: the window opened with the result, progress steps, stores, refreshes,
 * messages and cancellation, and whether stored records changed or the run worked on copies. One
 * test also checks that UndoLastStep undoes a run as one step.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/database/UndoCommands.h"
#include "commands/runs/GroupRunCommands.h"
#include "compute/Grades.h"
#include "support/CommandFixture.h"
#include "support/FhrStudents.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class GroupRunCommandsTest : public CommandFixture {
protected:
    GroupRunCommandsTest()
    {
        // AlarmSchwelle 2 is what makes the threshold text read "nur Fehler !!!" below.
        FillTestCatalogue(session.testCatalogue, false);
        session.programSettings.AlarmSchwelle = 2;
        session.programSettings.DoppeltNeuErmitteln = 0;
    }

    static StudentRecord student(std::string_view first, std::string_view surname, const char* klasse = "12a")
    {
        // Starts from the builder's typical student, so every record passes unless a test changes
        // it; "12a" is the class column 3 shows unless a record overrides it.
        StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name(first, surname);
        record.Klasse.set(klasse);
        return record;
    }

    // Passes; only warnings (Sport despite a certificate); an error (open oral examination);
    // an inactive student; a new record that ends the group; one behind it.
    void useMixedGroup(Word current = 0)
    {
        StudentRecord warned = student("Ben", "Becker", "12b");
        warned.Attest = 1;
        StudentRecord failed = student("Cem", "Cakir");
        failed.row(3).Bewertung_mdl.set("--");
        StudentRecord inactive = student("Dora", "Dietz");
        inactive.aktiv = kInactive;
        StudentRecord fresh = student("", "");
        // kNewRecordName marks the record that ends the group, so Emil, placed after it, is never
        // reached.
        fresh.Name.set(kNewRecordName);
        useRecords({student("Anna", "Adler"), warned, failed, inactive, fresh, student("Emil", "Ernst")},
                   current);
    }

    GroupRunContent run(int mode) { return RunGroupCommand(session, ui, mode); }

    // Row 0 holds the headers and is skipped. Cells are converted from cp1252 to UTF-8 so that
    // expectations can be plain string literals.
    static std::vector<std::string> column(const GroupRunContent& display, int index)
    {
        std::vector<std::string> cells;
        for (int row = 1; row < display.rowCount(); ++row)
            cells.push_back(cp1252::toUtf8(display.cells[row][index]));
        return cells;
    }
};

}  // namespace

TEST_F(GroupRunCommandsTest, TestRunClassifiesEveryActiveStudentOfTheGroup)
{
    useMixedGroup();
    const GroupRunContent display = run(11);
    EXPECT_EQ(cp1252::toUtf8(display.caption), "Test des Abiturergebnisses");
    EXPECT_EQ(display.threshold.text, "nur Fehler !!!");
    // The inactive student is skipped; the run stops before the new record.
    EXPECT_EQ(column(display, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(display, 1), (std::vector<std::string>{"Adler", "Becker", "Cakir"}));
    EXPECT_EQ(column(display, 3), (std::vector<std::string>{"12a", "12b", "12a"}));
    EXPECT_EQ(column(display, 4), (std::vector<std::string>{"alles O.K., Test bestanden!",
                                                            "Test oberhalb der Alarmschwelle bestanden!",
                                                            "Test NICHT bestanden!!!"}));
    // Column 6 counts warnings, and only Becker's certificate raises one.
    EXPECT_EQ(column(display, 6), (std::vector<std::string>{"0", "1", "0"}));
    EXPECT_EQ(display.totals.classified, 3);
    EXPECT_EQ(display.totals.passed, 1);
    EXPECT_EQ(display.totals.passedAboveThreshold, 1);
    EXPECT_EQ(display.totals.notPassed, 1);
    EXPECT_FALSE(display.cancelled);

    // The display follows the run; the current student stays and is shown again.
    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::GroupRunContent});
    EXPECT_EQ(GroupRunContentCopyText(*ui.windows[0].groupDisplay), GroupRunContentCopyText(display));
    EXPECT_EQ(session.database.currentIndex(), 0);
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_FALSE(session.database.dirty());
    ASSERT_EQ(ui.progress.size(), 1u);
    EXPECT_EQ(ui.progress[0].total, 4);
    // The progress total is 4, not 3: it counts every record in the group range, including the
    // inactive one left out of the table.
    EXPECT_EQ(ui.progress[0].steps, (std::vector<int>{1, 2, 3, 4}));

    // From the second student on, with "ab Warnungen" the warnings fail.
    session.programSettings.AlarmSchwelle = 1;
    // Starting at index 1 leaves Adler out, and the stricter threshold turns Becker's warning into
    // a failure.
    useMixedGroup(1);
    const GroupRunContent later = run(11);
    EXPECT_EQ(column(later, 1), (std::vector<std::string>{"Becker", "Cakir"}));
    EXPECT_EQ(later.totals.notPassed, 2);
    EXPECT_EQ(session.database.currentIndex(), 1);
}

TEST_F(GroupRunCommandsTest, RunStartedOnANewRecordFindsNoData)
{
    // Index 4 is the new record, so the group is empty. The table then holds the headers and a
    // single placeholder row, no progress is shown, and the window still opens.
    useMixedGroup(4);
    const GroupRunContent display = run(1);
    ASSERT_EQ(display.rowCount(), 2);
    EXPECT_EQ(display.cells[1][1], "keine passenden Daten");
    EXPECT_EQ(display.totals.classified, 0);
    EXPECT_TRUE(ui.progress.empty());
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::GroupRunContent});

    // Nor beyond the last record, and mode 26 then asks nothing.
    session.database.setCurrentIndex(9);
    EXPECT_EQ(run(26).cells[1][1], "keine passenden Daten");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(GroupRunCommandsTest, CumulativeSettingNamesAndSelectsTheTests)
{
    useMixedGroup();
    // With kumulativ 0, only the subject-choice test runs; the caption says so.
    session.programSettings.kumulativ = 0;
    const GroupRunContent alone = run(2);
    EXPECT_EQ(cp1252::toUtf8(alone.caption), "Test: Auswahl der Prüfungsfächer (nicht kumulativ)");
    // The certificate's warning belongs to the subject-choice test, which did not run.
    EXPECT_EQ(column(alone, 6), (std::vector<std::string>{"0", "0", "0"}));

    // Cumulative runs include the earlier tests as well, so Becker's certificate warning shows
    // again.
    session.programSettings.kumulativ = 1;
    const GroupRunContent cumulative = run(2);
    EXPECT_EQ(cp1252::toUtf8(cumulative.caption), "Test: Auswahl der Prüfungsfächer (kumulativ)");
    EXPECT_EQ(column(cumulative, 6), (std::vector<std::string>{"0", "1", "0"}));
}

TEST_F(GroupRunCommandsTest, WrittenAdmissionListsTheBlocksOfACopy)
{
    useRecords({RecordBuilder(student("Anna", "Adler")).writtenResultsOpen()});
    const GroupRunContent display = run(9);
    ASSERT_EQ(display.rowCount(), 2);
    const std::vector<std::string>& row = display.cells[1];
    EXPECT_EQ(row[4], "alles O.K., Test bestanden!");
    // In this layout columns 8 to 10 are the blocks, column 11 must be their sum, and column 12
    // the grade that AbiturGrade and FormatGrade derive from that sum.
    EXPECT_EQ(std::stoi(row[8]) + std::stoi(row[9]) + std::stoi(row[10]), std::stoi(row[11]));
    EXPECT_EQ(row[12], FormatGrade(AbiturGrade(std::stoi(row[11]), session.definitions)));
    // The assumed ratings went into the copy only.
    EXPECT_EQ(record(0).row(1).Bewertung_schr.get(), "--");
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(GroupRunCommandsTest, ComputationModesFillTheirColumns)
{
    useMixedGroup();
    const GroupRunContent result = run(kGroupAbiturResult);
    EXPECT_EQ(cp1252::toUtf8(result.caption), "Berechnung des Abitur-Ergebnisses");
    ASSERT_EQ(result.rowCount(), 4);
    for (int row = 1; row < 4; ++row) {
        const std::vector<std::string>& cells = result.cells[row];
        // In this layout column 5 holds the total points and columns 6 to 8 the three blocks,
        // which must add up to it.
        EXPECT_EQ(std::stoi(cells[6]) + std::stoi(cells[7]) + std::stoi(cells[8]), std::stoi(cells[5]))
            << row;
    }
    // Cakir's open oral examination leaves exactly one student not passed.
    EXPECT_EQ(result.totals.notPassed, 1);

    const GroupRunContent maximum = run(kGroupAbiturMaximum);
    EXPECT_EQ(cp1252::toUtf8(maximum.caption), "Berechnung des maximal noch möglichen Abitur-Ergebnis");
    EXPECT_EQ(maximum.rowCount(), 4);
    // Projections work on copies.
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(GroupRunCommandsTest, BestFhrPairAsksOnceAndChangesTheRecords)
{
    useRecords({FhrStudent().name("Lena", "Brandt"), FhrStudent().name("Max", "Mohr")});
    // Answering no keeps the stored doubling choices fixed while the pair is searched.
    ui.answerNext(false);
    const GroupRunContent display = run(kGroupFhrBestPair);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(
        ui.shown[0].text,
        QStringLiteral("Soll auch die Auswahl der Fächer\rfür die doppelte Wertung (für Block II)\rvariiert "
                       "werden?"));
    // messagesBefore counts the messages shown before the window opened, so the question came
    // first.
    EXPECT_EQ(ui.windows[0].messagesBefore, 1u);
    EXPECT_EQ(column(display, 4), (std::vector<std::string>{"3. + 4.", "3. + 4."}));
    EXPECT_EQ(column(display, 6), (std::vector<std::string>{"197", "197"}));
    // The chosen pair's crediting is written into the stored record, which is why the database is
    // dirty.
    EXPECT_EQ(record(0).row(1).Semesterdaten[2].Anrechnung, 1);
    EXPECT_TRUE(session.database.dirty());

    // With the setting on, the program varies the doubling without asking.
    session.programSettings.DoppeltNeuErmitteln = 1;
    // A fresh ScriptedUi empties the shown list, so the check below sees only this run's messages.
    ui = ScriptedUi();
    run(kGroupFhrBestPair);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(GroupRunCommandsTest, CancelledRunKeepsWhatWasDone)
{
    // FHR pair 1 + 2 credits the stored records.
    useRecords({FhrStudent().name("A", "Arndt"), FhrStudent().name("B", "Bauer"),
                FhrStudent().name("C", "Claus"), FhrStudent().name("D", "Dahl")});
    const std::vector<StudentRecord> before = session.database.records();
    // Cancelling at step 2 lets two students be processed; records 2 and 3 must keep every byte.
    ui.cancelProgressAt(2);
    const GroupRunContent display = run(kGroupFhrPair12);
    EXPECT_TRUE(display.cancelled);
    EXPECT_EQ(column(display, 1), (std::vector<std::string>{"Arndt", "Bauer"}));
    EXPECT_EQ(display.totals.classified, 2);
    for (int index : {0, 1})
        EXPECT_NE(std::memcmp(&before[index], &record(index), sizeof(StudentRecord)), 0) << index;
    for (int index : {2, 3})
        EXPECT_EQ(std::memcmp(&before[index], &record(index), sizeof(StudentRecord)), 0) << index;
    // The message gives the number of students processed before the cancellation.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(
        ui.shown[0].text,
        QStringLiteral("Der Gruppen-Lauf wurde abgebrochen.\r\rDie Datensätze der 2 bis dahin bearbeiteten "
                       "Schüler bleiben geändert;\rdie übrigen Schüler der Gruppe sind unverändert."));
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::GroupRunContent});
    EXPECT_EQ(ui.windows[0].messagesBefore, 1u);

    // The run is one step of the undo stack: undoing it gives back every record it changed.
    UndoLastStep(session, ui);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(SameRecordBytes(before[index], record(index))) << index;
    EXPECT_FALSE(session.database.dirty());

    // A test run that changes nothing shows its rows without the message.
    ui = ScriptedUi();
    // A test mode changes no records, so a cancellation shows its single row and no message.
    ui.cancelProgressAt(1);
    const GroupRunContent tests = run(1);
    EXPECT_TRUE(tests.cancelled);
    EXPECT_EQ(tests.rowCount(), 2);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(GroupRunCommandsTest, FhrTestModesChangeTheDoublingMarksInSearchMode)
{
    // Three main subjects credited in semesters 1 + 2, nothing doubled: the search mode lets
    // the program choose the pair (the best sums, Deutsch and Englisch) and marks it.
    // clang-format off
    useRecords({RecordBuilder().name("Lena", "Brandt")
                    .subject(1, "Deutsch").main().semesters({10, 10}).credited({1, 2})
                    .subject(2, "Mathematik").main().semesters({9, 9}).credited({1, 2})
                    .clear(3)
                    .subject(4, "Englisch").main().semesters({9, 9}).credited({1, 2})
                    .subject(7, "Musik").normal().semesters({11, 11}).credited({1, 2})
                    .subject(8, "evangelische Religion").normal().semesters({10, 10}).credited({1, 2})
                    .subject(9, "Sport").normal().semesters({13, 13}).credited({1, 2})
                    .subject(10, "Geografie").normal().semesters({8, 8}).credited({1, 2})
                    .subject(11, "Sozialkunde").normal().semesters({12, 10}).credited({1})
                    .language(1, "Englisch", "05", "12")});
    // clang-format on
    session.programSettings.DoppeltNeuErmitteln = 1;
    // The caption shows this mode tests semesters 1 and 2. With DoppeltNeuErmitteln on, it writes
    // the chosen doubling into the stored record, hence the dirty flag.
    const GroupRunContent display = run(5);
    EXPECT_EQ(cp1252::toUtf8(display.caption),
              "Test des schulischen Teils der Fachhochschulreife (aus Semester 1 + 2)");
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(record(0).row(1).doppeltWerten, 1);
    EXPECT_EQ(record(0).row(4).doppeltWerten, 1);
    EXPECT_EQ(record(0).row(2).doppeltWerten, 0);
}
