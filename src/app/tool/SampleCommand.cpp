#include "app/tool/SampleCommand.h"

#include "commands/Session.h"
#include "data/sample/SampleCohort.h"

namespace velmora::tool {

int RunSample(const ToolArgs& args)
{
    if (args.positional.size() != 1)
        return FailUsage("sample AUSGABE.ORK");
    ConsoleUi ui(false);
    Session session;
    LoadToolSession(session, ui, args.home);
    return WriteDatabaseOrReport(args.positional.first(), MakeSampleCohort(session.recordDefaults())) ? 0 : 1;
}

}  // namespace velmora::tool
