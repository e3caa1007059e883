/*
 * Builds the oral-examination what-if model for one student and then opens either the test result
 * window or the dialog. recommendationsFor runs the preliminary tests into a fresh run and builds
 * the model only when they find nothing; the model's first calculation then replaces the run.
 * showOutcome opens the window the outcome names. The Ui scope ends when OralExamRecommendations
 * returns, so the views are refreshed before any window opens.
 */
#include "commands/runs/WhatIfCommands.h"

#include "commands/port/WindowContent.h"
#include "commands/session/CommandScope.h"
#include "commands/session/ResultWindows.h"
#include "data/Cp1252.h"
#include "evaluation/WhatIfTexts.h"

namespace velmora {

namespace {

// The command's steps on `stored`, inside the caller's scope.
WhatIfCommandOutcome recommendationsFor(Session& session, const StudentRecord& stored)
{
    WhatIfCommandOutcome outcome;
    outcome.run = session.newTestRun();
    outcome.run.texts.titel = WhatIfTitle(stored);
    outcome.run.texts.bedingungen = cp1252::fromUtf8(kWhatIfConditions);

    const TestContext context = session.testContext();
    outcome.printRecord = stored;
    // A non-zero result leaves the model empty. printRecord is already set, so the outcome still
    // carries the record for printing.
    if (RunWhatIfPreliminaryTests(stored, context, outcome.run.table) != 0) {
        outcome.followUp = WhatIfFollowUp::TestResultWindow;
        return outcome;
    }

    // The model is built from the preliminary tests' table before the next line replaces the run
    // with the model's own results.
    outcome.model.emplace(stored, context, outcome.run.table);
    outcome.run = WhatIfResults(session, *outcome.model);
    outcome.followUp = WhatIfFollowUp::WhatIfDialog;
    return outcome;
}

TestRun showOutcome(Session& session, Ui& ui, WhatIfCommandOutcome& outcome,
                    const std::function<void(WhatIfModel&)>& preset)
{
    switch (outcome.followUp) {
    case WhatIfFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui, outcome.run);
        break;
    case WhatIfFollowUp::WhatIfDialog: {
        WhatIfModel& model = *outcome.model;
        if (preset)
            preset(model);
        // The "Fehleranzeige" callback recomputes the run from the model's current state each time
        // it is used.
        ui.show(WhatIfWindow{model, [&session, &ui, &model] {
                                 ShowTestResultWindow(session, ui, WhatIfResults(session, model));
                             }});
        // This is read after show returns, so it reflects the model as the dialog left it.
        return WhatIfResults(session, model);
    }
    case WhatIfFollowUp::Nothing:
        break;
    }
    // When there is no current record, this is the default run of the empty outcome.
    return std::move(outcome.run);
}

}  // namespace

WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return {};
    const StudentRecord stored = session.database.current();
    return recommendationsFor(session, stored);
}

WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored)
{
    CommandScope scope(ui);
    return recommendationsFor(session, stored);
}

TestRun WhatIfResults(const SessionSettings& settings, const WhatIfModel& model)
{
    TestRun run = settings.newTestRun();
    const ResultTexts& computed = model.resultTexts();
    run.texts.titel = computed.titel;
    run.texts.bedingungen = computed.bedingungen;
    run.texts.testergebnis = computed.testergebnis;
    run.texts.ergebnisLabel = computed.ergebnisLabel;
    for (int k = 1; k <= kPossibleNumberTexts; ++k) {
        run.texts.number(k) = computed.number(k);
        run.texts.possibleNumber(k) = computed.possibleNumber(k);
    }
    run.table = model.testResults();
    return run;
}

TestRun RunOralExamRecommendations(Session& session, Ui& ui)
{
    WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui);
    return showOutcome(session, ui, outcome, {});
}

TestRun RunOralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored,
                                   const std::function<void(WhatIfModel&)>& preset)
{
    WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui, stored);
    return showOutcome(session, ui, outcome, preset);
}

}  // namespace velmora
