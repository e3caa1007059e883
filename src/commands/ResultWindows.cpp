/*
 * Builds the content of the test-result and Abitur-result windows from the session's results and
 * texts and hands it to the Ui. The title of the test window comes from the result texts' titel.
 */
#include "commands/ResultWindows.h"

namespace velmora {

void ShowTestResultWindow(const Session& session, Ui& ui)
{
    ui.showTestResults(MakeTestResultContent(session.testResults, session.testCatalogue,
                                             session.programSettings, session.resultTexts.titel));
}

void ShowAbiturResultWindow(const Session& session, Ui& ui)
{
    ui.showAbiturResult(MakeAbiturResultContent(session.resultTexts));
}

}  // namespace velmora
