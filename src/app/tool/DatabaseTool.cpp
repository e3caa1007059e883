/*
 * Implements the info and convert commands; both read a database file through
 * ReadDatabaseOrReport. info prints a header with the format version, the record count and the
 * active count, then one tab-separated line per record. convert writes the records read,
 * unchanged, to the target file.
 */
#include "app/tool/DatabaseTool.h"

#include "storage/DatabaseFile.h"
#include "storage/QtText.h"

namespace velmora::tool {

int RunInfo(const ToolArgs& args)
{
    if (args.positional.size() != 1)
        return FailUsage("info DATEI.ORK");
    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional[0], read))
        return 1;
    PrintLine(QStringLiteral("format=%1 records=%2 active=%3")
                  .arg(read.formatVersion)
                  .arg(read.records.size())
                  .arg(read.activeCount));
    // Every record is listed, active or not, with its aktiv value in the third column.
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        const StudentRecord& record = read.records[i];
        PrintLine(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                      .arg(i)
                      .arg(record.interneNummer)
                      .arg(record.aktiv)
                      .arg(toQString(record.Name.view()), toQString(record.Vorname.view())));
    }
    return 0;
}

int RunConvert(const ToolArgs& args)
{
    if (args.positional.size() != 2)
        return FailUsage("convert DATEI.ORK ZIEL.ORK");
    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional[0], read))
        return 1;
    return WriteDatabaseOrReport(args.positional[1], read.records) ? 0 : 1;
}

}  // namespace velmora::tool
