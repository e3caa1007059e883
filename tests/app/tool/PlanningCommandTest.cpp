#include <gtest/gtest.h>

#include "ToolRun.h"
#include "storage/DatabaseFile.h"
#include "support/AfterWrittenExams.h"
#include "support/DatabaseImages.h"

// The planning of the oral examinations by velmora-tool on the sample cohort after its written
// examinations (every oral rating taken out), pinned line by line. After a deliberate change of
// a rule or of the sample, regenerate the file with
//   VELMORA_GOLDEN_OUT=tests/golden/planning.txt build/bin/velmora_tests
//       --gtest_filter='PlanningCommandTest.SampleCohort*'
// (the test writes the tool's output there before comparing) and review every changed line before committing
// it.

using namespace velmora;
using namespace velmora::testing;

namespace {

class PlanningCommandTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        DatabaseReadResult read = ReadDatabaseFile(sample);
        ASSERT_TRUE(read.ok()) << read.errorText.toStdString();
        TakeOutOralRatings(read.records);
        ASSERT_TRUE(WriteDatabaseFile(sample, read.records, read.activeCount));
    }
};

}  // namespace

TEST_F(PlanningCommandTest, SampleCohortAfterTheWrittenExaminationsMatchesTheGoldenFile)
{
    const QByteArray before = ReadBytes(sample);
    const ToolRun run = RunTool(home, {QStringLiteral("planning"), sample});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    if (const QByteArray golden = qgetenv("VELMORA_GOLDEN_OUT"); !golden.isEmpty()) {
        ASSERT_TRUE(WriteBytes(QString::fromLocal8Bit(golden), run.out.toUtf8()));
    }
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList actual = run.out.split(QLatin1Char('\n'));
    const QStringList expected = GoldenFile(QStringLiteral("planning")).split(QLatin1Char('\n'));
    ASSERT_EQ(actual.size(), expected.size()) << run.out.toStdString();
    for (qsizetype i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    for (const QString& line : actual) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.count(QLatin1Char('\t')), 6) << line.toStdString();
        }
    }
    EXPECT_EQ(ReadBytes(sample), before) << "the file is never written";
}

TEST_F(PlanningCommandTest, RefusesBadArguments)
{
    for (const QStringList& call :
         {QStringList{QStringLiteral("planning")}, QStringList{QStringLiteral("planning"), sample, sample}}) {
        const ToolRun run = RunTool(home, call);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("Aufruf: velmora-tool planning")))
            << run.err.toStdString();
    }
    const QString damaged = home.filePath(QStringLiteral("Kaputt.ORK"));
    QByteArray bytes = ReadBytes(sample);
    bytes.chop(100);
    ASSERT_TRUE(WriteBytes(damaged, bytes));
    const ToolRun refused = RunTool(home, {QStringLiteral("planning"), damaged});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Kaputt.ORK"))) << refused.err.toStdString();
}
