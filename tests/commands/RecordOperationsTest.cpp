#include <gtest/gtest.h>

#include "commands/database/RecordOperations.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

using Names = std::vector<std::string>;
using Keys = std::vector<Word>;
using Statuses = std::vector<Word>;

class RecordOperationsTest : public CommandFixture {};

// The refusal text for inserting while a deleted record is current. It is shown only with
// Warnhinweise set.
const QString kInsertRefused =
    QStringLiteral("Bitte fügen Sie den neuen Schüler weiter vorne\rin der Gruppe der aktiven Schüler ein!");

}  // namespace

TEST_F(RecordOperationsTest, InsertPutsANewRecordBehindTheCurrentOne)
{
    // Deleted records are hidden by default, so the deleted "C" counts in neither activeCount nor
    // visibleCount.
    useRecords({student("A", "", kActive, 1), student("B", "", kActive, 4), student("C", "", kDeleted, 2)},
               0);
    EXPECT_TRUE(InsertRecord(session, ui));
    EXPECT_EQ(names(), (Names{"A", " ???", "B", "C"}));
    // The new record gets key 3, which none of the existing records hold. The other keys stay with
    // their records.
    EXPECT_EQ(keys(), (Keys{1, 3, 4, 2}));
    EXPECT_EQ(record(1).aktiv, kActive);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(session.database.activeCount(), 3);
    EXPECT_EQ(session.database.visibleCount(), 3);
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
}

TEST_F(RecordOperationsTest, InsertOnADeletedRecordIsRefused)
{
    // Deleted records must be shown, or index 1 could not stand for a selectable deleted record.
    showDeleted(true);
    useRecords({student("A"), student("B", "", kDeleted)}, 1);
    EXPECT_FALSE(InsertRecord(session, ui));
    EXPECT_TRUE(ui.shown.empty());  // silent without "Warnhinweise"

    session.programSettings.Warnhinweise = 1;
    EXPECT_FALSE(InsertRecord(session, ui));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.shown[0].text, kInsertRefused);
    EXPECT_EQ(names(), (Names{"A", "B"}));
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(RecordOperationsTest, DeleteAsksWithTheStudentsName)
{
    useRecords({student("Müller", "Jörg"), student("B")}, 0);
    // Scripts a "no" answer to the confirmation, so the record must stay active and the database
    // clean.
    ui.answerNext(false);
    DeleteWithQuestion(session, ui);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Soll der aktuelle Schüler / Datensatz: \r[Jörg Müller]\rgelöscht werden?"));
    EXPECT_EQ(statuses(), (Statuses{kActive, kActive}));
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(RecordOperationsTest, DeletedRecordMovesBehindTheUsableOnes)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "deleted shown" : "deleted hidden");
        session.programSettings.zeigeGeloeschte = shown ? 1 : 0;
        useRecords({student("A"), student("B"), student("C", "", kInactive), student("D", "", kDeleted)}, 1);
        ui.answerNext(true);
        DeleteWithQuestion(session, ui);
        // "B" goes behind every usable record but stays ahead of the record that was already
        // deleted.
        EXPECT_EQ(names(), (Names{"A", "C", "B", "D"}));
        EXPECT_EQ(statuses(), (Statuses{kActive, kInactive, kDeleted, kDeleted}));
        EXPECT_EQ(session.database.activeCount(), 2);
        EXPECT_EQ(session.database.visibleCount(), shown ? 4 : 2);
        // Shown, the selection follows the record; hidden, it keeps its number.
        EXPECT_EQ(session.database.currentIndex(), shown ? 2 : 1);
        EXPECT_TRUE(session.database.dirty());
    }
}

TEST_F(RecordOperationsTest, DeletingTheLastUsableRecordLeavesAFreshOneInFront)
{
    useRecords({student("A", "", kActive, 1), student("B", "", kDeleted, 2)}, 0);
    ui.answerNext(true);
    DeleteWithQuestion(session, ui);
    EXPECT_EQ(names(), (Names{" ???", "A", "B"}));
    EXPECT_EQ(keys(), (Keys{3, 1, 2}));
    EXPECT_EQ(statuses(), (Statuses{kActive, kDeleted, kDeleted}));
    EXPECT_EQ(session.database.activeCount(), 1);
    EXPECT_EQ(session.database.visibleCount(), 1);
    EXPECT_EQ(session.database.currentIndex(), 0);
}

