/*
 * Writes a sample database file: the built-in sample cohort, or a large cohort of --count
 * students, both made with the program folder's record defaults. The output path is the single
 * positional argument.
 */
#include "app/tool/SampleCommand.h"

#include "commands/session/Session.h"
#include "data/sample/LargeCohort.h"
#include "data/sample/SampleCohort.h"

namespace velmora::tool {

int RunSample(const ToolArgs& args)
{
    const std::optional<QString> countText = args.value(QStringLiteral("count"));
    bool countValid = true;
    // Without --count, count stays 0 and is never used. "--count abc" makes countValid false, and
    // "--count 0" is below 1; both give the usage message.
    const int count = countText ? countText->toInt(&countValid) : 0;
    if (args.positional.size() != 1 || !countValid ||
        (countText && (count < 1 || count > kLargeCohortMaximum)))
        return FailUsage(kSampleUsage);
    ConsoleUi ui(false);
    Session session;
    LoadToolSession(session, ui, args.home);
    const RecordDefaults defaults = session.recordDefaults();
    return WriteDatabaseOrReport(args.positional.first(),
                                 countText ? MakeLargeCohort(defaults, count) : MakeSampleCohort(defaults))
               ? 0
               : 1;
}

}  // namespace velmora::tool
