#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ToolRun.h"
#include "data/Defaults.h"
#include "data/PrintOptions.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/FileAccess.h"

// velmora-tool xschule on the sample cohort. The golden document pins the whole content of one
// student's certificate; after a deliberate change, regenerate it with the school values of
// SetUp below (Schulname.DAT, the school settings, DruckOptionen.DAT, DigitalesZeugnis.INI in
// HOME) and
//   velmora-tool --home HOME sample S.ORK
//   velmora-tool --home HOME xschule --index 0 S.ORK tests/golden/xschule-abiturzeugnis.xml
// then review every changed line (and check it with the XSchule validator) before committing it.

using namespace velmora;
using namespace velmora::testing;

namespace {

class XSchuleCommandTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        ASSERT_TRUE(WriteSchoolValues(home));
        ASSERT_TRUE(WriteDigitalesZeugnis(home.path() + QLatin1Char('/') + kDigitalesZeugnisFile,
                                          SampleSchoolSettings(), nullptr));
    }

    ToolRun xschule(const QStringList& arguments)
    {
        return RunTool(home, QStringList{QStringLiteral("xschule")} + arguments);
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The file at `path`, or every file in the folder at `path`.
QStringList filesAt(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return {path};
    QStringList files;
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files))
        files << folder.filePath(name);
    return files;
}

}  // namespace

TEST_F(XSchuleCommandTest, OneStudentsDocumentMatchesTheGoldenFile)
{
    const QString out = home.filePath(QStringLiteral("zeugnis.xml"));
    const ToolRun run = xschule({QStringLiteral("--index"), QStringLiteral("0"), sample, out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(fileBytes(out)),
              QString::fromUtf8(
                  fileBytes(QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/xschule-abiturzeugnis.xml"))));
}

TEST_F(XSchuleCommandTest, TheGroupGetsAFilePerCertifiedStudentAndTheListNamesWrittenAndRefused)
{
    const QString folder = home.filePath(QStringLiteral("zeugnisse"));
    const ToolRun run = xschule({QStringLiteral("--all"), sample, folder});
    EXPECT_EQ(run.exitCode, 1);  // the sample holds students whose tests fail
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_GE(files.size(), 20);
    for (const QString& file : files)
        EXPECT_TRUE(file.endsWith(QStringLiteral("_Abiturzeugnis.xml"))) << file.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Sophie Weiß: Weiß_Sophie_Abiturzeugnis.xml\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Für folgende Schüler wurde kein digitales Abitur-Zeugnis "
                                                "erstellt:\n\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral(": Tests "))) << run.err.toStdString();
}

// A certificate table's error refuses the document with the status the print gives it.
TEST_F(XSchuleCommandTest, ATableErrorRefusesTheDocumentWithStatusThree)
{
    const QString out = home.filePath(QStringLiteral("greta.xml"));
    const ToolRun run = xschule({QStringLiteral("--index"), QStringLiteral("10"), sample, out});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Greta Lange: kein digitales Abitur-Zeugnis.\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Zuordnungsfehler"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// Every file the tool makes from a database holds its students' data: it is as private as the
// database and belongs to its group, whatever the command.
TEST_F(XSchuleCommandTest, EveryFileMadeFromTheDatabaseTakesItsAccess)
{
    const FileAccess database = MakePrivate(sample);
    const QString index = QStringLiteral("--index");
    const QString form = QStringLiteral("--form");
    const struct {
        const char* what;
        QStringList command;  // the database and the output follow
        const char* output;   // a file, or the folder of a group
    } cases[] = {
        {"digital certificate", {QStringLiteral("xschule"), index, QStringLiteral("0")}, "z.xml"},
        {"digital certificates of the group", {QStringLiteral("xschule"), QStringLiteral("--all")}, "gruppe"},
        {"PDF", {QStringLiteral("print"), form, QStringLiteral("leistungsstand")}, "l.pdf"},
        {"page listing", {QStringLiteral("print"), form, QStringLiteral("leistungsstand")}, "l.txt"},
        {"certificate",
         {QStringLiteral("print"), form, QStringLiteral("abiturzeugnis"), index, QStringLiteral("0")},
         "a.pdf"},
        {"XML export", {QStringLiteral("xml")}, "x.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString output = home.filePath(QString::fromLatin1(c.output));
        // (Students the group cannot certify make the exit status 1; the others are written.)
        const ToolRun run = RunTool(home, c.command + QStringList{sample, output});
        const QStringList files = filesAt(output);
        ASSERT_FALSE(files.isEmpty()) << run.err.toStdString();
        for (const QString& file : files)
            EXPECT_TRUE(HasAccess(file, database));
    }
}
