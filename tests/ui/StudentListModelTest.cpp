/*
 * Checks that a StudentListModel built over a StudentDatabase shows, after follow(), the same
 * lines as ListTexts of that database, and which Qt model signals it sends for each kind of
 * change. The table test runs all its cases one after another on the same database, so each case
 * starts from the state the case before left behind. Spies armed around each change and follow()
 * count resets, inserted and removed rows, and the rows named by dataChanged. The second test
 * checks that editing every record ends in one dataChanged over all rows.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "commands/database/StudentList.h"
#include "support/EditorRecords.h"
#include "support/QtPrinters.h"
#include "ui/StudentListModel.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Zero-initialised record with the given surname, the first name "X" and an active status unless
// another is passed, so rows differ only in name and status.
StudentRecord listedStudent(const char* name, Word status = kActive)
{
    StudentRecord record{};
    SetText(record.Name, name);
    SetText(record.Vorname, "X");
    record.aktiv = status;
    return record;
}

// Reads each row's display text in row order, the form ListTexts gives for the database.
QStringList modelLines(const StudentListModel& model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines << model.index(row).data().toString();
    return lines;
}

// How the model told the view about a change.
struct ListSignals {
    int resets = 0;
    int inserted = 0;
    int removed = 0;
    QList<int> changedRows;
};

struct ListChangeCase {
    const char* what;
    std::function<void(StudentDatabase&)> change;
    ListSignals expected;
};

}  // namespace

// The rows show what the records hold after every kind of change, and a change in place
// repaints the changed rows only, so it costs what it changed.
TEST(StudentListModelTest, RowsFollowEveryKindOfChange)
{
    // Expectations depend on the order: "a name edited" repaints row 1 only because the deleted
    // "Weg" at index 3 is hidden and rows match indices 0 to 2; "two records set" sets 2 before 0
    // yet expects rows 0 and 2 in that order; shown and hidden expect two rows because by then
    // "Weg" and record 0 are both deleted; insert, reorder and assignment expect a reset.
    const std::vector<ListChangeCase> cases = {
        {"a name edited", [](StudentDatabase& db) { SetText(db.edit(1).Name, "Berger"); }, {0, 0, 0, {1}}},
        {"two records set",
         [](StudentDatabase& db) {
             db.setRecord(2, listedStudent("Cramer"));
             db.setRecord(0, listedStudent("Arndt"));
         },
         {0, 0, 0, {0, 2}}},
        {"nothing changed", [](StudentDatabase&) {}, {0, 0, 0, {}}},
        {"a record deleted", [](StudentDatabase& db) { db.markDeleted(0); }, {1, 0, 0, {}}},
        {"deleted records shown", [](StudentDatabase& db) { db.setShowDeleted(true); }, {0, 2, 0, {}}},
        {"deleted records hidden", [](StudentDatabase& db) { db.setShowDeleted(false); }, {0, 0, 2, {}}},
        {"a record inserted", [](StudentDatabase& db) { db.insert(0, listedStudent("Neu")); }, {1, 0, 0, {}}},
        {"records sorted",
         [](StudentDatabase& db) {
             db.reorder(0, {2, 1, 0});
         },
         {1, 0, 0, {}}},
        {"another database moved in",
         [](StudentDatabase& db) {
             StudentDatabase other;
             other.replaceAll({listedStudent("Zeh")});
             db = std::move(other);
         },
         {1, 0, 0, {}}},
    };

    // Three active records and one deleted, which is hidden, so the model starts with three rows.
    StudentDatabase database;
    database.replaceAll({listedStudent("Adler"), listedStudent("Brandt"), listedStudent("Claus"),
                         listedStudent("Weg", kDeleted)});
    StudentListModel model(database);
    for (const ListChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // New spies for each case, so the counts hold only what this case's change and follow()
        // emitted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        c.change(database);
        model.follow();

        EXPECT_EQ(modelLines(model), ListTexts(database));
        ListSignals got;
        got.resets = static_cast<int>(resets.count());
        // Arguments 1 and 2 of rowsInserted are the first and last row.
        if (!inserted.isEmpty())
            got.inserted = inserted.front().at(2).toInt() - inserted.front().at(1).toInt() + 1;
        if (!removed.isEmpty())
            got.removed = removed.front().at(2).toInt() - removed.front().at(1).toInt() + 1;
        // Arguments 0 and 1 are the top-left and bottom-right indexes; every row between them is
        // listed.
        for (const QList<QVariant>& emitted : changed) {
            for (int row = emitted.at(0).toModelIndex().row(); row <= emitted.at(1).toModelIndex().row();
                 ++row)
                got.changedRows << row;
        }
        EXPECT_EQ(got.resets, c.expected.resets);
        EXPECT_EQ(got.inserted, c.expected.inserted);
        EXPECT_EQ(got.removed, c.expected.removed);
        EXPECT_EQ(got.changedRows, c.expected.changedRows);
    }
}

// A command that changes more records than are listed repaints every row once.
TEST(StudentListModelTest, ManyChangesRepaintAllRowsAtOnce)
{
    StudentDatabase database;
    database.replaceAll(std::vector<StudentRecord>(300, listedStudent("Adler")));
    StudentListModel model(database);
    // Every one of the 300 records gets a new first name, so every line changes.
    for (std::size_t i = 0; i < database.recordCount(); ++i)
        SetText(database.edit(i).Vorname, "Y");
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.follow();
    // One signal spanning rows 0 to 299, not one per record.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.front().at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.front().at(1).toModelIndex().row(), 299);
    EXPECT_EQ(model.index(299).data().toString(), QStringLiteral("Adler, Y"));
}
