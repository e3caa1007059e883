/*
 * Turns the outcome of each FHR menu command into the window it asks for. Each Run function calls
 * its command and passes the outcome to ShowFhrFollowUp. ShowFhrFollowUp opens either the test
 * result window or the FHR window, which it builds from the run's texts.
 */
#include "commands/runs/FhrWindowCommands.h"

#include "commands/port/WindowContent.h"
#include "commands/runs/FhrResultContent.h"
#include "commands/session/ResultWindows.h"

namespace velmora {

void ShowFhrFollowUp(Session& session, Ui& ui, const FhrCommandOutcome& outcome)
{
    switch (outcome.followUp) {
    case FhrFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui, outcome.run);
        break;
    case FhrFollowUp::FhrWindow:
        ui.show(FhrResultContentOf(outcome.run.texts));
        break;
    // Every other follow-up value falls through here and opens no window.
    default:
        break;
    }
}

void RunFhrTest(Session& session, Ui& ui, int n)
{
    ShowFhrFollowUp(session, ui, FHRtesten(session, ui, n));
}

void RunFhrProjection(Session& session, Ui& ui)
{
    ShowFhrFollowUp(session, ui, FhrProjectionCommand(session, ui));
}

void RunFhrFixedPair(Session& session, Ui& ui, int n)
{
    // Only the fixed-pair and best-pair commands take kFhrShowWindow as an argument; the test and
    // projection commands take none.
    ShowFhrFollowUp(session, ui, FhrFixedPairCommand(session, ui, n, kFhrShowWindow));
}

void RunFhrBestPair(Session& session, Ui& ui)
{
    ShowFhrFollowUp(session, ui, FhrBestPairCommand(session, ui, kFhrShowWindow));
}

}  // namespace velmora
