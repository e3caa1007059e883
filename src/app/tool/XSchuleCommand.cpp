/*
 * Writes digital Abitur certificates from a database file: one document for a chosen record, or
 * one file per student of the group into a folder. RunXSchuleCommand checks the choice, loads the
 * session with the built-in test texts and starts the certificate frame once. It then hands one
 * record to writeDocument or a FolderWriter to WriteDigitalAbiturzeugnisGroup. The exit status
 * tells refusals caused only by certificate table errors (3) apart from every other failure (1).
 */
#include "app/tool/XSchuleCommand.h"

#include <QCoreApplication>
#include <QDir>

#include "commands/certificates/DigitalAbiturzeugnisCommands.h"
#include "commands/database/GroupRange.h"
#include "storage/FileIo.h"
#include "storage/QtText.h"

namespace velmora::tool {

namespace {

QString nameLine(const StudentRecord& record)
{
    return toQString(record.Vorname.view()).trimmed() + QStringLiteral(" ") +
           toQString(record.Name.view()).trimmed();
}

// Writes one student's document to `path`: the exit status (the reasons of a refusal on stderr).
int writeDocument(Session& session, const DigitalZeugnisFrame& frame, const StudentRecord& record,
                  const QString& path)
{
    const DigitalAbiturzeugnis zeugnis = MakeDigitalAbiturzeugnis(session, record, frame);
    if (!zeugnis.made()) {
        Fail(QStringLiteral("%1: kein digitales Abitur-Zeugnis.\r%2").arg(nameLine(record), zeugnis.refusal));
        // A refusal by a certificate table error gives status 3; every other refusal gives 1.
        return zeugnis.refusalKind == Refusal::Tables ? kRefusedForTableErrors : 1;
    }
    QString reason;
    // The file rules for copies come from the session's database, which was named after the input
    // file.
    if (!WriteFileAtomically(path, zeugnis.xml, &reason, session.database.rulesForCopies()))
        return Fail(QStringLiteral("Die Datei\r%1\rkann nicht geschrieben werden!\r%2")
                        .arg(QDir::toNativeSeparators(path), reason));
    return 0;
}

}  // namespace

int RunXSchuleCommand(const ToolArgs& args)
{
    const std::optional<RecordChoice> choice = RecordChoiceOf(args);
    // The command takes two positional arguments: the database file, then the output file or
    // folder.
    if (!choice || args.positional.size() != 2)
        return FailUsage(kXSchuleUsage);

    Session session;
    if (!LoadSessionWithDatabase(args, session, *choice, TestTexts::BuiltIn))
        return 1;

    ConsoleUi ui(false);
    const std::optional<DigitalZeugnisFrame> frame = StartDigitalAbiturzeugnisse(
        session, ui, xschule::SchemaFolderOf(QCoreApplication::applicationDirPath()));
    if (!frame)
        return 1;
    const QString& output = args.positional[1];
    // With a single record, the second argument is the XML file itself, not a folder.
    if (!choice->all)
        return writeDocument(session, *frame,
                             session.database.record(static_cast<std::size_t>(choice->index)), output);

    // mkpath also succeeds when the folder already exists, so writing into an existing folder goes
    // ahead.
    if (!QDir().mkpath(output))
        return Fail(QStringLiteral("Der Ordner\r%1\rkann nicht angelegt werden!")
                        .arg(QDir::toNativeSeparators(output)));
    FolderWriter writer(output, session.database.rulesForCopies());
    if (const std::optional<QString> problem = writer.problem())
        return Fail(QStringLiteral("In den Ordner\r%1\rkann nicht geschrieben werden!\r%2")
                        .arg(QDir::toNativeSeparators(output), *problem));
    const DigitalZeugnisGroup group = WriteDigitalAbiturzeugnisGroup(
        session, *frame, writer, GroupRange(session.database), [](int) { return true; });
    ui.message(MessageKind::Information, DigitalZeugnisGroupList(group, output));
    // For example, 3 refusals of which 2 were for tables give status 1, while 2 refusals that were
    // both for tables give status 3.
    if (group.refused.size() > group.refusedForTables)
        return 1;
    return group.refusedForTables > 0 ? kRefusedForTableErrors : 0;
}

}  // namespace velmora::tool
