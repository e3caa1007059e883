#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ToolRun.h"

// The statistics of velmora-tool on the sample cohort, pinned row by row. The golden files
// hold one grid row per line; the tool separates rows by a carriage return only, as the
// program's "Kopieren" does. After a deliberate change of a rule or of the sample,
// regenerate a file with
//   velmora-tool --home EMPTY sample S.ORK
//   velmora-tool --home EMPTY stats --kind K S.ORK | tr '\r' '\n' > tests/golden/stats-K.txt
// (with ':' in K written as '-' in the file name), add the final line feed, and review every
// changed line before committing it.

using namespace velmora::testing;

namespace {

// The rows of a golden file (one per line, the file ending with a line feed).
QStringList goldenRows(const QString& kind)
{
    QString name = kind;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/golden/stats-%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

class StatsCommandTest : public SampleCohortFixture {
protected:
    ToolRun stats(const QString& kind, const QString& path)
    {
        return RunTool(home, {QStringLiteral("stats"), QStringLiteral("--kind"), kind, path});
    }
};

}  // namespace

TEST_F(StatsCommandTest, SampleCohortMatchesTheGoldenFiles)
{
    const struct {
        const char* kind;
        qsizetype rows;
        qsizetype cells;
    } cases[] = {
        {"abitur", 33, 5},
        {"course", 61, 9},
        {"subject:written", 61, 18},
        {"subject:2", 61, 18},
    };
    for (const auto& c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        SCOPED_TRACE(c.kind);
        const ToolRun run = stats(kind, sample);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Exactly the clipboard text: no line feed, nothing after the last row.
        EXPECT_FALSE(run.out.contains(QLatin1Char('\n')));
        EXPECT_FALSE(run.out.endsWith(QLatin1Char('\r')));

        const QStringList expected = goldenRows(kind);
        const QStringList actual = run.out.split(QLatin1Char('\r'));
        ASSERT_EQ(expected.size(), c.rows);
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].count(QLatin1Char('\t')), c.cells - 1) << "row " << i;
            EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "row " << i;
        }
    }
}

TEST_F(StatsCommandTest, SubjectAloneIsTheWrittenExaminationStatistic)
{
    const ToolRun plain = stats(QStringLiteral("subject"), sample);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, stats(QStringLiteral("subject:written"), sample).out);
    // Semester 4 of the written examination subjects keeps the two levels.
    const ToolRun semester4 = stats(QStringLiteral("subject:sem4"), sample);
    EXPECT_EQ(semester4.exitCode, 0);
    EXPECT_TRUE(semester4.out.contains(QStringLiteral("\rDeutsch (LK)\t")));
}

TEST_F(StatsCommandTest, RefusesBadArguments)
{
    for (const QString& kind : {QStringLiteral("grades"), QStringLiteral("subject:5"),
                                QStringLiteral("subject:"), QStringLiteral("Abitur")}) {
        const ToolRun run = stats(kind, sample);
        EXPECT_EQ(run.exitCode, 2) << kind.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aufruf: velmora-tool stats --kind")))
            << run.err.toStdString();
    }
    const ToolRun noFile =
        RunTool(home, {QStringLiteral("stats"), QStringLiteral("--kind"), QStringLiteral("course")});
    EXPECT_EQ(noFile.exitCode, 2);
    const ToolRun missing = stats(QStringLiteral("course"), home.filePath(QStringLiteral("Fehlt.ORK")));
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Fehlt.ORK")));
}
