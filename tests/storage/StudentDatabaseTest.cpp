// The database keeps usable records first with the counts right, and its record of changes
// takes any mix of operations back and forth to the exact bytes.

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "storage/DatabaseFile.h"
#include "storage/StudentDatabase.h"

namespace velmora::testing {
namespace {

// Starts zero-initialised, so every field other than the name and status is the same in each
// record built.
StudentRecord student(const char* name, Word aktiv = kActive)
{
    StudentRecord record{};
    record.Name.set(name);
    record.aktiv = aktiv;
    return record;
}

std::vector<std::string> names(const StudentDatabase& database)
{
    std::vector<std::string> result;
    for (const StudentRecord& record : database.records())
        result.push_back(record.Name.get());
    return result;
}

// The encoded file bytes plus the current index. Equality means the database would write an
// identical file and point at the same record.
struct State {
    QByteArray file;
    Word currentIndex;
    bool operator==(const State&) const = default;
};

State stateOf(const StudentDatabase& database)
{
    return {EncodeDatabase(database.records(), database.activeCount()), database.currentIndex()};
}

// A cohort of four usable and two deleted students, the second current.
void fill(StudentDatabase& database)
{
    // Deleted records sit between usable ones, as a file may hold them. D is inactive but still
    // counts as usable, so activeCount is 4.
    database.replaceAll({student("A"), student("X", kDeleted), student("B"), student("C"),
                         student("Y", kDeleted), student("D", kInactive)});
    database.setCurrentIndex(1);
}

// The same, usable students first.
void fillInOrder(StudentDatabase& database)
{
    fill(database);
    database.partitionUsableFirst();
}

TEST(StudentDatabaseTest, OperationsKeepUsableRecordsFirstAndTheCountsRight)
{
    StudentDatabase database;
    fill(database);
    // A file's order is taken as it stands until the cleanup mends it.
    EXPECT_EQ(names(database), (std::vector<std::string>{"A", "X", "B", "C", "Y", "D"}));
    EXPECT_EQ(database.activeCount(), 4);
    // Returns true only when it moved something, so a second call on sorted data returns false.
    EXPECT_TRUE(database.partitionUsableFirst());
    EXPECT_FALSE(database.partitionUsableFirst());
    EXPECT_EQ(names(database), (std::vector<std::string>{"A", "B", "C", "D", "X", "Y"}));
    EXPECT_EQ(database.activeCount(), 4);
    // Deleted records are hidden until setShowDeleted(true), which raises the count from 4 to 6.
    EXPECT_EQ(database.visibleCount(), 4);
    database.setShowDeleted(true);
    EXPECT_EQ(database.visibleCount(), 6);

    // Returns A's new index. A moves behind the three remaining usable records, giving B C D A X
    // Y, with A at 3.
    EXPECT_EQ(database.markDeleted(0), 3u);
    EXPECT_EQ(names(database), (std::vector<std::string>{"B", "C", "D", "A", "X", "Y"}));
    EXPECT_EQ(database.activeCount(), 3);
    // Y at index 5 becomes usable and goes to the end of the usable block, index 3, which is
    // returned.
    EXPECT_EQ(database.restore(5), 3u);
    EXPECT_EQ(names(database), (std::vector<std::string>{"B", "C", "D", "Y", "A", "X"}));
    EXPECT_EQ(database.activeCount(), 4);

    // Index 9 lies past the usable block, so N lands at index 4, its end. The appended E follows
    // it, while the deleted Z goes last.
    database.insert(9, student("N"));  // a usable record never goes behind deleted ones
    database.append({student("Z", kDeleted), student("E")});
    EXPECT_EQ(names(database), (std::vector<std::string>{"B", "C", "D", "Y", "N", "E", "A", "X", "Z"}));
    EXPECT_EQ(database.activeCount(), 6);

    StudentRecord changed = database.record(1);
    changed.aktiv = kDeleted;
    // Setting a record to deleted through setRecord moves it too: C leaves index 1 for index 5.
    database.setRecord(1, changed);
    EXPECT_EQ(names(database), (std::vector<std::string>{"B", "D", "Y", "N", "E", "C", "A", "X", "Z"}));
    EXPECT_EQ(database.activeCount(), 5);

    // Drops all four deleted records (A, X, C, Z), leaving only the usable block in its order.
    database.dropDeleted();
    EXPECT_EQ(names(database), (std::vector<std::string>{"B", "D", "Y", "N", "E"}));
    EXPECT_EQ(database.activeCount(), 5);
}

struct ChangeCase {
    std::string name;
    std::function<void(StudentDatabase&)> change;
};

std::vector<ChangeCase> changeCases()
{
    return {
        {"EditInPlace", [](StudentDatabase& d) { d.editCurrent().Vorname.set("Anna"); }},
        {"SetTwice",
         [](StudentDatabase& d) {
             // The same record is changed three times in one recording, so revert must return to
             // the bytes from before the first change.
             StudentRecord record = d.record(2);
             record.Vorname.set("eins");
             d.setRecord(2, record);
             d.edit(2).Klasse.set("12a");
             record = d.record(2);
             record.Vorname.set("zwei");
             d.setRecord(2, record);
         }},
        {"InsertThenEditAnother",
         [](StudentDatabase& d) {
             // Inserting at 0 shifts every index, so edit(3) hits a record that was at 2 when
             // recording began.
             d.insert(0, student("N"));
             d.edit(3).Vorname.set("nach dem Einfügen");
             d.setCurrentIndex(0);
         }},
        {"DeleteRestoreAndDrop",
         [](StudentDatabase& d) {
             d.markDeleted(1);
             d.edit(0).Vorname.set("vorher");
             // The last index holds the deleted Y, which restore moves back into the usable block
             // before the deleted records are dropped.
             d.restore(d.recordCount() - 1u);
             d.dropDeleted();
         }},
        {"Reorder",
         [](StudentDatabase& d) {
             d.edit(0).Vorname.set("erst");
             d.reorder(0, {3, 2, 1, 0});
             d.edit(0).Vorname.set("dann");
         }},
        {"InsertedAndDroppedAgain",
         [](StudentDatabase& d) {
             // A record that is inserted and dropped again within one recording must leave no
             // trace after revert.
             d.insert(1, student("N"));
             d.markDeleted(1);
             d.dropDeleted();
             d.edit(1).Vorname.set("bleibt");
         }},
        {"ReplaceAll",
         [](StudentDatabase& d) {
             // Replaces every record, including the usable count.
             d.replaceAll({student("Q"), student("R", kDeleted)});
         }},
    };
}

class StudentDatabaseChangesTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(StudentDatabaseChangesTest, RevertAndReapplyGiveTheExactBytes)
{
    StudentDatabase database;
    fillInOrder(database);
    const State before = stateOf(database);
    database.beginChanges();
    GetParam().change(database);
    const State after = stateOf(database);
    const std::optional<ChangeSet> changes = database.takeChanges();
    ASSERT_TRUE(changes);
    // Each case must really change the state, or the revert checks below would pass trivially.
    ASSERT_NE(after, before);

