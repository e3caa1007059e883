#include "commands/ResultWindows.h"

namespace velmora {

void ShowTestResultWindow(const Session& session, Ui& ui)
{
    ui.showTestResults(MakeTestResultView(session.testResults, session.testCatalogue, session.programSettings,
                                          session.resultTexts.titel));
}

void ShowAbiturResultWindow(const Session& session, Ui& ui)
{
    ui.showAbiturResult(MakeAbiturResultView(session.resultTexts));
}

}  // namespace velmora
