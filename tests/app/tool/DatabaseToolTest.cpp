/*
 * Tests the info and convert commands against database images that support helpers assemble byte
 * by byte: DatabaseImage, the Version1, Version2 and Version3 bodies, and DamagedImages. The
 * fixture's run helper starts the tool with --home on a temporary directory and keeps stdout as
 * raw bytes, so output is compared exactly. Convert must reproduce current images and re-encode
 * older formats. Damaged, missing or unwritable paths must fail without output, and
 * write-protected targets must stay as they were. On POSIX and Windows, output that cannot reach
 * its reader must end with exit status 1 and a German reason.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "ToolRun.h"
#include "storage/DatabaseFile.h"
#include "support/DatabaseImages.h"
#include "support/QtPrinters.h"
#include "support/Unprivileged.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// ToolRun with stdout kept as bytes; exitCode stays -1 when the tool does not finish in time or
// does not exit normally.
struct ToolBytesRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

class DatabaseToolTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialised in declaration order, so dir exists before its path is used here.
    Session session = MakeSession(dir.path() + QLatin1Char('/'));

    QString path(const QString& name) const { return dir.filePath(name); }

    // Unlike RunTool it returns stdout undecoded, for byte comparisons with QByteArray literals.
    ToolBytesRun run(const QStringList& arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        StartTool(process, QStringList{"--home", dir.path()} + arguments);
        ToolBytesRun result;
        // A tool still running after 60 seconds yields the default result: exit code -1 and no
        // output.
        if (!process.waitForFinished(60000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

#ifdef Q_OS_WIN
using DatabaseToolWindowsTest = DatabaseToolTest;
#endif

}  // namespace

TEST_F(DatabaseToolTest, InfoListsTheRecordsInDatabaseOrder)
{
    const std::vector<StudentRecord> records = {SampleRecord(session, 17, "Özdemir", "Jürgen"),
                                                SampleRecord(session, 5, "Adams", "Eva", kDeleted)};
    QByteArray body;
    // The body is written from last record to first, yet the listing expects Özdemir at index 0,
    // so info's order is not the byte order of this version-1 body.
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        body += Version1Bytes(*record);
    ASSERT_TRUE(WriteBytes(path("alt.ORK"), DatabaseImage(1, 2, 1, body)));

    const ToolBytesRun info = run({"info", path("alt.ORK")});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_EQ(info.out, QByteArray("format=1 records=2 active=1\n"
                                   "0\t17\t1\tÖzdemir\tJürgen\n"
                                   "1\t5\t2\tAdams\tEva\n"));
}

TEST_F(DatabaseToolTest, ConvertWritesTheCurrentVersion)
{
    const std::vector<StudentRecord> records = {ScrambledRecord(1, 1), ScrambledRecord(2, 2, kDeleted)};
    // A current-format image must survive convert byte for byte.
    const QByteArray current = DatabaseImage(3, 2, 1, Version3Body(records));
    ASSERT_TRUE(WriteBytes(path("a.ORK"), current));
    EXPECT_EQ(run({"convert", path("a.ORK"), path("b.ORK")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(path("b.ORK")), current);

    // Reserved words and bytes after the last record do not survive.
    ASSERT_TRUE(WriteBytes(path("c.ORK"), DatabaseImage(3, 2, 1, Version3Body(records), 0x7777) + "tail"));
    // The output still equals current, so the extra header argument and the appended tail are
    // dropped.
    EXPECT_EQ(run({"convert", path("c.ORK"), path("d.ORK")}).exitCode, 0);
    EXPECT_EQ(ReadBytes(path("d.ORK")), current);

    const StudentRecord old = SampleRecord(session, 4, "Dorn", "Dana");
    ASSERT_TRUE(WriteBytes(path("v2.ORK"), DatabaseImage(2, 1, 1, Version2Bytes(old))));
    EXPECT_EQ(run({"convert", path("v2.ORK"), path("v3.ORK")}).exitCode, 0);
    // The expected bytes are the reader's records from the version-2 input, encoded again with
    // EncodeDatabase.
    const DatabaseReadResult converted = ReadDatabaseFile(path("v2.ORK"));
    EXPECT_EQ(ReadBytes(path("v3.ORK")), EncodeDatabase(converted.records, 1));
}

// A database the user may not write is not replaced by the tool, although its folder would allow
// it. Runs as an unprivileged user: the superuser may write any file.
TEST_F(DatabaseToolTest, AWriteProtectedOutputIsNotReplaced)
{
    const QByteArray current = DatabaseImage(3, 1, 0, Version3Body({ScrambledRecord(1, 1)}));
    ASSERT_TRUE(WriteBytes(path("a.ORK"), current));
    ASSERT_TRUE(WriteBytes(path("b.ORK"), "alt"));
    ASSERT_TRUE(QFile::setPermissions(path("b.ORK"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The input is read-only too, so convert must not need write access to what it reads.
    ASSERT_TRUE(QFile::setPermissions(path("a.ORK"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    // The lambda runs without superuser rights; notRun carries the reason when that cannot be
    // arranged, and the test is then skipped.
    const UnprivilegedRun refused = RunUnprivileged(dir.path(), [&] {
        const ToolBytesRun converted = run({"convert", path("a.ORK"), path("b.ORK")});
        return converted.exitCode == 1 &&
               converted.err.contains(QStringLiteral("Die Datei %1 ist schreibgeschützt.")
                                          .arg(QDir::toNativeSeparators(path("b.ORK"))));
    });
    if (refused.notRun)
        GTEST_SKIP() << *refused.notRun;
    EXPECT_TRUE(refused.passed);
    // Checked by the test itself after the unprivileged run, whether or not that run's conditions
    // held.
    EXPECT_EQ(ReadBytes(path("b.ORK")), "alt");
}

TEST_F(DatabaseToolTest, RefusedInputWritesNothing)
{
    // The one file name is rewritten for each damaged image, and out.ORK must never appear.
    for (const DamagedImage& damaged : DamagedImages()) {
        SCOPED_TRACE(damaged.label);
        ASSERT_TRUE(WriteBytes(path("kaputt.ORK"), damaged.bytes));
        const ToolBytesRun convert = run({"convert", path("kaputt.ORK"), path("out.ORK")});
        EXPECT_EQ(convert.exitCode, 1);
        EXPECT_TRUE(convert.err.contains(QStringLiteral("wurde NICHT gelesen"))) << convert.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("out.ORK")));
        // Info refuses the same images with exit 1 rather than printing a partial listing.
        EXPECT_EQ(run({"info", path("kaputt.ORK")}).exitCode, 1);
    }
    // A missing argument is a usage error (2), whereas a missing input file below is a read error
    // (1).
    EXPECT_EQ(run({"info"}).exitCode, 2);
    EXPECT_EQ(run({"convert", path("fehlt.ORK"), path("out.ORK")}).exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path("out.ORK")));

    // An output that cannot be written is an error too.
    ASSERT_TRUE(WriteBytes(path("gut.ORK"), DatabaseImage(3, 1, 1, RecordBytes(ScrambledRecord(3, 3)))));
    ASSERT_TRUE(WriteBytes(path("plain-file"), "x"));
    // plain-file is a regular file, so no directory can be created under it and the write must
    // fail.
    const ToolBytesRun blocked = run({"convert", path("gut.ORK"), path("plain-file/out.ORK")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.contains(QStringLiteral("NICHT geschrieben")));
}

#ifdef Q_OS_UNIX
// The full disk, the closed stdout and the reader that goes away are made by a POSIX shell.
using DatabaseToolPosixTest = DatabaseToolTest;

// Output that does not reach its reader fails the command: a full disk, a closed stdout, a reader
// that went away before the output came (no crash of the tool by the broken pipe).
TEST_F(DatabaseToolPosixTest, FailedOutputIsReportedWithExitStatusOne)
{
    ASSERT_TRUE(WriteBytes(path("Kurs.ORK"), EncodeDatabase({SampleRecord(session, 1, "Adams", "Anna")}, 1)));
    // Paths are quoted for the shell; the command runs info on a valid one-record database.
    const QString tool =
        QStringLiteral("'%1' --home '%2' info '%3'").arg(VELMORA_TOOL_PATH, dir.path(), path("Kurs.ORK"));
    const struct {
        const char* name;
        QString script;
        const char* reason;
    } cases[] = {
        {"full disk", tool + QStringLiteral(" >/dev/full; echo status=$? >&2"),
         "Auf dem Datenträger ist nicht genug Platz."},
        {"closed stdout", tool + QStringLiteral(" >&-; echo status=$? >&2"),
         "Die Standardausgabe ist geschlossen."},
        {"reader gone",
         QStringLiteral("{ sleep 0.3; ") + tool + QStringLiteral("; echo status=$? >&2; } | true"),
         "Das empfangende Programm nimmt keine Ausgabe mehr an."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), c.script});
        ASSERT_TRUE(shell.waitForFinished(60000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_EQ(err, QStringLiteral("Die Ausgabe konnte nicht geschrieben werden: %1\nstatus=1\n")
                           .arg(QString::fromUtf8(c.reason)));
    }
}
#endif

#ifdef Q_OS_WIN
// A tool started without a standard output, and one whose reader is gone before the output
// comes: the command fails with a German reason instead of reporting success.
TEST_F(DatabaseToolWindowsTest, FailedOutputIsReportedWithExitStatusOne)
{
    ASSERT_TRUE(WriteBytes(path("Kurs.ORK"), EncodeDatabase({SampleRecord(session, 1, "Adams", "Anna")}, 1)));
    const QStringList arguments{QStringLiteral("--home"), dir.path(), QStringLiteral("info"),
                                path("Kurs.ORK")};
    // A pipe whose reading end is closed before the tool starts.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE reader = nullptr;
    HANDLE writer = nullptr;
    // The pipe is inheritable so the tool can receive its writing end as stdout.
    ASSERT_TRUE(CreatePipe(&reader, &writer, &inherited, 0));
    // With the reading end closed, every write to the pipe fails.
    CloseHandle(reader);
    const struct {
        const char* name;
        HANDLE output;
        const char* reason;
    } cases[] = {
        {"closed stdout", INVALID_HANDLE_VALUE, "Die Standardausgabe ist geschlossen."},
        {"reader gone", writer, "Das empfangende Programm nimmt keine Ausgabe mehr an."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess tool;
        tool.setCreateProcessArgumentsModifier(
            [&c](QProcess::CreateProcessArguments* start) { start->startupInfo->hStdOutput = c.output; });
        ASSERT_TRUE(StartTool(tool, arguments));
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardError()),
                  QStringLiteral("Die Ausgabe konnte nicht geschrieben werden: %1\n")
                      .arg(QString::fromUtf8(c.reason)));
    }
    // The writing end stays open until both cases ran, since the second one hands it to the tool.
    CloseHandle(writer);
}
#endif
