#include "app/tool/XSchuleCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "commands/DigitalAbiturzeugnisCommands.h"
#include "commands/GroupRange.h"
#include "commands/StudentList.h"
#include "rules/TestCatalogue.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

QString nameLine(const StudentRecord& record)
{
    return toQString(record.Vorname.view()).trimmed() + QStringLiteral(" ") +
           toQString(record.Name.view()).trimmed();
}

// Writes one student's document to `path`; false (with the reasons on stderr) when refused.
bool writeDocument(Session& session, ConsoleUi& ui, const DigitalZeugnisFrame& frame,
                   const StudentRecord& record, const QString& path)
{
    const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, frame);
    for (const QString& message : zeugnis.tableMessages)
        ui.message(MessageKind::Error, nameLine(record) + QStringLiteral(": ") + message);
    if (!zeugnis.made()) {
        Fail(QStringLiteral("%1: kein digitales Abitur-Zeugnis.\r%2").arg(nameLine(record), zeugnis.refusal));
        return false;
    }
    QString reason;
    if (!WriteFileAtomically(path, zeugnis.xml, &reason)) {
        Fail(QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
                 .arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

}  // namespace

int RunXSchuleCommand(const ToolArgs& args)
{
    const bool all = args.hasFlag(QStringLiteral("all"));
    int index = 0;
    if (const std::optional<QString> text = args.value(QStringLiteral("index"))) {
        bool ok = false;
        index = text->toInt(&ok);
        if (!ok || index < 0 || all)
            return FailUsage(kXSchuleUsage);
    }
    if (args.positional.size() != 2)
        return FailUsage(kXSchuleUsage);

    Session session;
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return 1;
    FillTestCatalogue(session.testCatalogue,
                      QFileInfo::exists(session.programFile(QStringLiteral("Fehler.DAT"))));
    if (!all && index >= static_cast<int>(records.size()))
        return Fail(QStringLiteral("Die Datei enthält keinen Datensatz %1 (Datensätze 0 bis %2).")
                        .arg(index)
                        .arg(static_cast<int>(records.size()) - 1));
    // As "für GRUPPE ..." takes them: the group from the first record.
    StudentDatabase& database = session.database;
    database.replaceAll(std::move(records));
    database.setCurrentIndex(static_cast<std::size_t>(all ? 0 : index));
    RefreshVisibleCount(session);

    ConsoleUi ui(false);
    const std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(
        session, ui, xschule::SchemaFolderOf(QCoreApplication::applicationDirPath()));
    if (!frame)
        return 1;
    const QString& output = args.positional[1];
    if (!all)
        return writeDocument(session, ui, *frame, session.database.record(static_cast<std::size_t>(index)),
                             output)
                   ? 0
                   : 1;

    if (!QDir().mkpath(output))
        return Fail(QStringLiteral("Der Ordner\r%1\rkann nicht angelegt werden!")
                        .arg(QDir::toNativeSeparators(output)));
    const IndexRange range = GroupRange(session.database);
    bool everyone = true;
    GroupFileNames names;
    for (int i = range.begin; i < range.end; ++i) {
        const StudentRecord record = session.database.record(static_cast<std::size_t>(i));
        if (record.aktiv != kActive)
            continue;
        everyone =
            writeDocument(session, ui, *frame, record, QDir(output).filePath(names.next(record))) && everyone;
    }
    return everyone ? 0 : 1;
}

}  // namespace velmora::tool
