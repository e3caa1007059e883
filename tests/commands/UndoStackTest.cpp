/*
 * Exercises the session's undo stack: every edit made while a CommandScope lives becomes one named
 * undo step, and UndoLastStep and RedoNextStep replay those steps against the database. The tests
 * check which changes a step records, the menu captions, how the dirty marker follows the state
 * marked clean, and that a step is refused once its records were changed outside the stack.
 */
#include <gtest/gtest.h>

#include "commands/database/UndoCommands.h"
#include "commands/database/UndoStack.h"
#include "commands/session/CommandScope.h"
#include "support/CommandFixture.h"

namespace velmora::testing {
namespace {

class UndoStackTest : public CommandFixture {
protected:
    // A command that renames the current student.
    void rename(const char* name)
    {
        CommandScope scope(session, ui, QStringLiteral("umbenennen ") + QString::fromLatin1(name));
        session.database.editCurrent().Name.set(name);
    }
};

TEST_F(UndoStackTest, AStepHoldsOnlyWhatChanged)
{
    useRecords({student("A"), student("B"), student("C"), student("D")}, 1);
    {
        // The insert and the index change share one scope, so they form a single step; with the
        // rename below that makes the two steps asserted.
        CommandScope scope(session, ui, QStringLiteral("einfügen"));
        session.database.insert(2, student("neu"));
        session.database.setCurrentIndex(2);
    }
    rename("E");
    ASSERT_EQ(session.undo.size(), 2u);
    // Undoing both steps restores the four names and the current index 1 the records were loaded
    // with.
    UndoLastStep(session, ui);
    UndoLastStep(session, ui);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(session.database.currentIndex(), 1);

    // A rename of one student keeps the bytes of the name, not the record.
    session.database.beginChanges();
    session.database.editCurrent().Name.set("Neuname");
    // Recording outside any CommandScope: takeChanges returns what was edited since beginChanges,
    // here one record with no reordering and under 200 bytes.
    const std::optional<ChangeSet> changes = session.database.takeChanges();
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->records.size(), 1u);
    EXPECT_FALSE(changes->reordered());
    EXPECT_LT(changes->bytes(), 200u);

    session.database.beginChanges();
    // With no edit between beginChanges and takeChanges the optional comes back empty.
    EXPECT_FALSE(session.database.takeChanges());
}

TEST_F(UndoStackTest, KeepsAtLeastFiftyStepsAndNamesThem)
{
    useRecords({student("A")});
    for (int n = 0; n < 60; ++n)
        rename(n % 2 ? "X" : "Y");
    // n runs from 0 to 59 and 59 is odd, so the newest step is the rename to X; nothing has been
    // undone yet, so the redo caption carries no step name.
    EXPECT_EQ(UndoMenuCaption(session), QStringLiteral("&Rückgängig: umbenennen X"));
    EXPECT_EQ(RedoMenuCaption(session), QStringLiteral("&Wiederholen"));
    int undone = 0;
    while (session.undo.canUndo()) {
        UndoLastStep(session, ui);
        ++undone;
    }
    // All 60 steps stay undoable, and undoing them all reaches the loaded state, which counts as
    // not dirty.
    EXPECT_EQ(undone, 60);
    EXPECT_EQ(session.database.current().Name.get(), "A");
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(UndoStackTest, TheDirtyMarkerFollowsTheSavedState)
{
    useRecords({student("A")});
    rename("B");
    // setClean marks the state after the rename to B as saved; the dirty flag is cleared
    // separately to match it.
    session.undo.setClean();  // saved
    session.database.setDirty(false);
    rename("C");
    EXPECT_TRUE(session.database.dirty());
    UndoLastStep(session, ui);
    EXPECT_FALSE(session.database.dirty());  // back at the saved state
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty());
    RedoNextStep(session, ui);
    EXPECT_FALSE(session.database.dirty());

    // A new step after an undo drops the saved state out of reach.
    UndoLastStep(session, ui);
    // From A, the new rename to D discards the redo step back to B, so undoing it lands on A,
    // which is not the saved state.
    rename("D");
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(UndoStackTest, ChangesWithoutAStepKeepTheDataMarkedChanged)
{
    useRecords({student("A"), student("B")});
    // This edit of row 1 belongs to no step, so undoing the later step cannot bring the data back
    // to an unchanged state.
    session.database.edit(1).Name.set("geändert ohne Schritt");
    session.database.setDirty(true);
    rename("C");
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(UndoStackTest, AStepWhoseRecordsChangedOtherwiseIsRefused)
{
    useRecords({student("A")});
    rename("B");
    // Changing the name again outside a step means the stored step no longer matches the record.
    session.database.editCurrent().Name.set("anders");
    // The undo is refused: the name stays, one warning is shown and the whole stack is emptied.
    UndoLastStep(session, ui);
    EXPECT_EQ(session.database.current().Name.get(), "anders");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    EXPECT_FALSE(session.undo.canUndo());
    EXPECT_TRUE(session.database.dirty());
}

}  // namespace
}  // namespace velmora::testing
