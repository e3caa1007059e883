/*
 * Runs velmora-tool's xml and template commands as child processes in a temporary home folder. The
 * files they write are compared with what the library's own export and import functions make of
 * the same records. orkBytes builds database files byte by byte, so damaged headers and short
 * record counts can be written on purpose. Every refused input must give exit code 1 and leave the
 * output file unwritten.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

#include "ToolRun.h"
#include "exchange/XmlExport.h"
#include "exchange/XmlImport.h"
#include "storage/FileIo.h"
#include "support/QtPrinters.h"
#include "support/XmlRecords.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Exit code and standard error text of one run; standard output is not kept.
struct ToolExit {
    int exitCode;
    QString errors;
};

// Appends value as a 16-bit little-endian word, low byte first: 3 becomes the bytes 03 00.
void appendWord(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// A database file: header, then the records from the last to the first.
QByteArray orkBytes(const std::vector<StudentRecord>& records, int version = 3, int announced = -1)
{
    QByteArray bytes;
    appendWord(bytes, version);
    // The second word is the announced count, which defaults to the real count; announcing 3 for
    // two records makes a file that claims more records than it holds.
    appendWord(bytes, announced < 0 ? static_cast<int>(records.size()) : announced);
    appendWord(bytes, static_cast<int>(records.size()));
    // Fourteen zero bytes complete the 20-byte header: three 2-byte words make 6, plus 14.
    bytes.append(14, '\0');
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        bytes.append(reinterpret_cast<const char*>(&*record), sizeof(StudentRecord));
    return bytes;
}

class XmlToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    ToolExit run(const QStringList& arguments)
    {
        QProcess tool;
        StartTool(tool, QStringList{"--home", dir.path()} + arguments);
        // The exit code and errors are returned even after a timeout, but the failed expectation
        // marks the test as failed.
        EXPECT_TRUE(tool.waitForFinished(30000));
        return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
    }

    QTemporaryDir dir;
    BuiltInDefaults defaults;
};

}  // namespace

TEST_F(XmlToolTest, WritesTheDatabaseFormOfADatabaseFile)
{
    StudentRecord first = RichRecord(defaults.get());
    StudentRecord second = BlankTemplate(defaults.get());
    second.interneNummer = 2;
    second.Name.set("Zweite");
    StudentRecord deleted = BlankTemplate(defaults.get());
    deleted.interneNummer = 3;
    deleted.aktiv = kDeleted;
    const std::vector<StudentRecord> records = {first, second, deleted};
    ASSERT_TRUE(WriteFileAtomically(path("Abi.ORK"), orkBytes(records)));

    EXPECT_EQ(run({"xml", path("Abi.ORK"), path("Abi.XML")}).exitCode, 0);
    // The tool's output must equal, byte for byte, what XmlGesamtExportBytes makes of the same
    // three records, the deleted one included, with the output file name passed in.
    EXPECT_EQ(ReadWholeFile(path("Abi.XML")).value(),
              XmlGesamtExportBytes(records, XmlLayout::Full, "Abi.XML"));
    EXPECT_EQ(run({"xml", "--short", path("Abi.ORK"), path("kurz.XML")}).exitCode, 0);
    EXPECT_EQ(ReadWholeFile(path("kurz.XML")).value(),
              XmlGesamtExportBytes(records, XmlLayout::Short, "kurz.XML"));
}

TEST_F(XmlToolTest, RefusesDamagedDatabaseFiles)
{
    const StudentRecord record = BlankTemplate(defaults.get());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"shorter than a header", QByteArray("\x03\x00\x01", 3)},
        {"no records", orkBytes({})},
        {"fewer records than announced", orkBytes({record, record}, 3, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteFileAtomically(path("Abi.ORK"), c.bytes));
        const ToolExit result = run({"xml", path("Abi.ORK"), path("Abi.XML")});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_FALSE(result.errors.isEmpty());
        // Each refused case must leave no Abi.XML behind, so the same output path can be reused by
        // the next case.
        EXPECT_FALSE(FileExists(path("Abi.XML")));
    }
    const ToolExit missing = run({"xml", path("fehlt.ORK"), path("Abi.XML")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("wurde NICHT gelesen")) << missing.errors.toStdString();
}

TEST_F(XmlToolTest, TemplateFileBecomesAOneRecordDatabase)
{
    const StudentRecord rich = RichRecord(defaults.get());
    ASSERT_TRUE(XmlSchuelerExport(rich, XmlLayout::Full, path("VorlageDS.XML")));
    const ToolExit result = run({"template", path("VorlageDS.XML"), path("Vorlage.ORK")});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();

    StudentRecord expected = BlankTemplate(defaults.get());
    // The expected record is what XmlSchuelerImport reads from the same file into a blank
    // template, so the tool's record must match the library import exactly.
    ASSERT_TRUE(XmlSchuelerImport(path("VorlageDS.XML"), expected, defaults.get()).accepted);
    const QByteArray written = ReadWholeFile(path("Vorlage.ORK")).value();
    ASSERT_EQ(written.size(), 20 + static_cast<qsizetype>(sizeof(StudentRecord)));
    // Header words 3, 1, 1: version 3, one record announced and one stored, in little-endian
    // order.
    EXPECT_EQ(written.left(6), QByteArray("\x03\x00\x01\x00\x01\x00", 6));
    EXPECT_EQ(written.mid(6, 14), QByteArray(14, '\0'));
    EXPECT_EQ(std::memcmp(written.constData() + 20, &expected, sizeof expected), 0);
    EXPECT_EQ(expected.Name.get(), W("Müller & Söhne"));  // kept as read
}

TEST_F(XmlToolTest, RefusedTemplateFileWritesNothing)
{
    // A whole-database export has the wrong root element for a template, so the template command
    // refuses it by naming the root tag.
    ASSERT_TRUE(XmlGesamtExport({RichRecord(defaults.get())}, XmlLayout::Short, path("Abi.XML")));
    const ToolExit refused = run({"template", path("Abi.XML"), path("Vorlage.ORK")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.errors.contains("Root-Tag: SchulAbiturDaten"));
    EXPECT_FALSE(FileExists(path("Vorlage.ORK")));

    // Unclosed elements make the parser report an error.
    ASSERT_TRUE(WriteFileAtomically(path("kaputt.XML"), "<Schueler><Name>"));
    const ToolExit damaged = run({"template", path("kaputt.XML"), path("Vorlage.ORK")});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.errors.contains("Der Parser hat einen Fehler in der XML-Datei\n"));
    EXPECT_FALSE(FileExists(path("Vorlage.ORK")));

    EXPECT_EQ(run({"template", path("fehlt.XML"), path("Vorlage.ORK")}).exitCode, 1);
    EXPECT_FALSE(FileExists(path("Vorlage.ORK")));

    // A folder named like an XML file is refused as a folder, not read.
    ASSERT_TRUE(QDir().mkdir(path("Ordner.XML")));
    const ToolExit folder = run({"template", path("Ordner.XML"), path("Vorlage.ORK")});
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_TRUE(folder.errors.contains("ist ein Ordner und keine Datei!")) << folder.errors.toStdString();
    EXPECT_FALSE(FileExists(path("Vorlage.ORK")));
}
