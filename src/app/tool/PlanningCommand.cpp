#include "app/tool/PlanningCommand.h"

#include "commands/OralExamPlanningCommands.h"
#include "commands/StudentList.h"
#include "storage/QtText.h"

namespace velmora::tool {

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
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    StudentDatabase& database = session.database;
    database.records = std::move(records);
    database.activeCount = CountActiveRecords(database.records);
    database.currentIndex = 0;
    RefreshVisibleCount(session);

    ConsoleUi ui(false);
    for (const PlanningRow& row : PlanGroupOralExams(session, ui).rows)
        PrintLine(PlanningLine(row));
    return 0;
}

}  // namespace velmora::tool
