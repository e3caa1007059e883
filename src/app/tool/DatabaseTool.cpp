#include "app/tool/DatabaseTool.h"

#include <cstdio>

#include "data/DatabaseFile.h"
#include "data/QtText.h"

namespace velmora::tool {

namespace {

// The file read, or the reason why not on stderr.
bool readOrReport(const QString& path, DatabaseReadResult& read)
{
    read = ReadDatabaseFile(path);
    if (read.ok()) {
        if (read.headerActiveCount != read.activeCount)
            std::fprintf(stderr, "%s\n",
                         QStringLiteral("Hinweis: Der Dateikopf nennt %1 nicht gelöschte Datensätze, "
                                        "gezählt wurden %2.")
                             .arg(read.headerActiveCount)
                             .arg(read.activeCount)
                             .toUtf8()
                             .constData());
        return true;
    }
    Fail(QStringLiteral("Die Datei %1 wurde NICHT gelesen:\r%2").arg(path, read.errorText));
    return false;
}

} // namespace

int RunInfo(const ToolArgs& args)
{
    if (args.positional.size() != 1)
        return Fail(QStringLiteral("Aufruf: velmora-tool info DATEI.ORK"));
    DatabaseReadResult read;
    if (!readOrReport(args.positional[0], read))
        return 1;
    PrintLine(QStringLiteral("format=%1 records=%2 active=%3")
                  .arg(read.formatVersion)
                  .arg(read.records.size())
                  .arg(read.activeCount));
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
        return Fail(QStringLiteral("Aufruf: velmora-tool convert DATEI.ORK ZIEL.ORK"));
    DatabaseReadResult read;
    if (!readOrReport(args.positional[0], read))
        return 1;
    QString reason;
    if (!WriteDatabaseFile(args.positional[1], read.records, read.activeCount, &reason))
        return Fail(
            QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(args.positional[1], reason));
    return 0;
}

} // namespace velmora::tool
