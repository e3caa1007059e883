/*
 * Prints the oral examination planning of the group as text, with one tab-separated line per
 * planning row. Each field of a row is converted to a QString and joined in a fixed order.
 */
#include "app/tool/PlanningCommand.h"

#include "commands/runs/OralExamPlanningCommands.h"
#include "storage/QtText.h"

namespace velmora::tool {

// The seven fields are, in order: index, name, first name, open subjects, points needed, grade at
// those points, and grade at 15.
QString PlanningLine(const PlanningRow& row)
{
    return QStringList{QString::number(row.index),   toQString(row.name),   toQString(row.vorname),
                       toQString(row.openSubjects),  toQString(row.needed), toQString(row.gradeAtNeeded),
                       toQString(row.gradeAtFifteen)}
        .join(QLatin1Char('\t'));
}

int RunPlanningCommand(const ToolArgs& args)
{
    if (args.positional.size() != 1)
        return FailUsage(kPlanningUsage);
    Session session;
    // The default RecordChoice is used because this command takes no --index or --all.
    if (!LoadSessionWithDatabase(args, session, RecordChoice{}))
        return 1;

    ConsoleUi ui(false);
    for (const PlanningRow& row : PlanGroupOralExams(session, ui).rows)
        PrintLine(PlanningLine(row));
    return 0;
}

}  // namespace velmora::tool
