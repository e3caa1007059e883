#include <gtest/gtest.h>

#include "commands/ClosingCommands.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm \"Velmora\" jetzt beenden?");
const QString kEndSaveQuestion =
    QStringLiteral("Die Daten wurden geändert!\r\rSollen die Änderungen gespeichert werden?");

// File commands that record their calls; saving succeeds unless `writable` is false.
class ClosingCommandsTest : public ::testing::Test {
protected:
    ClosingCommandsTest()
    {
        session.database.replaceAll({StudentRecord{}});
        session.database.fileName = QStringLiteral("Jahrgang.ORK");
        steps.saveDatabase = [this](Session& s, Ui&) {
            calls.push_back("save");
            if (writable)
                s.database.setDirty(false);
            return writable;
        };
        steps.saveDatabaseAs = [this](Session& s, Ui& u) {
            calls.push_back("saveAs");
            if (!u.chooseFileToSave({}) || !writable)
                return false;
            s.database.setDirty(false);
            return true;
        };
        steps.writeTemplate = [this](Session& s, Ui&) {
            calls.push_back("template");
            s.templateChanged = false;
        };
        steps.writeSafetyCopy = [this](Session&, Ui&) { calls.push_back("safety"); };
    }

    using Calls = std::vector<std::string>;

    Session session;
    ScriptedUi ui;
    ClosingSteps steps;
    Calls calls;
    bool writable = true;
};

TEST_F(ClosingCommandsTest, NoKeepsTheProgramRunningAndChangesNothing)
{
    session.database.setDirty(true);
    session.templateChanged = true;
    ui.answerNext(false);
    EXPECT_FALSE(CloseRequested(session, ui, steps));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui.storeCount, 0);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(ClosingCommandsTest, UnchangedDataEndWithTheSafetyCopyOnly)
{
    ui.answerNext(true);
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, Calls{"safety"});
    EXPECT_EQ(ui.texts(), std::vector<QString>{kEndQuestion});
}

TEST_F(ClosingCommandsTest, ChangedDataAreSavedOnYes)
{
    session.database.setDirty(true);
    session.templateChanged = true;
    ui.answerNext(true);
    ui.answerNext(true);
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, (Calls{"template", "save", "safety"}));
    EXPECT_EQ(ui.texts(), (std::vector<QString>{kEndQuestion, kEndSaveQuestion}));
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Warning);
    EXPECT_FALSE(session.database.dirty());
}

TEST_F(ClosingCommandsTest, DecliningTheSaveStillWritesTheSafetyCopy)
{
    session.database.setDirty(true);
    ui.answerNext(true);
    ui.answerNext(false);
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, Calls{"safety"});
}

// Ending here would leave unnamed data only in the safety copy, which the next end of the
// program overwrites: the program stays open instead.
TEST_F(ClosingCommandsTest, CancellingTheSaveDialogKeepsTheProgramOpen)
{
    session.database.fileName = kUnnamedFileName;
    session.database.setDirty(true);
    ui.answerNext(true);
    ui.answerNext(true);
    ui.chooseNextFileToSave(std::nullopt);
    EXPECT_FALSE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, (Calls{"saveAs"}));
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(ClosingCommandsTest, AFailedSaveOffersAnotherNameBeforeEnding)
{
    session.database.setDirty(true);
    writable = false;
    ui.answerNext(true);  // end?
    ui.answerNext(true);  // save?
    ui.answerNext(true);  // failed: another name?
    ui.chooseNextFileToSave(QStringLiteral("/elsewhere/Jahrgang.ORK"));
    ui.answerNext(false);  // failed again: end without saving
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, (Calls{"save", "saveAs", "safety"}));
    EXPECT_TRUE(ui.allAnswersUsed());
    ASSERT_EQ(ui.shown.size(), 4u);
    EXPECT_EQ(ui.shown[2].text, ui.shown[3].text);
    EXPECT_TRUE(ui.shown[2].text.startsWith(QStringLiteral("Die Daten konnten NICHT gespeichert werden!")));

    // The second attempt succeeds: no further question.
    calls.clear();
    ui = ScriptedUi();
    session.database.setDirty(true);
    int attempts = 0;
    steps.saveDatabaseAs = [&](Session& s, Ui& u) {
        calls.push_back("saveAs");
        if (!u.chooseFileToSave({}) || ++attempts == 0)
            return false;
        s.database.setDirty(false);
        return true;
    };
    ui.answerNext(true);
    ui.answerNext(true);
    ui.answerNext(true);
    ui.chooseNextFileToSave(QStringLiteral("/elsewhere/Jahrgang.ORK"));
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, (Calls{"save", "saveAs", "safety"}));
    EXPECT_FALSE(session.database.dirty());
}

// The database file was written, only its XML copy failed (and was reported by the save):
// nothing to ask any more, the data are in the file.
TEST_F(ClosingCommandsTest, AFailedXmlCopyAfterTheSaveEndsTheProgram)
{
    session.database.setDirty(true);
    steps.saveDatabase = [this](Session&, Ui&) {
        calls.push_back("save");
        return true;  // dirty stays set for the next save to write the copy
    };
    ui.answerNext(true);
    ui.answerNext(true);
    EXPECT_TRUE(CloseRequested(session, ui, steps));
    EXPECT_EQ(calls, (Calls{"save", "safety"}));
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_EQ(ui.shown.size(), 2u);
}

// Edits still in the editor reach the record before the save question.
TEST_F(ClosingCommandsTest, TheEditorIsStoredBeforeTheSaveQuestion)
{
    class EditingUi : public ScriptedUi {
    public:
        explicit EditingUi(Session& s) : session_(s) {}
        void storeEditor() override
        {
            ScriptedUi::storeEditor();
            session_.database.setDirty(true);
        }

    private:
        Session& session_;
    } editing(session);
    editing.answerNext(true);
    editing.answerNext(true);
    EXPECT_TRUE(CloseRequested(session, editing, steps));
    EXPECT_EQ(editing.storeCount, 1);
    EXPECT_EQ(calls, (Calls{"save", "safety"}));
}

}  // namespace
