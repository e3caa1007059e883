/*
 * Checks the import command, which reads a semicolon-separated text file and writes a copy of a
 * database with the new students added. It first creates a sample database with the tool, then
 * writes the text list, an IMPORT.CFG into the program folder and a second configuration for
 * --config. The test imports twice: once with the folder's configuration and once with the given
 * file. It compares both copies against the untouched original, and finally checks that an
 * unreadable input file produces an error and no output.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "ToolRun.h"
#include "data/Cp1252.h"
#include "exchange/ImportConfig.h"
#include "storage/DatabaseFile.h"
#include "storage/FileIo.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// A configuration whose first two columns are the first name and the surname.
QByteArray swappedNames()
{
    return QByteArray(6, '\0') + QByteArray("\x02\x00\x00\x00\x00\x00", 6) +
           QByteArray("\x01\x00\x00\x00\x00\x00", 6);
}

}  // namespace

TEST(ImportCommandTest, ImportsIntoACopyWithTheChosenConfiguration)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sample = dir.filePath(QStringLiteral("Kurs.ORK"));
    ASSERT_EQ(RunTool(dir, {QStringLiteral("sample"), sample}).exitCode, 0);
    const QString text = dir.filePath(QStringLiteral("Liste.TXT"));
    ASSERT_TRUE(WriteFileAtomically(
        text, QByteArray::fromStdString(cp1252::fromUtf8("Jörg;Dorn\r\nEmil;Engel\r\n"))));
    ASSERT_TRUE(WriteFileAtomically(dir.filePath(kImportConfigFile), swappedNames()));
    const QString standard = dir.filePath(QStringLiteral("Standard.CFG"));
    ASSERT_TRUE(WriteFileAtomically(standard, QByteArray("\0\0\0\0\0\0\x01\0\0\0\0\0\x02\0\0\0\0\0", 18)));
    const QByteArray sampleBytes = ReadWholeFile(sample).value();

    // IMPORT.CFG of the program folder, then the file given by --config.
    const QString out = dir.filePath(QStringLiteral("Neu.ORK"));
    // Without --config the IMPORT.CFG from the program folder applies, so "Jörg" becomes the first
    // name and "Dorn" the surname.
    ToolRun run = RunTool(dir, {QStringLiteral("import"), sample, text, out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Even a successful run reports on stderr, with the count of imported records (here 2).
    EXPECT_EQ(run.err, QStringLiteral("insgesamt:= 2 Datensätze (Schüler) eingelesen\n"));
    const QString configured = dir.filePath(QStringLiteral("Konfiguriert.ORK"));
    run = RunTool(dir,
                  {QStringLiteral("import"), QStringLiteral("--config"), standard, sample, text, configured});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The source database stays byte-for-byte unchanged; only the named output file is written.
    EXPECT_EQ(ReadWholeFile(sample).value(), sampleBytes);

    const DatabaseReadResult before = ReadDatabaseFile(sample);
    const DatabaseReadResult after = ReadDatabaseFile(out);
    ASSERT_TRUE(before.ok() && after.ok());
    ASSERT_EQ(after.records.size(), before.records.size() + 2);
    const std::size_t first = before.activeCount;  // the new records stand before the deleted ones
    EXPECT_EQ(cp1252::toUtf8(after.records[first].Name.view()), "Dorn");
    EXPECT_EQ(cp1252::toUtf8(after.records[first].Vorname.view()), "Jörg");
    EXPECT_EQ(cp1252::toUtf8(after.records[first + 1].Name.view()), "Engel");
    EXPECT_EQ(after.activeCount, before.activeCount + 2);
    for (std::size_t i = 0; i < before.records.size(); ++i) {
        // Records before the insertion point keep their index and the rest shift by two. For
        // example, with activeCount 3, old record 3 (the first deleted one) is compared with new
        // record 5.
        const std::size_t moved = i < first ? i : i + 2;
        // A byte comparison of the whole record shows that the import leaves every existing field
        // untouched.
        EXPECT_EQ(std::memcmp(&before.records[i], &after.records[moved], sizeof(StudentRecord)), 0) << i;
    }
    const DatabaseReadResult withConfig = ReadDatabaseFile(configured);
    ASSERT_TRUE(withConfig.ok());
    // With the --config file the first column lands in the surname, the opposite of IMPORT.CFG.
    EXPECT_EQ(cp1252::toUtf8(withConfig.records[first].Name.view()), "Jörg");

    // A file that cannot be read writes nothing.
    const QString refused = dir.filePath(QStringLiteral("Nichts.ORK"));
    run =
        RunTool(dir, {QStringLiteral("import"), sample, dir.filePath(QStringLiteral("fehlt.TXT")), refused});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("kann nicht gelesen werden!"))) << run.err.toStdString();
    // The output path must not exist after a refused import, not even as an empty or partial file.
    EXPECT_FALSE(FileExists(refused));
}