    ASSERT_TRUE(database.revert(*changes));
    EXPECT_EQ(stateOf(database), before);
    ASSERT_TRUE(database.reapply(*changes));
    EXPECT_EQ(stateOf(database), after);
    // Reverting a second time after a reapply shows a change set can be used repeatedly in both
    // directions.
    ASSERT_TRUE(database.revert(*changes));
    EXPECT_EQ(stateOf(database), before);

    // Changed by something that recorded no step: refused, nothing touched.
    ASSERT_TRUE(database.reapply(*changes));
    // These edits come after takeChanges, so nothing records them. revert must then see that the
    // records no longer match and refuse.
    for (std::size_t i = 0; i < database.recordCount(); ++i)
        database.edit(i).Vorname.set("fremd");
    const State foreign = stateOf(database);
    EXPECT_FALSE(database.revert(*changes));
    EXPECT_EQ(stateOf(database), foreign);
}

INSTANTIATE_TEST_SUITE_P(Operations, StudentDatabaseChangesTest, ::testing::ValuesIn(changeCases()),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST(StudentDatabaseTest, NestedRecordingBelongsToTheOutermost)
{
    StudentDatabase database;
    fill(database);
    database.beginChanges();
    database.beginChanges();
    database.edit(0).Vorname.set("innen");
    // The inner takeChanges returns nothing and recording goes on, so the later edit joins the
    // same set.
    EXPECT_FALSE(database.takeChanges());
    database.edit(1).Vorname.set("außen");
    const std::optional<ChangeSet> changes = database.takeChanges();
    ASSERT_TRUE(changes);
    // Both records edited, one before and one after the inner take, belong to the outermost set.
    EXPECT_EQ(changes->records.size(), 2u);
    EXPECT_FALSE(database.recordingChanges());
}

#ifdef VELMORA_CHECK_INVARIANTS
// Debug and sanitizer builds stop at the first change after a caller broke a rule; undoing the
// database cleanup, which brings back a file's unmended order, is no breach.
TEST(StudentDatabaseTest, ABrokenRuleStopsTheProgramAtTheNextChange)
{
    StudentRecord usable{};
    usable.aktiv = kActive;
    StudentRecord deleted{};
    deleted.aktiv = kDeleted;
    StudentDatabase database;
    database.replaceAll({deleted, usable});
    database.beginChanges();
    // Moves the deleted record behind the usable one. This step is recorded, so it can be
    // reverted.
    database.partitionUsableFirst();
    const std::optional<ChangeSet> cleanup = database.takeChanges();
    ASSERT_TRUE(cleanup.has_value());
    // Reverting brings back the deleted-first order without tripping the invariant check.
    EXPECT_TRUE(database.revert(*cleanup));
    EXPECT_TRUE(database.reapply(*cleanup));

    // Marks record 0 deleted straight through edit, bypassing the count and order upkeep. The next
    // operation that changes the database must stop with the invariant message.
    database.edit(0).aktiv = kDeleted;
    EXPECT_DEATH(database.insert(0, usable), "activeCount counts the usable records");
}
#endif

}  // namespace
}  // namespace velmora::testing
