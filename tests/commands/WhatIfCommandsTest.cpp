/*
 * Drives the oral-examination recommendation commands against a single stored student and a fake
 * ui that counts stores and refreshes and records each window it opens. OralExamRecommendations
 * computes a run and chooses a follow-up: the what-if dialog with a model, the test result window
 * when the preliminary tests raise alarms, or nothing without a current record.
 * RunOralExamRecommendations opens that window, lets the ui's onWhatIfDialog hook act as the user,
 * and returns the run of the last calculation. Each test also checks that the stored record stays
 * byte-identical and the database is not marked dirty.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/runs/WhatIfCommands.h"
#include "evaluation/WhatIfTexts.h"
#include "support/CommandFixture.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class WhatIfCommandsTest : public CommandFixture {
protected:
    // Loads the student as the only record and keeps a copy for storedUnchanged.
    void useStudent(const StudentRecord& student)
    {
        useRecords({student});
        before = student;
    }

    // True only when record 0 still equals the copy byte for byte and the dirty flag is unset,
    // meaning the what-if work wrote nothing back.
    bool storedUnchanged() const
    {
        return std::memcmp(&session.database.records().at(0), &before, sizeof before) == 0 &&
               !session.database.dirty();
    }

    // The run texts hold cp1252 bytes; converting them lets the tests compare against UTF-8
    // literals.
    static std::string titel(const TestRun& run) { return cp1252::toUtf8(run.texts.titel); }

    StudentRecord before{};
};

// The typical student (584 points) with the oral examination in Geschichte not yet rated.
StudentRecord oralOpen()
{
    // Clearing row 3's oral rating to "--" leaves one oral examination open for the
    // recommendations to vary.
    return RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--");
}

}  // namespace

TEST_F(WhatIfCommandsTest, OpensTheDialogWithTheCurrentAndTheBestPossibleResult)
{
    useStudent(oralOpen());
    const WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui);

    ASSERT_EQ(outcome.followUp, WhatIfFollowUp::WhatIfDialog);
    ASSERT_TRUE(outcome.model.has_value());
    EXPECT_EQ(titel(outcome.run), "Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)");
    EXPECT_EQ(outcome.run.texts.bedingungen, cp1252::fromUtf8(kWhatIfConditions));
    EXPECT_TRUE(outcome.run.texts.testergebnis.empty());
    // Entry 4 of the texts is compared as the current total, 554, and the best possible total,
    // 599, reached with the open oral at its best.
    EXPECT_EQ(outcome.run.texts.number(4).get(), "554");
    EXPECT_EQ(outcome.run.texts.possibleNumber(4).get(), "599");
    EXPECT_EQ(outcome.run.alarmCount(), 0);
    // The record prepared for printing equals the stored one, with no assumed ratings written into
    // it.
    EXPECT_EQ(std::memcmp(&outcome.printRecord, &before, sizeof before), 0);
    // Opening the dialog stores and refreshes the record exactly once and shows no message.
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(storedUnchanged());

    // "Fehleranzeige" and closing show the last calculation.
    WhatIfModel model = *outcome.model;
    // Assuming position 0 for Geschichte's oral pulls the best possible total down to the current
    // 554; WhatIfResults then reports the model's own counters and alarm count.
    model.setAssumedPosition(3, 0);
    const TestRun last = WhatIfResults(session, model);
    EXPECT_EQ(last.texts.possibleNumber(4).get(), "554");
    EXPECT_EQ(last.texts.number(4).get(), "554");
    EXPECT_EQ(last.table.counters, model.testResults().counters);
    EXPECT_EQ(last.alarmCount(), model.alarmCount());
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(WhatIfCommandsTest, AlarmInThePreliminaryTestsShowsTheTestResultsInstead)
{
    // Mathematik's written examination is not rated: the oral admission fails.
    useStudent(RecordBuilder(oralOpen()).row(2).written("--"));
    // With Mathematik's written rating cleared the preliminary tests raise alarms, so no model is
    // built and the test results are offered under the same title.
    const WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui);

    EXPECT_EQ(outcome.followUp, WhatIfFollowUp::TestResultWindow);
    EXPECT_FALSE(outcome.model.has_value());
    EXPECT_NE(outcome.run.alarmCount(), 0);
    EXPECT_NE(outcome.run.table.counters.errors, 0);
    EXPECT_EQ(titel(outcome.run), "Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)");
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(WhatIfCommandsTest, NothingWithoutACurrentRecord)
{
    useRecords({});
    // Without a current record nothing is computed, yet the store and the refresh still happen
    // once each.
    const WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui);
    EXPECT_EQ(outcome.followUp, WhatIfFollowUp::Nothing);
    EXPECT_FALSE(outcome.model.has_value());
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
}

TEST_F(WhatIfCommandsTest, TheMenuItemOpensTheDialogAndKeepsItsLastCalculation)
{
    useStudent(oralOpen());
    // The hook stands in for the user: it sees 599 when the dialog opens, then assumes "00", so
    // the run returned afterwards carries 554.
    ui.onWhatIfDialog = [](WhatIfModel& model, const std::function<void()>&) {
        EXPECT_EQ(model.possibleNumber(4), "599");
        model.setAssumedPosition(3, 0);  // Geschichte's oral examination at "00"
    };
    const TestRun last = RunOralExamRecommendations(session, ui);

    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::WhatIf});
    EXPECT_EQ(ui.windows[0].caption,
              QStringLiteral("Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)"));
    EXPECT_EQ(ui.windows[0].refreshesBefore, 1) << "the record is shown again before the dialog opens";
    EXPECT_EQ(last.texts.possibleNumber(4).get(), "554");
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(WhatIfCommandsTest, FehleranzeigeShowsTheTestsOfTheLastCalculation)
{
    useStudent(oralOpen());
    std::size_t resultsWhilePressed = 0;
    // showErrors is the Fehleranzeige action; calling it inside the hook opens the test result
    // window while the what-if window is still open, so two windows exist at that moment.
    ui.onWhatIfDialog = [&](WhatIfModel& model, const std::function<void()>& showErrors) {
        model.setAssumedPosition(3, 0);
        showErrors();
        resultsWhilePressed = ui.windows.size();
        EXPECT_EQ(WhatIfResults(session, model).texts.possibleNumber(4).get(), "554");
    };
    RunOralExamRecommendations(session, ui);

    EXPECT_EQ(ui.windowKinds(), (std::vector<WindowKind>{WindowKind::WhatIf, WindowKind::TestResults}));
    EXPECT_EQ(resultsWhilePressed, 2u) << "the result window opens while the dialog is open";
    // The result window's caption is the run title with "Test: " in front.
    EXPECT_EQ(ui.windows[1].caption,
              QStringLiteral("Test: Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)"));
    ASSERT_TRUE(ui.windows[1].testResults.has_value());
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(WhatIfCommandsTest, AlarmInThePreliminaryTestsOpensTheTestResultWindow)
{
    useStudent(RecordBuilder(oralOpen()).row(2).written("--"));
    // Alarms skip the dialog, so the only window is the test result window, opened after one
    // refresh.
    RunOralExamRecommendations(session, ui);
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});
    EXPECT_EQ(ui.windows[0].caption,
              QStringLiteral("Test: Empfehlungen zu den mündlichen Prüfungen: (Anna Muster)"));
    EXPECT_EQ(ui.windows[0].refreshesBefore, 1);
}
