/*
 * Tests CloseRequested, which asks the questions on the way out of the program and returns whether
 * it may close. The steps it may call arrive as ClosingSteps: save, save under a new name, store
 * the template and write the safety copy. The parameterised test runs every path of answers
 * through lambdas that log their calls and return scripted save outcomes, then checks the log, the
 * dirty flag and every message shown. Two further tests check that the editor and a changed
 * template are stored before the save question. They also check that, with the real SaveDatabase,
 * cancelling the question about a file changed on disk keeps the program open, leaves the other
 * program's file alone and writes no safety copy.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>

#include "commands/session/ClosingCommands.h"
#include "storage/DatabaseFile.h"
#include "support/DatabaseImages.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Exact texts and button captions; apart from the end question, only the two save questions may
// appear.
const QString kEndQuestion = QStringLiteral("Wollen Sie das Programm \"Velmora\" jetzt beenden?");
const QString kEndSaveQuestion =
    QStringLiteral("Die Daten wurden geändert!\r\rSollen die Änderungen gespeichert werden?");
const QString kClosingSaveFailedQuestion =
    QStringLiteral("Die Daten konnten NICHT gespeichert werden!\r\r"
                   "Sollen die Daten unter einem anderen Namen gespeichert werden?\r"
                   "(Bei \"Nein\" wird das Programm ohne Speichern beendet.)");
const QString kAnswerYes = QStringLiteral("Ja");
const QString kAnswerNo = QStringLiteral("Nein");
const QString kAnswerCancel = QStringLiteral("Abbrechen");

using Calls = std::vector<std::string>;

// One way out: the state before, every answer given in order, what the saves report, and what
// must have happened.
struct ClosingCase {
    const char* name;
    bool dirty;
    // Gives the file kUnnamedFileName, so the save goes through saveAs instead of save.
    bool unnamed;
    bool endAnswer;                    // "jetzt beenden?"
    std::vector<QString> pressed;      // the save question, then each failed-save question
    std::deque<SaveOutcome> outcomes;  // of the saves, in order
    bool closes;
    // Names of the steps, in the order they ran.
    Calls calls;
};

const SaveOutcome kSavedOutcome = SaveOutcome::Saved;
const SaveOutcome kCancelledOutcome = SaveOutcome::Cancelled;
const SaveOutcome kFailedOutcome = SaveOutcome::Failed;

// For example, in FailedTwiceThenNo the save fails and "Ja" at the failed-save question leads to
// saveAs, which fails too. "Nein" at the second asking then ends the program after the safety
// copy. In Unchanged nothing is asked after the end question, and only the safety copy runs.
const ClosingCase kClosingCases[] = {
    {"EndNo", true, false, false, {}, {}, false, {}},
    {"Unchanged", false, false, true, {}, {}, true, {"safety"}},
    {"SaveYes", true, false, true, {kAnswerYes}, {kSavedOutcome}, true, {"save", "safety"}},
    {"SaveNo", true, false, true, {kAnswerNo}, {}, true, {"safety"}},
    {"SaveCancel", true, false, true, {kAnswerCancel}, {}, false, {}},
    // "Abbrechen" inside the save (the changed-on-disk or lock question, a dialog).
    {"CancelledInTheSave", true, false, true, {kAnswerYes}, {kCancelledOutcome}, false, {"save"}},
    {"UnnamedDialogCancelled", true, true, true, {kAnswerYes}, {kCancelledOutcome}, false, {"saveAs"}},
    {"UnnamedSaved", true, true, true, {kAnswerYes}, {kSavedOutcome}, true, {"saveAs", "safety"}},
    {"FailedThenNewName",
     true,
     false,
     true,
     {kAnswerYes, kAnswerYes},
     {kFailedOutcome, kSavedOutcome},
     true,
     {"save", "saveAs", "safety"}},
    {"FailedThenNewNameCancelled",
     true,
     false,
     true,
     {kAnswerYes, kAnswerYes},
     {kFailedOutcome, kCancelledOutcome},
     false,
     {"save", "saveAs"}},
    {"FailedTwiceThenNo",
     true,
     false,
     true,
     {kAnswerYes, kAnswerYes, kAnswerNo},
     {kFailedOutcome, kFailedOutcome},
     true,
     {"save", "saveAs", "safety"}},
    {"FailedTwiceThenCancel",
     true,
     false,
     true,
     {kAnswerYes, kAnswerYes, kAnswerCancel},
     {kFailedOutcome, kFailedOutcome},
     false,
     {"save", "saveAs"}},
    {"FailedThenNo", true, false, true, {kAnswerYes, kAnswerNo}, {kFailedOutcome}, true, {"save", "safety"}},
    {"FailedThenCancel", true, false, true, {kAnswerYes, kAnswerCancel}, {kFailedOutcome}, false, {"save"}},
};

class ClosingSequenceTest : public ::testing::TestWithParam<ClosingCase> {};

// Every answer of every question on the way out: the program ends only after a save or a "Nein",
// and whenever it stays open the data are still in memory and marked changed.
TEST_P(ClosingSequenceTest, EveryAnswerOfEveryQuestion)
{
    const ClosingCase& c = GetParam();
    Session session;
    session.database.replaceAll({StudentRecord{}});
    session.database.fileName = c.unnamed ? kUnnamedFileName : QStringLiteral("Jahrgang.ORK");
    session.database.setDirty(c.dirty);
    std::deque<SaveOutcome> outcomes = c.outcomes;
    Calls calls;
    // Builds a step that logs its name and returns the next scripted outcome; Saved clears the
    // dirty flag as a real save would, and the dirty check below relies on that.
    const auto saving = [&](const char* name) {
        return [&, name](Session& s, Ui&) {
            calls.push_back(name);
            // A save beyond the scripted outcomes fails the test and returns Failed, so
            // CloseRequested keeps going.
            if (outcomes.empty()) {
                ADD_FAILURE() << "unexpected " << name;
                return kFailedOutcome;
            }
            const SaveOutcome outcome = outcomes.front();
            outcomes.pop_front();
            if (outcome == kSavedOutcome)
                s.database.setDirty(false);
            return outcome;
        };
    };
    // In order of construction: save, saveAs, a template step that does nothing here, and the
    // safety copy.
    const ClosingSteps steps{saving("save"), saving("saveAs"), [](Session&, Ui&) {},
                             [&](Session&, Ui&) { calls.push_back("safety"); }};
    ScriptedUi ui;
    // The end question is answered first, then the buttons are pressed in order.
    ui.answerNext(c.endAnswer);
    for (const QString& caption : c.pressed)
        ui.pressNext(caption);

    EXPECT_EQ(CloseRequested(session, ui, steps), c.closes);
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(outcomes.empty());
    const bool saved = std::find(c.outcomes.begin(), c.outcomes.end(), kSavedOutcome) != c.outcomes.end();
    // The data stay marked changed unless some save succeeded, e.g. SaveCancel starts dirty with
    // no Saved outcome, so it is still dirty.
    EXPECT_EQ(session.database.dirty(), c.dirty && !saved);
    for (const ShownMessage& shown : ui.shown) {
        if (shown.text == kEndQuestion)
            continue;
        // Every other message must be one of the two save questions, shown as a warning with Ja,
        // Nein and Abbrechen.
        EXPECT_TRUE(shown.text == kEndSaveQuestion || shown.text == kClosingSaveFailedQuestion)
            << shown.text.toStdString();
        EXPECT_EQ(shown.buttons, (QStringList{kAnswerYes, kAnswerNo, kAnswerCancel}));
        EXPECT_EQ(shown.kind, MessageKind::Warning);
    }
}

// Each instance is named after its case, so a failure names the path of answers.
INSTANTIATE_TEST_SUITE_P(Closing, ClosingSequenceTest, ::testing::ValuesIn(kClosingCases),
                         [](const ::testing::TestParamInfo<ClosingCase>& info) { return info.param.name; });

// The editor's last edits and the changed template reach the data before the save question.
TEST(ClosingCommandsTest, TheEditorAndTheTemplateAreStoredFirst)
{
    // storeEditor marks the data changed, so the save question can only come up if storing happens
    // before it.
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
    };
    Session session;
    session.database.replaceAll({StudentRecord{}});
    session.database.fileName = QStringLiteral("Jahrgang.ORK");
    session.templateChanged = true;
    Calls calls;
    // Order of construction: save succeeds, saveAs is not expected to run, the template step
    // clears templateChanged, and the safety copy logs itself.
    const ClosingSteps steps{[&](Session&, Ui&) {
                                 calls.push_back("save");
                                 return kSavedOutcome;
                             },
                             [&](Session&, Ui&) { return kFailedOutcome; },
                             [&](Session& s, Ui&) {
                                 calls.push_back("template");
                                 s.templateChanged = false;
                             },
                             [&](Session&, Ui&) { calls.push_back("safety"); }};
    EditingUi editing(session);
    editing.answerNext(true);
    editing.pressNext(kAnswerYes);
    EXPECT_TRUE(CloseRequested(session, editing, steps));
    EXPECT_EQ(editing.storeCount, 1);
    // The template is stored before the save, and the safety copy comes last.
    EXPECT_EQ(calls, (Calls{"template", "save", "safety"}));
}

// Through the real save: "Abbrechen" at the question about a file changed on disk keeps the
// program open with the edits, instead of offering to end without saving.
TEST(ClosingCommandsTest, CancellingTheChangedOnDiskQuestionKeepsTheProgramOpen)
{
    QTemporaryDir home;
    QTemporaryDir data;
    Session session = MakeSession(home.path() + QLatin1Char('/'));
    session.database.replaceAll({SampleRecord(session, 1, "Adams", "Anna")});
    session.database.dataFolder = data.path() + QLatin1Char('/');
    session.database.fileName = QStringLiteral("Jahrgang.ORK");
    session.database.xmlCopyName = QStringLiteral("Jahrgang.XML");
    ScriptedUi ui;
    // The first real save records the file's state, so overwriting the file afterwards counts as a
    // change made on disk.
    ASSERT_EQ(SaveDatabase(session, ui), SaveOutcome::Saved);
    const QString file = data.filePath(QStringLiteral("Jahrgang.ORK"));
    const QByteArray theirs = EncodeDatabase({SampleRecord(session, 1, "Bauer", "Ben")}, 1);
    ASSERT_TRUE(WriteBytes(file, theirs));
    session.database.edit(0).Name.set("Cohen");
    session.database.setDirty(true);

    // Yes to ending, "Ja" at the save question, then "Abbrechen" at the changed-on-disk question
    // inside SaveDatabase.
    ui.answerNext(true);
    ui.pressNext(kAnswerYes);
    ui.pressNext(kAnswerCancel);
    const ClosingSteps steps{SaveDatabase, SaveDatabaseAs, [](Session&, Ui&) {},
                             [](Session& s, Ui& u) { WriteSafetyCopy(s, u); }};
    EXPECT_FALSE(CloseRequested(session, ui, steps));
    EXPECT_TRUE(ui.allAnswersUsed());
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(session.database.records()[0].Name.get(), "Cohen");
    // The file still holds the other program's content, and no safety copy was written.
    EXPECT_EQ(ReadBytes(file), theirs);
    EXPECT_FALSE(QFile::exists(session.programFile(kSafetyCopyFile)));
}

}  // namespace
