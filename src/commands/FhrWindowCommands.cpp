/*
 * Runs the FHR commands and opens the window each outcome names. Every Run function passes its
 * command's outcome to ShowFhrFollowUp, which shows the test results, the FHR result built from
 * the session's result texts, or nothing.
 */
#include "commands/FhrWindowCommands.h"

#include "commands/FhrResultContent.h"
#include "commands/ResultWindows.h"

namespace velmora {

void ShowFhrFollowUp(Session& session, Ui& ui, const FhrCommandOutcome& outcome)
{
    switch (outcome.followUp) {
    case FhrFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui);
        break;
    case FhrFollowUp::FHRWindow:
        ui.showFhrResult(FhrResultContentOf(session.resultTexts));
        break;
    // Other follow-ups, the error-sheet ones among them, open no window here.
    default:
        break;
    }
}

void RunFHRTest(Session& session, Ui& ui, int n)
{
    ShowFhrFollowUp(session, ui, FHRtesten(session, ui, n));
}

void RunFHRProjection(Session& session, Ui& ui)
{
    ShowFhrFollowUp(session, ui, FHRProjectionCommand(session, ui));
}

void RunFHRFixedPair(Session& session, Ui& ui, int n)
{
    ShowFhrFollowUp(session, ui, FHRFixedPairCommand(session, ui, n, kFHRShowWindow));
}

void RunFHRBestPair(Session& session, Ui& ui)
{
    ShowFhrFollowUp(session, ui, FHRBestPairCommand(session, ui, kFHRShowWindow));
}

}  // namespace velmora
