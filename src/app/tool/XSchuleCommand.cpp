#include "app/tool/XSchuleCommand.h"

#include <QCoreApplication>
#include <QDir>

#include "commands/DigitalAbiturzeugnisCommands.h"
#include "commands/GroupRange.h"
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
    const std::optional<RecordChoice> choice = RecordChoiceOf(args);
    if (!choice || args.positional.size() != 2)
        return FailUsage(kXSchuleUsage);
    const bool all = choice->all;
    const int index = choice->index;

    Session session;
    if (!LoadSessionWithDatabase(args, session, *choice, TestTexts::BuiltIn))
        return 1;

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
