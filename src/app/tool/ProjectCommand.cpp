/*
 * Prints the group projection, either the average or the maximum, of each active record, one line
 * each. Every record gets its own test run from the session and its own projection, which
 * BlocksLine formats. The index printed is the record's position in the whole vector, so skipped
 * inactive records leave gaps in the numbering.
 */
#include "app/tool/ProjectCommand.h"

#include "app/tool/BlocksCommand.h"
#include "commands/runs/ProjectionCommands.h"

namespace velmora::tool {

QStringList ProjectLines(const std::vector<StudentRecord>& records, ProjectionKind kind, Session& session)
{
    QStringList lines;
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index].aktiv != kActive)
            continue;
        // A new run is taken for each record, so no test run is shared between records.
        TestRun run = session.newTestRun();
        const AbiturBlockResult result = GroupAbiturProjection(session, records[index], kind, run);
        lines << BlocksLine(index, result, session.definitions);
    }
    return lines;
}

int RunProjectCommand(const ToolArgs& args)
{
    const bool average = args.hasFlag(QStringLiteral("average"));
    const bool maximum = args.hasFlag(QStringLiteral("maximum"));
    // Exactly one of the two flags is required: both flags, or neither, give the usage message.
    if (average == maximum || args.positional.size() != 1)
        return FailUsage(kProjectUsage);

    Session session;
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    const ProjectionKind kind = average ? ProjectionKind::Average : ProjectionKind::Maximum;
    for (const QString& line : ProjectLines(records, kind, session))
        PrintLine(line);
    return 0;
}

}  // namespace velmora::tool
