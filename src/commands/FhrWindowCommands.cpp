#include "commands/FhrWindowCommands.h"

#include "commands/FhrResultContent.h"

namespace velmora {

void ShowFhrFollowUp(Session& session, Ui& ui, const FhrCommandOutcome& outcome)
{
    switch (outcome.followUp) {
    case FhrFollowUp::TestResultWindow:
        // TODO test result window
        break;
    case FhrFollowUp::FHRWindow:
        ui.showFhrResult(FhrResultContentOf(session.resultTexts));
        break;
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
