/*
 * Checks the default button of confirmation questions: each command in the list of destructive
 * commands asks one question with "Nein" as its default, while the question of the
 * BestMainSubjectsForBlockII credit command keeps "Ja". Each command runs on freshly loaded
 * records and gets the answer "Nein".
 */
#include <gtest/gtest.h>

#include <functional>

#include "commands/database/GroupOperations.h"
#include "commands/database/RecordOperations.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/runs/CreditCommands.h"
#include "support/CommandFixture.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class UiTest : public CommandFixture {};

struct DestructiveCommand {
    const char* name;
    // Plain command functions and lambdas both convert to this std::function.
    std::function<void(Session&, Ui&)> run;
};

// Every question that precedes taking data away has "Nein" as its default button.
TEST_F(UiTest, NoIsTheDefaultAnswer)
{
    const DestructiveCommand commands[] = {
        {"delete", DeleteWithQuestion},
        {"clean-up", CleanUpDatabase},
        {"withdraw credits",
         [](Session& s, Ui& u) { RunCreditCommand(s, u, CreditCommand::WithdrawCredits); }},
        {"withdraw credits of the group",
         [](Session& s, Ui& u) { RunGroupCreditCommand(s, u, CreditCommand::WithdrawCredits); }},
        {"clear grades", ClearSemesterGrades},
        {"clear grades of the group", GroupClearSemesterGrades},
        {"clear demoted grades", ClearDemotedGrades},
        {"demote", [](Session& s, Ui& u) { DemoteTwoSemesters(s, u, 2); }},
    };
    for (const DestructiveCommand& command : commands) {
        SCOPED_TRACE(command.name);
        // Fresh records and a fresh ui per command, so that one command's question or refusal
        // cannot affect the next.
        useRecords({student("Adler", "Anna"), student("Berg", "Bernd")});
        ui = ScriptedUi();
        // Declining keeps each command from carrying out its change; only the question itself is
        // checked.
        ui.answerNext(false);
        command.run(session, ui);
        // The one message shown must be the question.
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_TRUE(ui.shown[0].question);
        EXPECT_TRUE(ui.shown[0].noIsDefault);
    }
}

TEST_F(UiTest, OtherQuestionsKeepYesAsDefault)
{
    useRecords({student("Adler", "Anna")});
    // With this definition at 2 the credit command asks exactly one question, whose default is
    // checked here.
    session.definitions.SchriftlichePruefungenDoppelfach = 2;
    ui.answerNext(false);
    RunCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_FALSE(ui.shown[0].noIsDefault);
}

}  // namespace
