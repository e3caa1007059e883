/*
 * Tests the tool's "blocks" command. The command reads a database file and prints, for each active
 * record, its index and block points for the chosen variant. databaseFile builds the bytes of a
 * version-3 file by hand, and writeFile puts them into a temporary folder. The tests compare
 * stdout, stderr and the exit status, and check that the file is left unchanged. Malformed files
 * end with status 1, an unknown variant with status 2.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "ToolRun.h"
#include "support/BlockBuilder.h"

using namespace velmora;
using velmora::testing::BlockBuilder;

using namespace velmora::testing;

namespace {

// A version-3 database file: header, then the records in reverse database order.
QByteArray databaseFile(const std::vector<StudentRecord>& records)
{
    // The header is 20 zero bytes, of which only three words are filled.
    QByteArray bytes(20, '\0');
    // Words are stored little-endian: the low byte first, then the high byte.
    const auto putWord = [&](int offset, Word value) {
        bytes[offset] = static_cast<char>(value & 0xff);
        bytes[offset + 1] = static_cast<char>(value >> 8);
    };
    putWord(0, 3);
    // The record count is written at both offset 2 and offset 4.
    putWord(2, static_cast<Word>(records.size()));
    putWord(4, static_cast<Word>(records.size()));
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        bytes.append(reinterpret_cast<const char*>(&*record), sizeof(StudentRecord));
    return bytes;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // EXPECT rather than ASSERT, so a failed open is reported but the path is still returned.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

}  // namespace

TEST(BlocksCommandTest, PrintsActiveRecordsPerVariant)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // clang-format off
    const StudentRecord student = BlockBuilder()
        .row(1, "Deutsch", "10 11 12 13").credited("1111").main().doubled().written("12")
        .row(4, "Englisch", "08 09 10 11").credited("1111").written();
    // clang-format on
    const StudentRecord inactive = BlockBuilder(student).status(kInactive);
    const StudentRecord deleted = BlockBuilder(student).status(kDeleted);
    const QString path =
        writeFile(dir, QStringLiteral("Kurs.ORK"), databaseFile({student, inactive, student, deleted}));

    // Final: II 2*33 + 13 = 79, III (13 + 36) + (11 + 0) = 60, I 8 + 9 + 10 = 27.
    ToolRun run =
        RunTool(dir, {QStringLiteral("blocks"), QStringLiteral("--variant"), QStringLiteral("final"), path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Only records 0 and 2 appear. The inactive record at 1 and the deleted one at 3 are skipped,
    // and the printed index keeps the database position. The columns are index, total, blocks I,
    // II and III, and a last column of 0,0; 27 + 79 + 60 = 166.
    EXPECT_EQ(run.out, QStringLiteral("0\t166\t27\t79\t60\t0,0\n2\t166\t27\t79\t60\t0,0\n"));

    // Admission: the open written examination counts 15: III = 49 + 11 + 45.
    run = RunTool(dir,
                  {QStringLiteral("blocks"), QStringLiteral("--variant"), QStringLiteral("admission"), path});
    EXPECT_EQ(run.exitCode, 0);
    // The total grows by the 45 points block III gains: 27 + 79 + 105 = 211.
    EXPECT_EQ(run.out, QStringLiteral("0\t211\t27\t79\t105\t0,0\n2\t211\t27\t79\t105\t0,0\n"));

    // The file is read, never written.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), databaseFile({student, inactive, student, deleted}));
}

TEST(BlocksCommandTest, RefusesBadInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray complete = databaseFile({BlockBuilder().build()});
    QByteArray noRecords = complete.left(20);
    // Only the low bytes of the two count words are zeroed; a count of 1 already has a zero high
    // byte.
    noRecords[2] = 0;
    noRecords[4] = 0;
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"short header", complete.left(11)},
        {"fewer records than announced", complete.left(complete.size() - 1)},
        {"no records", noRecords},
    };
    // Each malformed file is written under the same name, replacing the one before.
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        const QString path = writeFile(dir, QStringLiteral("Kaputt.ORK"), file.bytes);
        const ToolRun run = RunTool(
            dir, {QStringLiteral("blocks"), QStringLiteral("--variant"), QStringLiteral("final"), path});
        // A refused file prints nothing on stdout and names the file on stderr.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("Kaputt.ORK"))) << run.err.toStdString();
    }

    const ToolRun unknown =
        RunTool(dir, {QStringLiteral("blocks"), QStringLiteral("--variant"), QStringLiteral("muendlich"),
                      dir.filePath(QStringLiteral("Kaputt.ORK"))});
    // An unknown variant gives status 2 and the usage text, distinct from status 1 for a bad file.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith(QStringLiteral("Aufruf: velmora-tool blocks --variant")));
}
