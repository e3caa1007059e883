/*
 * Runs the oral-exam what-if command. It runs preliminary tests on the current record, then either
 * asks for the test result window or builds a WhatIfModel for the dialog. It copies the model's
 * computed texts and results back into the session.
 */
#include "commands/WhatIfCommands.h"

#include "commands/CommandScope.h"
#include "data/Cp1252.h"
#include "evaluation/WhatIfTexts.h"

namespace velmora {

WhatIfCommandOutcome OralExamRecommendations(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    WhatIfCommandOutcome outcome;
    // Without a current record the outcome keeps its defaults, and the session's results and texts
    // are left as they were.
    if (!session.database.hasCurrent())
        return outcome;
    ResetTestResults(session.testResults);
    const StudentRecord& stored = session.database.current();
    ResultTexts& texts = session.resultTexts;
    texts.titel = WhatIfTitle(stored);
    texts.bedingungen = cp1252::fromUtf8(kWhatIfConditions);
    texts.testergebnis.clear();
    texts.ergebnisLabel.clear();

    const TestContext context = session.testContext();
    session.alarmCount = RunWhatIfPreliminaryTests(stored, context, session.testResults);
    outcome.printRecord = stored;
    // Any alarm stops before a model is built, and the caller shows the test results instead of
    // the dialog.
    if (session.alarmCount != 0) {
        outcome.followUp = WhatIfFollowUp::TestResultWindow;
        return outcome;
    }

    outcome.model.emplace(stored, context, session.testResults);
    KeepWhatIfResults(session, *outcome.model);
    outcome.followUp = WhatIfFollowUp::WhatIfDialog;
    return outcome;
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
    // Both the number text and the possible-number text of each index from 1 to
    // kPossibleNumberTexts inclusive are copied.
    for (int k = 1; k <= kPossibleNumberTexts; ++k) {
        texts.number(k) = computed.number(k);
        texts.possibleNumber(k) = computed.possibleNumber(k);
    }
    session.testResults = model.testResults();
    session.alarmCount = model.alarmCount();
}

}  // namespace velmora
