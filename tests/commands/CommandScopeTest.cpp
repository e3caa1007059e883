// Commands on "the current student" when the current index names no record (an index left
// behind by a shrinking database): nothing is touched, nothing crashes, and the views are
// refreshed on the way out.

#include <cstring>
#include <functional>

#include "commands/database/ClipboardCommands.h"
#include "commands/database/GroupOperations.h"
#include "commands/database/RecordOperations.h"
#include "commands/database/TemplateOperations.h"
#include "commands/editor/GradeMaintenance.h"
#include "commands/runs/BllTotalCommand.h"
#include "commands/runs/FhrCommands.h"
#include "commands/runs/ProjectionCommands.h"
#include "commands/runs/WhatIfCommands.h"
#include "commands/session/CommandScope.h"
#include "support/CommandFixture.h"

namespace velmora::testing {
namespace {

// Pairs a case name with a call that runs one command on the fixture's session and UI; the suite's
// name generator below turns the name into the test's name.
struct CommandCase {
    const char* name;
    std::function<void(Session&, Ui&)> run;
};

class CommandScopeNoCurrentRecordTest : public CommandFixture,
                                        public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandScopeNoCurrentRecordTest, WithoutACurrentRecordNothingChanges)
{
    // Two records are loaded, so index 2 on the next line names neither of them.
    useRecords({student("Berg"), student("Adam")}, 0);
    session.database.setCurrentIndex(2);  // behind the last record
    // The copy is compared below with memcmp, record by record, so every byte of every field
    // counts and not only what an equality operator would look at.
    const std::vector<StudentRecord> before = session.database.records();

    GetParam().run(session, ui);

    ASSERT_EQ(session.database.records().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&before[i], &session.database.records()[i], sizeof before[i]), 0);
    EXPECT_FALSE(session.database.dirty());
    // No message may appear: a command without a current record returns quietly instead of
    // warning.
    EXPECT_TRUE(ui.shown.empty());
    // Equal counts mean each store on entry was matched by a refresh on exit, even when the
    // command returns early with nothing to do.
    EXPECT_EQ(ui.storeCount, ui.refreshCount);
}

// One instantiation per command; the last lambda makes CommandCase::name the test's name, so a
// failure names the command.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandScopeNoCurrentRecordTest,
    ::testing::Values(
        CommandCase{"IntroductoryMarks", [](Session& s, Ui& u) { SetIntroductoryMarks(s, u, 1); }},
        CommandCase{"CoursesToOwnClass", [](Session& s, Ui& u) { CoursesToOwnClass(s, u); }},
        CommandCase{"Demotion", [](Session& s, Ui& u) { DemoteTwoSemesters(s, u, 2); }},
        CommandCase{"ClearSemesterGrades", [](Session& s, Ui& u) { ClearSemesterGrades(s, u); }},
        CommandCase{"ClearDemotedGrades", [](Session& s, Ui& u) { ClearDemotedGrades(s, u); }},
        CommandCase{"Delete", [](Session& s, Ui& u) { DeleteWithQuestion(s, u); }},
        CommandCase{"Cut", [](Session& s, Ui& u) { CutRecord(s, u); }},
        CommandCase{"Copy", [](Session& s, Ui& u) { CopyRecord(s, u); }},
        CommandCase{"CopyToTemplate",
                    [](Session& s, Ui& u) { CopyToTemplate(s, u, TemplateField::Klasse, 0); }},
        CommandCase{"PropagateReceiptData",
                    [](Session& s, Ui& u) { PropagateReceiptData(s, u, ReceiptData::Both); }},
        CommandCase{"BllTotal", [](Session& s, Ui& u) { ComputeBLLTotal(s, u); }},
        CommandCase{"Projection",
                    [](Session& s, Ui& u) { ProjectionCommand(s, u, ProjectionKind::Average); }},
        CommandCase{"FhrTest", [](Session& s, Ui& u) { FHRtesten(s, u, 1); }},
        CommandCase{"OralExamRecommendations", [](Session& s, Ui& u) { OralExamRecommendations(s, u); }}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// Checks the scope as a guard: its constructor stores the views once, and its destructor refreshes
// them unless leaveViewsAlone() was called.
TEST(CommandScopeTest, StoresOnEntryAndRefreshesOnEveryExit)
{
    ScriptedUi ui;
    {
        CommandScope scope(ui);
        EXPECT_EQ(ui.storeCount, 1);
        EXPECT_EQ(ui.refreshCount, 0);
    }
    EXPECT_EQ(ui.refreshCount, 1);
    {
        CommandScope scope(ui);
        // Opting out skips only the refresh: the constructor's store still counts, giving 2 stores
        // and 1 refresh in all.
        scope.leaveViewsAlone();
    }
    EXPECT_EQ(ui.storeCount, 2);
    EXPECT_EQ(ui.refreshCount, 1);
}

}  // namespace
}  // namespace velmora::testing
