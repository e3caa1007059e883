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
    ResetTestResults(session.testResults);
    ResultTexts& texts = session.resultTexts;
    texts.titel = WhatIfTitle(stored);
    texts.bedingungen = cp1252::fromUtf8(kWhatIfConditions);
    texts.testergebnis.clear();
    texts.ergebnisLabel.clear();

    const TestContext context = session.testContext();
    session.alarmCount = RunWhatIfPreliminaryTests(stored, context, session.testResults);
    outcome.printRecord = stored;
    if (session.alarmCount != 0) {
        outcome.followUp = WhatIfFollowUp::TestResultWindow;
        return outcome;
    }

    outcome.model.emplace(stored, context, session.testResults);
    KeepWhatIfResults(session, *outcome.model);
    outcome.followUp = WhatIfFollowUp::WhatIfDialog;
    return outcome;
}

void showOutcome(Session& session, Ui& ui, WhatIfCommandOutcome& outcome,
                 const std::function<void(WhatIfModel&)>& preset)
{
    switch (outcome.followUp) {
    case WhatIfFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui);
        return;
    case WhatIfFollowUp::WhatIfDialog: {
        WhatIfModel& model = *outcome.model;
        if (preset)
            preset(model);
        ui.show(WhatIfWindow{model, [&session, &ui, &model] {
                                 KeepWhatIfResults(session, model);
                                 ShowTestResultWindow(session, ui);
                             }});
        KeepWhatIfResults(session, model);
        return;
    }
    case WhatIfFollowUp::Nothing:
        return;
    }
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

void KeepWhatIfResults(Session& session, const WhatIfModel& model)
{
    // Only what the dialog computes; the other number texts keep what earlier commands left.
    const ResultTexts& computed = model.resultTexts();
    ResultTexts& texts = session.resultTexts;
    texts.titel = computed.titel;
    texts.bedingungen = computed.bedingungen;
    texts.testergebnis = computed.testergebnis;
    texts.ergebnisLabel = computed.ergebnisLabel;
    for (int k = 1; k <= kPossibleNumberTexts; ++k) {
        texts.number(k) = computed.number(k);
        texts.possibleNumber(k) = computed.possibleNumber(k);
    }
    session.testResults = model.testResults();
    session.alarmCount = model.alarmCount();
}

void RunOralExamRecommendations(Session& session, Ui& ui)
{
    WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui);
    showOutcome(session, ui, outcome, {});
}

void RunOralExamRecommendations(Session& session, Ui& ui, const StudentRecord& stored,
                                const std::function<void(WhatIfModel&)>& preset)
{
    WhatIfCommandOutcome outcome = OralExamRecommendations(session, ui, stored);
    showOutcome(session, ui, outcome, preset);
}

}  // namespace velmora
