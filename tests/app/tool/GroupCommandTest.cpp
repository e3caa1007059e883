#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ToolRun.h"

// The group runs of velmora-tool on the sample cohort, pinned row by row: the text "Kopieren"
// of the group display puts on the clipboard. After a deliberate change of a rule or of the
// sample, regenerate a file with
//   velmora-tool --home EMPTY sample S.ORK
//   velmora-tool --home EMPTY group --mode M S.ORK | tr '\r' '\n' > tests/golden/group-mode-M.txt
// (group-mode-26-yes.txt with --yes) and review every changed line before committing it.

using namespace velmora::testing;

namespace {

class GroupCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        sample = home.filePath(QStringLiteral("Jahrgang.ORK"));
        const ToolRun made = RunTool(home, {QStringLiteral("sample"), sample});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }

    ToolRun group(const QString& mode, const QStringList& more = {})
    {
        return RunTool(home, QStringList{QStringLiteral("group"), QStringLiteral("--mode"), mode} + more +
                                 QStringList{sample});
    }

    QByteArray sampleBytes() const
    {
        QFile file(sample);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir home;  // no support files: the built-in settings apply
    QString sample;
};

}  // namespace

TEST_F(GroupCommandTest, SampleCohortMatchesTheGoldenFilesAndStaysUnchanged)
{
    const QByteArray before = sampleBytes();
    const struct {
        int mode;
        const char* flag;
        const char* golden;
    } cases[] = {
        {1, nullptr, "group-mode-1"},       {2, nullptr, "group-mode-2"},   {3, nullptr, "group-mode-3"},
        {4, nullptr, "group-mode-4"},       {5, nullptr, "group-mode-5"},   {6, nullptr, "group-mode-6"},
        {7, nullptr, "group-mode-7"},       {8, nullptr, "group-mode-8"},   {9, nullptr, "group-mode-9"},
        {10, nullptr, "group-mode-10"},     {11, nullptr, "group-mode-11"}, {20, nullptr, "group-mode-20"},
        {21, nullptr, "group-mode-21"},     {22, nullptr, "group-mode-22"}, {23, nullptr, "group-mode-23"},
        {24, nullptr, "group-mode-24"},     {25, nullptr, "group-mode-25"}, {26, nullptr, "group-mode-26"},
        {26, "--yes", "group-mode-26-yes"}, {27, nullptr, "group-mode-27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const ToolRun run =
            group(QString::number(c.mode), c.flag ? QStringList{QString::fromLatin1(c.flag)} : QStringList{});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The clipboard text separates rows by a carriage return; one line feed ends it.
        ASSERT_TRUE(run.out.endsWith(QLatin1Char('\n')));
        EXPECT_EQ(run.out.count(QLatin1Char('\n')), 1);
        const QStringList actual = run.out.chopped(1).split(QLatin1Char('\r'));
        const QStringList expected =
            GoldenFile(QString::fromLatin1(c.golden)).chopped(1).split(QLatin1Char('\n'));
        ASSERT_EQ(expected.size(), 39);
        ASSERT_EQ(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "row " << i;
    }
    // The FHR modes change the records they run on, in memory only.
    EXPECT_EQ(sampleBytes(), before);
}

TEST_F(GroupCommandTest, RefusesBadArguments)
{
    for (const QString& mode : {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("19"),
                                QStringLiteral("28"), QStringLiteral("x")}) {
        const ToolRun run = group(mode);
        EXPECT_EQ(run.exitCode, 2) << mode.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aufruf: velmora-tool group --mode")))
            << run.err.toStdString();
    }
    EXPECT_EQ(group(QStringLiteral("26"), {QStringLiteral("--yes"), QStringLiteral("--no")}).exitCode, 2);
    const ToolRun missing = RunTool(home, {QStringLiteral("group"), QStringLiteral("--mode"),
                                           QStringLiteral("1"), home.filePath(QStringLiteral("Fehlt.ORK"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Fehlt.ORK")));
}
