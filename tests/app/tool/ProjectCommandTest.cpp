/*
 * Pins the projection command's output for the sample cohort against two golden files, one per
 * mode (--average and --maximum). The fixture's project helper runs the tool with a mode and the
 * sample path. A second test compares the two modes line by line; the last checks usage errors and
 * a truncated database. No test may change the sample file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ToolRun.h"
#include "support/DatabaseImages.h"

// The group projection of velmora-tool on the sample cohort, pinned line by line. After a
// deliberate change of a rule or of the sample, regenerate the files with
//   velmora-tool --home EMPTY sample S.ORK
//   velmora-tool --home EMPTY project --average S.ORK > tests/golden/project-average.txt
//   velmora-tool --home EMPTY project --maximum S.ORK > tests/golden/project-maximum.txt
// and review every changed line before committing it.

using namespace velmora::testing;

namespace {

class ProjectCommandTest : public SampleCohortFixture {
protected:
    // The mode flag comes first, then the database path, which is the argument order the tool
    // expects.
    ToolRun project(const QString& kind) { return RunTool(home, {QStringLiteral("project"), kind, sample}); }
};

}  // namespace

TEST_F(ProjectCommandTest, SampleCohortMatchesTheGoldenFiles)
{
    const QByteArray before = ReadBytes(sample);
    const struct {
        const char* flag;
        const char* goldenFile;
    } kinds[] = {{"--average", "project-average"}, {"--maximum", "project-maximum"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.flag);
        const ToolRun run = project(QLatin1String(kind.flag));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList actual = run.out.split(QLatin1Char('\n'));
        const QStringList expected = GoldenFile(QLatin1String(kind.goldenFile)).split(QLatin1Char('\n'));
        // Equal line counts are asserted first, so the per-line loop never indexes past either
        // list.
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    }
    // Both projection runs only read the database, so its bytes must match the copy taken before.
    EXPECT_EQ(ReadBytes(sample), before) << "the file is never written";
}

TEST_F(ProjectCommandTest, TheMaximumIsNeverBelowTheProjection)
{
    const QStringList average = project(QStringLiteral("--average")).out.split(QLatin1Char('\n'));
    const QStringList maximum = project(QStringLiteral("--maximum")).out.split(QLatin1Char('\n'));
    ASSERT_EQ(average.size(), maximum.size());
    // The output ends with a line feed, so split leaves an empty last element; i + 1 < size skips
    // it.
    for (qsizetype i = 0; i + 1 < average.size(); ++i) {
        const QStringList a = average[i].split(QLatin1Char('\t'));
        const QStringList m = maximum[i].split(QLatin1Char('\t'));
        // Each line has six tab-separated fields in both modes; a different count stops the test
        // before it reads the fields.
        ASSERT_EQ(a.size(), 6);
        ASSERT_EQ(m.size(), 6);
        EXPECT_EQ(a[0], m[0]) << "the same students in the same order";
        // Field 1 is compared as an integer: the maximum projection may equal the average but
        // never fall below it.
        EXPECT_LE(a[1].toInt(), m[1].toInt()) << "line " << i + 1;
    }
}

TEST_F(ProjectCommandTest, RefusesBadArguments)
{
    // Three usage errors: the mode is missing, both modes are given, or the database path is
    // missing. Each must give exit code 2 with the usage text.
    const QList<QStringList> calls = {
        {QStringLiteral("project"), sample},
        {QStringLiteral("project"), QStringLiteral("--average"), QStringLiteral("--maximum"), sample},
        {QStringLiteral("project"), QStringLiteral("--average")},
    };
    for (const QStringList& call : calls) {
        const ToolRun run = RunTool(home, call);
        EXPECT_EQ(run.exitCode, 2) << call.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(QStringLiteral("Aufruf: velmora-tool project")))
            << run.err.toStdString();
    }

    const QString damaged = home.filePath(QStringLiteral("Kaputt.ORK"));
    QByteArray bytes = ReadBytes(sample);
    // Removing the last 100 bytes makes the file unreadable as a database. This is a read failure
    // (exit 1), and the message names the file.
    bytes.chop(100);
    ASSERT_TRUE(WriteBytes(damaged, bytes));
    const ToolRun refused = RunTool(home, {QStringLiteral("project"), QStringLiteral("--average"), damaged});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Kaputt.ORK"))) << refused.err.toStdString();
}
