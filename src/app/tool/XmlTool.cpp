/*
 * Two commands for the XML format. XmlExportCommand reads a database file and writes all its
 * records as one XML file in the full or short layout. TemplateImportCommand reads an XML file
 * into a blank template record and writes a database holding just that record. Failures go through
 * Fail, so a refused file gives status 1 and a wrong argument count gives the usage status.
 */
#include "app/tool/XmlTool.h"

#include <QDir>
#include <QFileInfo>

#include "commands/database/TemplateCommands.h"
#include "commands/session/Session.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlImport.h"
#include "storage/FileIo.h"

namespace velmora::tool {

namespace {

int writeFailed(const QString& path, const QString& reason)
{
    return Fail(QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
                    .arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

int XmlExportCommand(const ToolArgs& args)
{
    if (args.positional.size() != 2)
        return FailUsage("xml [--short] DATEI.ORK AUSGABE.XML");
    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional[0], read))
        return 1;
    const XmlLayout layout = args.hasFlag(QStringLiteral("short")) ? XmlLayout::Short : XmlLayout::Full;
    QString reason;
    // The file rules for the written XML come from the path of the database file that was read.
    if (!XmlGesamtExport(read.records, layout, args.positional[1], &reason,
                         RulesForCopyOf(args.positional[0])))
        return writeFailed(args.positional[1], reason);
    return 0;
}

int TemplateImportCommand(const ToolArgs& args)
{
    if (args.positional.size() != 2)
        return FailUsage("template DATEI.XML AUSGABE.ORK");
    const QString& input = args.positional[0];
    // The input is checked before the session loads, so a missing file fails without reading the
    // support files.
    if (!QFileInfo::exists(input))
        return Fail(QStringLiteral("Die Datei\r%1\rgibt es nicht!").arg(QDir::toNativeSeparators(input)));

    Session session;
    ConsoleUi ui(false);
    LoadToolSession(session, ui, args.home);

    const RecordDefaults defaults = session.recordDefaults();
    StudentRecord record;
    // The record starts blank with the session's defaults, and the import fills it from there.
    MakeBlankRecord(record, kTemplateKey, defaults);
    const XmlImportResult result = XmlSchuelerImport(input, record, defaults);
    // The import messages are shown even when the record is refused, so stderr gives the reason
    // for status 1.
    ShowImportMessages(ui, result.messages);
    if (!result.accepted)
        return 1;

    return WriteDatabaseOrReport(args.positional[1], {record}) ? 0 : 1;
}

}  // namespace velmora::tool
