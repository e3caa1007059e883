/*
 * Turns a test run into window content for the Ui: the findings with the test catalogue and
 * settings, or the Abitur texts.
 */
#include "commands/session/ResultWindows.h"

#include "commands/port/WindowContent.h"

namespace velmora {

void ShowTestResultWindow(const Session& session, Ui& ui, const TestRun& run)
{
    ui.show(
        MakeTestResultContent(run.table, session.testCatalogue, session.programSettings, run.texts.titel));
}

void ShowAbiturResultWindow(Ui& ui, const TestRun& run)
{
    ui.show(MakeAbiturResultContent(run.texts));
}

}  // namespace velmora
