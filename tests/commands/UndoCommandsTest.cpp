// Every command that changes stored records can be taken back and carried out again: the
// database (file bytes and current record) after "Rückgängig" is the one before the command,
// after "Wiederholen" the one after it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <numeric>
#include <ostream>
#include <vector>

#include "commands/database/ClipboardCommands.h"
#include "commands/database/GroupOperations.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/SortDatabase.h"
#include "commands/database/UndoCommands.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/editor/StudentEditor.h"
#include "commands/exchange/TextImportCommand.h"
#include "commands/runs/BllTotalCommand.h"
#include "commands/runs/CreditCommands.h"
#include "commands/runs/FhrCommands.h"
#include "commands/runs/GroupRunCommands.h"
#include "compute/CreditWithdraw.h"
#include "data/sample/SampleCohort.h"
#include "storage/DatabaseFile.h"
#include "support/CommandFixture.h"

namespace velmora::testing {
namespace {

// The stored data and the record the editor shows.
struct DatabaseState {
    // The encoded file bytes, so the comparison covers every stored record and the active count
    // passed to EncodeDatabase.
    QByteArray file;
    Word currentIndex;
    bool operator==(const DatabaseState&) const = default;
};

DatabaseState stateOf(const StudentDatabase& database)
{
    return {EncodeDatabase(database.records(), database.activeCount()), database.currentIndex()};
}

// One parameter of the undo test: a preparation, the scripted answers and the command to take
// back.
struct UndoCase {
    std::string name;
    std::function<void(Session&)> prepare;  // shapes the cohort so that the command changes it
    std::vector<bool> answers;              // the answers to the command's questions
    std::function<void(Session&, Ui&)> run;
};

// For commands that change the sample cohort as loaded.
void noPreparation(Session&) {}

// Credits and exam choices gone from the current student (or all), so that the crediting
// commands have work to do; the doubled subjects stay.
void withdrawn(StudentRecord& record)
{
    // Takes the credits away and sets Pruefung_schr to 0 in every subject row.
    WithdrawCredits(record, false);
    for (int row = 1; row <= kSubjectRows; ++row)
        record.row(row).Pruefung_schr = 0;
}

void withdrawnCurrent(Session& session)
{
    withdrawn(session.database.editCurrent());
}

void withdrawnGroup(Session& session)
{
    // recordCount covers every record, the deleted ones included.
    for (std::size_t i = 0; i < session.database.recordCount(); ++i)
        withdrawn(session.database.edit(i));
}

// Out of every order: the first student moved to the end of the usable ones.
void shuffledActive(Session& session)
{
    // For n usable records iota gives 1 to n and the last entry becomes 0; with n = 3 the order is
    // {1, 2, 0}, moving record 0 to the end.
    std::vector<std::size_t> order(session.database.activeCount());
    std::iota(order.begin(), order.end(), std::size_t{1});
    order.back() = 0;
    session.database.reorder(0, order);
}

void otherReceiptData(Session& session)
{
    // The current record gets values the others lack, so propagating them changes the other
    // records.
    session.database.editCurrent().Zeugnisart = 2;
    session.database.editCurrent().Ueberlassungsart = 2;
}

// "Übernehmen" of the editor after typing a name and points.
void acceptTypedValues(Session& session, Ui& ui)
{
    StudentEditor editor(session);
    editor.load();
    // A changed name and a points value in the subject table, taken over by acceptEdits as the
    // editor's "Übernehmen" does.
    editor.fields().name = QStringLiteral("Neumann");
    editor.fields().subjects[2].bewertung[3] = QStringLiteral("13");
    editor.acceptEdits(ui);
}

// "Daten-Import von TXT-Daten" of two students, with the built-in import settings.
void importTwoStudents(Session& session, Ui& ui)
{
    // Static, so the folder and its file last for the whole test program.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Liste.CSV"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split after the hex escape so that the following "e" is not read as part of
    // it.
    file.write("Name;Vorname;Geburtsdatum;Geburtsort;Anrede;Stra\xDF"
               "e;Ort;Klasse\r\n"
               "Dorn;Dana;03.02.88;Berlin;w;;;12A\r\nEngel;Emil;;;m;;;13b\r\n");
    file.close();
    // The configuration path names a file that is never written, which makes the import fall back
    // on its built-in settings.
    ImportTextFrom(session, ui, path, folder.filePath(QStringLiteral("IMPORT.CFG")));
}

void deletedCurrentShown(Session& session)
{
    session.programSettings.zeigeGeloeschte = 1;
    // The index points past the usable records, and RefreshVisibleCount is called after
    // zeigeGeloeschte is set so that the deleted record shown counts as visible.
    session.database.setCurrentIndex(static_cast<Word>(session.database.activeCount() + 1));
    RefreshVisibleCount(session);
}

std::vector<UndoCase> undoCases()
{
    std::vector<UndoCase> cases;
    // Each credit menu item gives one case for the current student and one for the group, named
    // after the command's enum value.
    for (const CreditMenuItem& item : kCreditMenu) {
        const CreditCommand command = item.command;
        const std::string name = "Credit" + std::to_string(static_cast<int>(command));
        UndoCase single{
            name, withdrawnCurrent, {}, [command](Session& s, Ui& u) { RunCreditCommand(s, u, command); }};
        UndoCase group{"Group" + name, withdrawnGroup, {}, [command](Session& s, Ui& u) {
                           RunGroupCreditCommand(s, u, command);
                       }};
        if (command == CreditCommand::WithdrawCredits) {
            // "Nein" to the question about the doubled subjects: the credits still go.
            single.prepare = group.prepare = noPreparation;
            single.answers = group.answers = {false};
        } else if (command == CreditCommand::BestMainSubjectsForBlockII) {
            single.answers = {true};  // propose exam subjects
            // The group skips students without two written main-subject exams.
            group.prepare = [](Session& s) {
                for (std::size_t i = 0; i < s.database.recordCount(); ++i)
                    WithdrawCredits(s.database.edit(i), false);
            };
        }
        cases.push_back(single);
        cases.push_back(group);
    }
    // Ten sort orders, each run after shuffledActive so that sorting has an order to change.
    for (int order = 0; order < 10; ++order)
        cases.push_back({"Sort" + std::to_string(order), shuffledActive, {}, [order](Session& s, Ui& u) {
                             SortDatabase(s, u, static_cast<SortOrder>(order));
                         }});
    for (int k = 1; k <= 3; ++k)
        cases.push_back({"Demote" + std::to_string(k), noPreparation, {true}, [k](Session& s, Ui& u) {
                             DemoteTwoSemesters(s, u, k);
                         }});
    cases.insert(cases.end(),
                 {
                     {"Insert", noPreparation, {}, [](Session& s, Ui& u) { InsertRecord(s, u); }},
                     {"Delete", noPreparation, {true}, DeleteWithQuestion},
                     {"DeleteTheLastUsable",
                      [](Session& s) {
                          // The database shrinks to its first record, so the deletion takes the
                          // last usable one.
                          s.database.replaceAll({s.database.record(0)});
                          RefreshVisibleCount(s);
                      },
                      {true},
                      DeleteWithQuestion},
                     {"Restore", deletedCurrentShown, {}, RestoreRecord},
                     {"CleanUp", noPreparation, {true}, CleanUpDatabase},
                     {"Cut", noPreparation, {}, CutRecord},
                     {"Paste",
                      [](Session& s) { s.clipboard = s.database.records()[5]; },
                      {},
                      [](Session& s, Ui& u) { PasteRecord(s, u); }},
                     {"IntroductoryMarksOff",
                      noPreparation,
                      {},
                      [](Session& s, Ui& u) { SetIntroductoryMarks(s, u, 0); }},
                     {"IntroductoryMarksOn",
                      [](Session& s) { SetIntroductoryMarksOf(s.database.editCurrent(), 0); },
                      {},
                      [](Session& s, Ui& u) { SetIntroductoryMarks(s, u, 1); }},
                     {"GroupIntroductoryMarks",
                      [](Session& s) {
                          for (std::size_t i = 0; i < s.database.recordCount(); ++i)
                              SetIntroductoryMarksOf(s.database.edit(i), 0);
                      },
                      {},
                      GroupSetIntroductoryMarks},
                     {"CoursesToOwnClass", noPreparation, {}, CoursesToOwnClass},
                     {"ClearSemesterGrades", noPreparation, {true}, ClearSemesterGrades},
                     {"ClearDemotedGrades",
                      [](Session& s) { DemoteRecord(s.database.editCurrent(), 2); },
                      {true},
                      ClearDemotedGrades},
                     {"GroupClearSemesterGrades", noPreparation, {true}, GroupClearSemesterGrades},
                     {"PropagateZeugnisart",
                      otherReceiptData,
                      {},
                      [](Session& s, Ui& u) { PropagateReceiptData(s, u, ReceiptData::Zeugnisart); }},
                     {"PropagateBoth",
                      otherReceiptData,
                      {},
                      [](Session& s, Ui& u) { PropagateReceiptData(s, u, ReceiptData::Both); }},
                     {"BllTotal",
                      [](Session& s) {
                          StudentRecord& record = s.database.editCurrent();
                          // einbringen 1, both ratings set to 12 and the total open, so that the
                          // command has a total to write.
                          record.einbringen = 1;
                          record.Bewertung_Doku.set("12");
                          record.Bewertung_Kollo.set("12");
                          record.Gesamtbewertung.set("--");
                      },
                      {},
                      ComputeBLLTotal},
                     {"AcceptEdits", noPreparation, {}, acceptTypedValues},
                     {"TextImport", noPreparation, {}, importTwoStudents},
                     {"FhrPair",
                      noPreparation,
                      {true},
                      [](Session& s, Ui& u) { FhrFixedPairCommand(s, u, 1, kFhrShowWindow); }},
                     {"FhrBestPair",
                      noPreparation,
                      {true},
                      [](Session& s, Ui& u) { FhrBestPairCommand(s, u, kFhrShowWindow); }},
                     {"GroupFhrPair",
                      noPreparation,
                      {},
                      [](Session& s, Ui& u) { RunGroupCommand(s, u, kGroupFhrPair12); }},
                 });
    return cases;
}

// Lets gtest print a case by its name.
void PrintTo(const UndoCase& c, std::ostream* out)
{
    *out << c.name;
}

class UndoCommandsTest : public CommandFixture, public ::testing::WithParamInterface<UndoCase> {
protected:
    void SetUp() override
    {
        useRecords(MakeSampleCohort(session.recordDefaults()), 3);
        // Runs after useRecords so that the preparation shapes the loaded cohort.
        GetParam().prepare(session);
        // Cleared after the preparation, so that the dirty flag tested below comes from the
        // command alone.
        session.database.setDirty(false);
    }
};

TEST_P(UndoCommandsTest, UndoRestoresAndRedoRepeats)
{
    const DatabaseState before = stateOf(session.database);
    for (bool answer : GetParam().answers)
        ui.answerNext(answer);
    GetParam().run(session, ui);
    // Each scripted answer must have been used by a question of the command.
    EXPECT_TRUE(ui.allAnswersUsed());
    const DatabaseState after = stateOf(session.database);
    // Stops a case whose command changed nothing, where undo would pass without testing anything.
    ASSERT_NE(after, before) << "the command changed nothing";
    ASSERT_TRUE(session.undo.canUndo());
    EXPECT_TRUE(session.database.dirty());

    // One undo brings back the state and clean flag of before and leaves nothing more to undo, so
    // each command is recorded as a single step.
    UndoLastStep(session, ui);
    EXPECT_EQ(stateOf(session.database), before);
    EXPECT_FALSE(session.database.dirty());
    EXPECT_FALSE(session.undo.canUndo());

    // One redo brings back the state after the command and leaves nothing to redo.
    RedoNextStep(session, ui);
    EXPECT_EQ(stateOf(session.database), after);
    EXPECT_TRUE(session.database.dirty());
    EXPECT_FALSE(session.undo.canRedo());
}

// The case names become the test names, so they must be valid gtest identifiers, which the letters
// and digits used here are.
INSTANTIATE_TEST_SUITE_P(RecordChangingCommands, UndoCommandsTest, ::testing::ValuesIn(undoCases()),
                         [](const ::testing::TestParamInfo<UndoCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::testing
