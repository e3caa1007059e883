#include "app/tool/SampleCommand.h"

#include "commands/Session.h"
#include "commands/SupportFiles.h"
#include "data/sample/SampleCohort.h"

namespace velmora::tool {

int RunSample(const ToolArgs& args)
{
    if (args.positional.size() != 1)
        return Fail(QStringLiteral("Aufruf: velmora-tool sample AUSGABE.ORK"));
    ConsoleUi ui(false);
    Session session;
    session.programFolder = args.home;
    LoadSupportFiles(session, ui);
    return WriteDatabaseOrReport(args.positional.first(), MakeSampleCohort(session.recordDefaults())) ? 0 : 1;
}

}  // namespace velmora::tool
