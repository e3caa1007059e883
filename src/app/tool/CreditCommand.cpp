/*
 * Runs one crediting routine, chosen by name from a fixed table, over every active record of a
 * database file and writes the result to a second file. The records read replace the session's
 * database. Each active record becomes the current one in turn and the routine runs on it, all
 * under a single CommandScope. A byte comparison against a copy taken beforehand counts the
 * records the routine changed. The output file is written only after the scope has closed.
 */
#include "app/tool/CreditCommand.h"

#include <array>

#include "commands/session/CommandScope.h"
#include "commands/session/Session.h"

namespace velmora::tool {

namespace {

struct RoutineName {
    const char* name;
    CreditCommand command;
};

// Searched in order by CreditRoutineNamed; a name must match exactly, including case.
constexpr std::array kRoutines = {
    RoutineName{"auto", CreditCommand::Automatic},
    RoutineName{"compulsory", CreditCommand::CompulsoryResults},
    RoutineName{"blocki", CreditCommand::CompleteBlockI},
    RoutineName{"doubled", CreditCommand::DoubledSubjects},
    RoutineName{"exams", CreditCommand::AllExamSubjects},
    RoutineName{"exams-not-doubled", CreditCommand::ExamSubjectsNotDoubled},
    RoutineName{"choose-doubled", CreditCommand::BestMainSubjectsForBlockII},
    RoutineName{"compulsory-exams", CreditCommand::CompulsoryExamSubjects},
    RoutineName{"optimal-blocki", CreditCommand::OptimalBlockI},
    RoutineName{"withdraw", CreditCommand::WithdrawCredits},
};

}  // namespace

std::optional<CreditCommand> CreditRoutineNamed(const QString& name)
{
    for (const RoutineName& routine : kRoutines) {
        if (name == QLatin1String(routine.name))
            return routine.command;
    }
    return std::nullopt;
}

int RunCredit(const ToolArgs& args)
{
    const std::optional<CreditCommand> command =
        CreditRoutineNamed(args.value(QStringLiteral("routine")).value_or(QString()));
    const bool yes = args.hasFlag(QStringLiteral("yes"));
    // Exactly two positional files are required, and --yes together with --no is a usage error.
    if (!command || args.positional.size() != 2 || (yes && args.hasFlag(QStringLiteral("no"))))
        return FailUsage(kCreditUsage);

    // Without --yes the Ui is built with false, the "no" answer the usage names as the default.
    ConsoleUi ui(yes);
    Session session;
    LoadToolSession(session, ui, args.home);

    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional[0], read))
        return 1;
    StudentDatabase& database = session.database;
    // read.records is moved into the database and is not used afterwards.
    database.replaceAll(std::move(read.records));

    int active = 0;
    int changed = 0;
    {
        // One command for the whole run, as the group commands of the program.
        const CommandScope scope(session, ui, QStringLiteral("Anrechnung"));
        for (std::size_t index = 0; index < database.recordCount(); ++index) {
            if (database.record(index).aktiv != kActive)
                continue;
            ++active;
            // The copy is taken before the routine runs so that SameRecordBytes can tell whether
            // it changed anything. setCurrentIndex must come before the command because the
            // routine acts on the current record.
            const StudentRecord before = database.record(index);
            database.setCurrentIndex(index);
            RunCreditCommand(session, ui, *command);
            changed += !SameRecordBytes(before, database.record(index)) ? 1 : 0;
        }
    }
    if (!WriteDatabaseOrReport(args.positional[1], database.records()))
        return 1;
    // E.g. 3 changed of 10 active records prints "3 von 10 aktiven Datensätzen geändert".
    PrintLine(QStringLiteral("%1 von %2 aktiven Datensätzen geändert").arg(changed).arg(active));
    return 0;
}

}  // namespace velmora::tool
