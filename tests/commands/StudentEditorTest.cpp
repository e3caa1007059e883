/*
 * Drives the student editor against a session holding one blank and one filled record, and checks
 * how the editor's field buffer moves into and out of the database. The fixture loads the built-in
 * defaults, fills the database and then calls load, so the fields start out as the first record.
 * Each test edits fields() directly and then calls selectRecord, store, undoEdits, pageChanged,
 * acceptEdits or strikeRemarks. It then compares the stored record, the reloaded fields and the
 * database's dirty flag.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/editor/StudentEditor.h"
#include "support/EditorRecords.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class StudentEditorTest : public ::testing::Test {
protected:
    StudentEditorTest()
    {
        session.catalogue = defaults.catalogue;
        session.definitions = defaults.definitions;
        session.programSettings = defaults.settings;
        session.database.replaceAll({BlankTestRecord(defaults, 1), RichTestRecord(defaults, 2)});
        // load must come after replaceAll, since it fills the fields from the current record, here
        // record 0.
        editor.load();
    }

    BuiltInDefaults defaults;
    Session session;
    StudentEditor editor{session};
    ScriptedUi ui;
};

TEST_F(StudentEditorTest, SelectingStoresTheEditsAndLoadsTheOtherRecord)
{
    editor.fields().name = QStringLiteral("Neumann");
    // Selecting first stores the pending name edit into record 0, then loads record 1 into the
    // fields.
    const StoreResult result = editor.selectRecord(ui, 1);
    EXPECT_TRUE(result.nameChanged);
    EXPECT_EQ(session.database.records()[0].Name.get(), "Neumann");
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(editor.fields().name, QStringLiteral("Müller-Lüdenscheidt"));
    EXPECT_TRUE(session.database.dirty());

    // Beyond the visible lines nothing moves.
    editor.selectRecord(ui, 5);
    EXPECT_EQ(session.database.currentIndex(), 1);
}

TEST_F(StudentEditorTest, UndoBringsBackTheLoadedRecordAndKeepsDirty)
{
    const StudentRecord before = session.database.records()[0];
    editor.fields().geburtsort = QStringLiteral("Wismar");
    editor.store(ui);
    ASSERT_TRUE(session.database.dirty());
    editor.undoEdits();
    // Compares the whole record byte for byte, so undo must restore every field, not just the
    // edited place of birth.
    EXPECT_EQ(std::memcmp(&session.database.records()[0], &before, sizeof before), 0);
    EXPECT_EQ(editor.fields().geburtsort, QString());
    // Undo brings the record back, yet the database stays dirty from the earlier store.
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(StudentEditorTest, PageChangeReloadsOnlyChangedData)
{
    editor.fields().subjects[0].pruefungSchr = true;
    EXPECT_FALSE(editor.fields().subjects[0].showSchr);
    // pageChanged reports true when stored data changed, and the reload recomputes derived flags
    // such as showSchr from the stored subject data.
    EXPECT_TRUE(editor.pageChanged(ui));
    EXPECT_TRUE(editor.fields().subjects[0].showSchr);

    session.database.setDirty(false);
    editor.fields().eigeneKennung = editor.fields().eigeneKennung;
    // Assigning the same value with the dirty flag cleared changes nothing, so no reload is
    // reported.
    EXPECT_FALSE(editor.pageChanged(ui));
}

TEST_F(StudentEditorTest, AcceptingShowsTheStoredValues)
{
    editor.fields().subjects[2].bewertung[0] = QStringLiteral("123");
    editor.acceptEdits(ui);
    // The fields show the value as it was stored, so "123" comes back as "12".
    EXPECT_EQ(editor.fields().subjects[2].bewertung[0], QStringLiteral("12"));
}

TEST_F(StudentEditorTest, StrikingTheRemarks)
{
    editor.selectRecord(ui, 1);
    session.database.setDirty(false);
    editor.fields().name = QStringLiteral("Neu");
    editor.strikeRemarks(ui);
    const StudentRecord& record = session.database.records()[1];
    EXPECT_STREQ(record.Bemerkungen, "   - - -");
    // Checks a byte far into the remarks buffer as well, not only the start of the string.
    EXPECT_EQ(record.Bemerkungen[900], 0);
    // Striking also stores the pending name edit into the selected record.
    EXPECT_EQ(record.Name.get(), "Neu");
    EXPECT_EQ(editor.fields().bemerkungen, QStringLiteral("   - - -"));
    // Three spaces plus "- - -" give a length of 8.
    EXPECT_EQ(editor.fields().remarkLength, 8);
    EXPECT_TRUE(session.database.dirty());
}

}  // namespace
