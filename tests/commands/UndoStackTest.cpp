#include <gtest/gtest.h>

#include "commands/CommandScope.h"
#include "commands/UndoCommands.h"
#include "commands/UndoStack.h"
#include "support/CommandFixture.h"

namespace velmora::testing {
namespace {

class UndoStackTest : public CommandFixture {
protected:
    // A command that renames the current student.
    void rename(const char* name)
    {
        CommandScope scope(session, ui, QStringLiteral("umbenennen ") + QString::fromLatin1(name));
        session.database.current().Name.set(name);
    }
};

TEST_F(UndoStackTest, AStepHoldsOnlyTheChangedStretch)
{
    useRecords({student("A"), student("B"), student("C"), student("D")}, 1);
    const DatabaseSnapshot snapshot(session.database);
    session.database.records.insert(session.database.records.begin() + 2, student("neu"));
    session.database.currentIndex = 2;
    const std::optional<UndoStep> step = snapshot.stepTo(session.database, QStringLiteral("einfügen"));
    ASSERT_TRUE(step);
    EXPECT_EQ(step->position, 2u);
    EXPECT_EQ(step->before.size(), 0u);
    EXPECT_EQ(step->after.size(), 1u);
    EXPECT_EQ(step->countersBefore.currentIndex, 1);
    EXPECT_EQ(step->countersAfter.currentIndex, 2);
    EXPECT_FALSE(DatabaseSnapshot(session.database).stepTo(session.database, {}));
}

TEST_F(UndoStackTest, KeepsAtLeastFiftyStepsAndNamesThem)
{
    useRecords({student("A")});
    for (int n = 0; n < 60; ++n)
        rename(n % 2 ? "X" : "Y");
    EXPECT_EQ(UndoMenuCaption(session), QStringLiteral("&Rückgängig: umbenennen X"));
    EXPECT_EQ(RedoMenuCaption(session), QStringLiteral("&Wiederholen"));
    int undone = 0;
    while (session.undo.canUndo()) {
        UndoLastStep(session, ui);
        ++undone;
    }
    EXPECT_EQ(undone, 60);
    EXPECT_EQ(session.database.current().Name.get(), "A");
    EXPECT_FALSE(session.database.dirty);
}

TEST_F(UndoStackTest, TheDirtyMarkerFollowsTheSavedState)
{
    useRecords({student("A")});
    rename("B");
    session.undo.setClean();  // saved
    session.database.dirty = false;
    rename("C");
    EXPECT_TRUE(session.database.dirty);
    UndoLastStep(session, ui);
    EXPECT_FALSE(session.database.dirty);  // back at the saved state
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty);
    RedoNextStep(session, ui);
    EXPECT_FALSE(session.database.dirty);

    // A new step after an undo drops the saved state out of reach.
    UndoLastStep(session, ui);
    rename("D");
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty);
}

TEST_F(UndoStackTest, ChangesWithoutAStepKeepTheDataMarkedChanged)
{
    useRecords({student("A"), student("B")});
    session.database.records[1].Name.set("geändert ohne Schritt");
    session.database.dirty = true;
    rename("C");
    UndoLastStep(session, ui);
    EXPECT_TRUE(session.database.dirty);
}

TEST_F(UndoStackTest, AStepWhoseRecordsChangedOtherwiseIsRefused)
{
    useRecords({student("A")});
    rename("B");
    session.database.current().Name.set("anders");
    UndoLastStep(session, ui);
    EXPECT_EQ(session.database.current().Name.get(), "anders");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    EXPECT_FALSE(session.undo.canUndo());
    EXPECT_TRUE(session.database.dirty);
}

}  // namespace
}  // namespace velmora::testing