TEST_F(RecordOperationsTest, DeletingADeletedRecordIsRefused)
{
    showDeleted(true);
    session.programSettings.Warnhinweise = 1;
    useRecords({student("A"), student("B"), student("C", "", kDeleted)}, 2);
    DeleteWithQuestion(session, ui);  // no question is asked
    // The only text shown is the refusal, which proves no confirmation was asked.
    EXPECT_EQ(ui.texts(),
              std::vector<QString>{QStringLiteral("Der aktuelle Schüler / Datensatz ist bereits gelöscht!")});
    EXPECT_EQ(session.database.activeCount(), 2);
    EXPECT_EQ(names(), (Names{"A", "B", "C"}));
}

TEST_F(RecordOperationsTest, RestoreMovesTheRecordToTheEndOfTheUsableOnes)
{
    showDeleted(true);
    useRecords({student("A"), student("B", "", kDeleted), student("C", "", kDeleted)}, 2);
    ASSERT_TRUE(CanRestore(session));
    RestoreRecord(session, ui);
    // The restored record "C" is placed behind "A", the last usable record, and the selection
    // follows it to index 1.
    EXPECT_EQ(names(), (Names{"A", "C", "B"}));
    EXPECT_EQ(statuses(), (Statuses{kActive, kActive, kDeleted}));
    EXPECT_EQ(session.database.activeCount(), 2);
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_TRUE(session.database.dirty());
    // The current record is now usable, so it cannot be restored again.
    EXPECT_FALSE(CanRestore(session));
}

TEST_F(RecordOperationsTest, RestoreIsRefusedForUsableRecordsAndWhileDeletedOnesAreHidden)
{
    useRecords({student("A"), student("B", "", kDeleted)}, 0);
    // The current record is usable: nothing changes, and with Warnhinweise off no message is shown
    // either.
    RestoreRecord(session, ui);
    EXPECT_EQ(statuses(), (Statuses{kActive, kDeleted}));

    session.programSettings.Warnhinweise = 1;
    session.database.setCurrentIndex(1);  // a hidden deleted record
    RestoreRecord(session, ui);
    EXPECT_EQ(statuses(), (Statuses{kActive, kDeleted}));
    EXPECT_EQ(session.database.activeCount(), 1);
    // The refusal appears only once, for the second call.
    EXPECT_EQ(ui.texts(),
              std::vector<QString>{QStringLiteral("Gelöschte Schüler können nur zurückgeholt "
                                                  "werden,\rwenn auch gelöschte Datensätze angezeigt "
                                                  "werden!")});
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(RecordOperationsTest, CleanUpDropsOnlyDeletedRecords)
{
    // Out of order, as a damaged file might hold it.
    useRecords({student("A"), student("X", "", kDeleted), student("B", "", kInactive),
                student("Y", "", kDeleted), student("C")},
               1);
    ui.answerNext(true);
    CleanUpDatabase(session, ui);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Confirmation);
    // The confirmation counts 5 records: 3 usable (including the inactive "B") and 2 deleted.
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral(
                  "Die Schülerdatenbank enthält:\r    5 Schüler insgesamt\r    3 Schüler ist / sind derzeit "
                  "nutzbar\r    2 Schüler ist / sind als gelöscht markiert\r\rWollen Sie die / den 2 als "
                  "gelöscht markierte(n)\rSchüler jetzt endgültig löschen!"));
    EXPECT_EQ(names(), (Names{"A", "B", "C"}));
    EXPECT_EQ(session.database.activeCount(), 3);
    EXPECT_EQ(session.database.visibleCount(), 3);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(RecordOperationsTest, CleanUpAnsweredNoKeepsTheNewOrder)
{
    useRecords({student("A"), student("X", "", kDeleted), student("B")}, 0);
    ui.answerNext(false);
    CleanUpDatabase(session, ui);
    // The deleted record is moved behind the usable ones even when the answer is no, which marks
    // the database dirty.
    EXPECT_EQ(names(), (Names{"A", "B", "X"}));
    EXPECT_EQ(session.database.activeCount(), 2);
    EXPECT_TRUE(session.database.dirty());

    // The dirty flag is cleared by hand so the second call can show that an already ordered
    // database is left untouched.
    session.database.setDirty(false);
    ui.answerNext(false);
    CleanUpDatabase(session, ui);  // already in order: nothing changes
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(RecordOperationsTest, CleanUpOfOnlyDeletedRecordsKeepsOneUsableRecord)
{
    useRecords({student("X", "", kDeleted, 7)}, 0);
    ui.answerNext(true);
    CleanUpDatabase(session, ui);
    EXPECT_EQ(names(), (Names{" ???"}));
    EXPECT_EQ(statuses(), (Statuses{kActive}));
    EXPECT_EQ(session.database.activeCount(), 1);
    EXPECT_EQ(session.database.currentIndex(), 0);
}
