#include "commands/session/ResultWindows.h"

#include "commands/port/WindowContent.h"

namespace velmora {

void ShowTestResultWindow(const Session& session, Ui& ui)
{
    ui.show(MakeTestResultContent(session.testResults, session.testCatalogue, session.programSettings,
                                  session.resultTexts.titel));
}

void ShowAbiturResultWindow(const Session& session, Ui& ui)
{
    ui.show(MakeAbiturResultContent(session.resultTexts));
}

}  // namespace velmora
