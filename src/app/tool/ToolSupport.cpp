/*
 * Implements the helpers the tool's commands share: option lookup, stderr messages with the
 * program's '\r' breaks shown as real line breaks, database reads and writes with their failure
 * reports, and the two ways a command sets up its session. The setup helpers are layered.
 * LoadSessionWithDatabase calls LoadSessionAndDatabase, which calls LoadToolSession before
 * ReadDatabaseOrReport, so the support files are in the session before any record is read.
 * FinishOutput wraps a command's exit status once its output is written, and a failed flush turns
 * any status into 1.
 */
#include "app/tool/ToolSupport.h"

#include <QFileInfo>

#include "commands/database/StudentList.h"
#include "commands/session/SupportFiles.h"
#include "print/render/PictureDecoder.h"
#include "rules/TestCatalogue.h"
#include "storage/FileIo.h"
#include "storage/FileSystem.h"

#include <cerrno>
#include <cstdio>

namespace velmora::tool {

std::optional<QString> ToolArgs::value(const QString& name) const
{
    // The result is nullopt only when the name is absent, so an option given with an empty value
    // still counts as given.
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

QString DisplayText(const QString& text)
{
    QString shown = text;
    // Each '\r' becomes '\n' on its own, so "a\r\nb" prints as "a", an empty line, then "b".
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void ConsoleUi::message(MessageKind, const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
}

bool ConsoleUi::ask(MessageKind, const QString& text)
{
    // The decided answer is echoed as "-> Ja" or "-> Nein" under the question, so the stderr log
    // shows what the run chose; it is the answerYes fixed at construction.
    std::fprintf(stderr, "%s\n-> %s\n", DisplayText(text).toUtf8().constData(), answerYes() ? "Ja" : "Nein");
    return answerYes();
}

bool ReadDatabaseOrReport(const QString& path, DatabaseReadResult& read)
{
    read = ReadDatabaseFile(path);
    return ReportDatabaseRead(path, read);
}

bool ReportDatabaseRead(const QString& path, const DatabaseReadResult& read)
{
    if (!read.ok()) {
        // The reader's own error text follows the file name on a new line through the '\r' in the
        // message.
        Fail(QStringLiteral("Die Datei %1 wurde NICHT gelesen:\r%2").arg(path, read.errorText));
        return false;
    }
    // A header count that differs from the counted records is only a note: Fail's status is
    // dropped and the read still returns true, so the command goes on.
    if (read.headerActiveCount != read.activeCount)
        Fail(QStringLiteral("Hinweis: Der Dateikopf nennt %1 nicht gelöschte Datensätze, gezählt wurden %2.")
                 .arg(read.headerActiveCount)
                 .arg(read.activeCount));
    return true;
}

bool WriteDatabaseOrReport(const QString& path, const std::vector<StudentRecord>& records)
{
    QString reason;
    // WriteDatabaseFile can fill `reason` even when it succeeds, so an empty reason is what marks
    // a clean write.
    if (WriteDatabaseFile(path, records, CountActiveRecords(records), &reason)) {
        // The file is in place; that the disk could not confirm it is told, the exit status stays 0.
        if (!reason.isEmpty())
            Fail(reason);
        return true;
    }
    Fail(QStringLiteral("Die Datei %1 wurde NICHT geschrieben:\r%2").arg(path, reason));
    return false;
}

int FailUsage(const char* usage)
{
    // Fail's status 1 is discarded; a usage error always gives kUsageStatus (2).
    Fail(QStringLiteral("Aufruf: velmora-tool ") + QString::fromUtf8(usage));
    return kUsageStatus;
}

void LoadToolSession(Session& session, Ui& ui, const QString& home)
{
    session.programFolder = home;
    session.pictureCheck = print::PictureProblem;
    LoadSupportFiles(session, ui);
}

bool LoadSessionAndDatabase(const ToolArgs& args, Session& session, std::vector<StudentRecord>& records)
{
    // Questions asked while the support files load are answered no here, whatever flags the
    // command line holds.
    ConsoleUi ui(false);
    LoadToolSession(session, ui, args.home);
    DatabaseReadResult read;
    if (!ReadDatabaseOrReport(args.positional.first(), read))
        return false;
    records = std::move(read.records);
    return true;
}

std::optional<RecordChoice> RecordChoiceOf(const ToolArgs& args)
{
    // The index starts at 0, so neither option picks record 0. For example, "--index 3" gives
    // {false, 3}, and "--all --index 2", "--index -1" or "--index x" give nullopt.
    RecordChoice choice{args.hasFlag(QStringLiteral("all")), 0};
    if (const std::optional<QString> text = args.value(QStringLiteral("index"))) {
        bool ok = false;
        choice.index = text->toInt(&ok);
        if (!ok || choice.index < 0 || choice.all)
            return std::nullopt;
    }
    return choice;
}

void NameAfterFile(StudentDatabase& database, const QString& path)
{
    const QFileInfo file(path);
    // For "/data/k12.ork" this gives dataFolder "/data/" with the trailing slash and fileName
    // "k12.ork".
    database.dataFolder = file.absolutePath() + QLatin1Char('/');
    database.fileName = file.fileName();
}

bool LoadSessionWithDatabase(const ToolArgs& args, Session& session, const RecordChoice& choice,
                             TestTexts texts)
{
    std::vector<StudentRecord> records;
    if (!LoadSessionAndDatabase(args, session, records))
        return false;
    if (texts == TestTexts::BuiltIn)
        FillTestCatalogue(session.testCatalogue,
                          QFileInfo::exists(session.programFile(QStringLiteral("Fehler.DAT"))));
    // With 5 records, "--index 5" is refused with "Datensätze 0 bis 4". The group choice skips
    // this check, even for an empty file.
    if (!choice.all && choice.index >= static_cast<int>(records.size())) {
        Fail(QStringLiteral("Die Datei enthält keinen Datensatz %1 (Datensätze 0 bis %2).")
                 .arg(choice.index)
                 .arg(static_cast<int>(records.size()) - 1));
        return false;
    }
    StudentDatabase& database = session.database;
    database.replaceAll(std::move(records));
    NameAfterFile(database, args.positional.first());
    // For the group, record 0 becomes current and the visible count is refreshed. A single chosen
    // record is made current and deleted records are shown, so a deleted one can still be worked
    // on.
    database.setCurrentIndex(static_cast<std::size_t>(choice.all ? 0 : choice.index));
    if (choice.all)
        RefreshVisibleCount(session);
    else
        database.setShowDeleted(true);
    return true;
}

int Fail(const QString& text)
{
    std::fprintf(stderr, "%s\n", DisplayText(text).toUtf8().constData());
    return 1;
}

void PrintLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

namespace {

QString outputFailureReason(int errorNumber, bool outputClosed)
{
    // A stdout closed at start is named first, because any write error then follows from it. EPIPE
    // means the reader went away. Any other errno gets the generic file-write reason.
    if (outputClosed)
        return QStringLiteral("Die Standardausgabe ist geschlossen.");
    if (errorNumber == EPIPE)
        return QStringLiteral("Das empfangende Programm nimmt keine Ausgabe mehr an.");
    return WriteFailureReason(errorNumber, QStringLiteral("Standardausgabe"));
}

}  // namespace

int FinishOutput(int status, bool outputClosed)
{
    // A short write marks the stream as failed; the flush below reports what is still buffered.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = fs::FailedStreamWriteError();
    // Both the flush result and the stream's error flag are checked, since an earlier short write
    // may have set the flag while this flush succeeds.
    if (flushed && !std::ferror(stdout))
        return status;
    return Fail(QStringLiteral("Die Ausgabe konnte nicht geschrieben werden: ") +
                outputFailureReason(error != 0 ? error : EIO, outputClosed));
}

}  // namespace velmora::tool
