#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "ToolRun.h"
#include "data/Defaults.h"
#include "data/PrintOptions.h"
#include "storage/PrintOptionsFile.h"
#include "storage/SchoolIdentityFile.h"
#include "storage/SettingsFiles.h"
#include "support/DigitalZeugnisSchool.h"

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
