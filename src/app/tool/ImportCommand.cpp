/*
 * Loads the database file named first, runs the text import of the second file on it and writes
 * the result to the third path. The configuration comes from --config, else from the program
 * folder's import configuration file. A missing --config file fails before any session or database
 * is loaded. The output file is written only when both the read and the import succeed.
 */
#include "app/tool/ImportCommand.h"

#include <QDir>
#include <QFileInfo>

#include "commands/database/StudentList.h"
#include "commands/exchange/TextImportCommand.h"
#include "exchange/ImportConfig.h"
#include "storage/FileIo.h"

namespace velmora::tool {

int RunImportCommand(const ToolArgs& args)
{
    if (args.positional.size() != 3)
        return FailUsage(kImportUsage);
    const QString& databasePath = args.positional[0];
    const QString& textPath = args.positional[1];
    const QString& outputPath = args.positional[2];

    const std::optional<QString> chosenConfig = args.value(QStringLiteral("config"));
    if (chosenConfig && !FileExists(*chosenConfig))
        return Fail(
            QStringLiteral("Die Datei\r%1\rgibt es nicht!").arg(QDir::toNativeSeparators(*chosenConfig)));

    ConsoleUi ui(false);
    Session session;
    LoadToolSession(session, ui, args.home);
    // The configuration is checked for existence only when --config is given; the program-folder
    // file is handed on unchecked.
    const QString configPath = chosenConfig.value_or(session.programFile(kImportConfigFile));

    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(databasePath, read))
        return 1;
    StudentDatabase& database = session.database;
    // The records must be in the session's database, and the name and visible count refreshed,
    // before the import runs, because the import works on the session's database.
    database.replaceAll(std::move(read.records));
    NameAfterFile(database, databasePath);
    RefreshVisibleCount(session);

    // A refused import returns 1 before anything is written, so the output path is left untouched.
    if (ImportTextFrom(session, ui, textPath, configPath).refused)
        return 1;
    return WriteDatabaseOrReport(outputPath, database.records()) ? 0 : 1;
}

}  // namespace velmora::tool
