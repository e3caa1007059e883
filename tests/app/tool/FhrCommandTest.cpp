/*
 * Runs the fhr command with --pair on a hand-built version-3 database and compares its
 * tab-separated rows, one per active record, in full. The file must not change by the run.
 * Refusals cover a damaged image (exit 1) and pair values outside the accepted set (exit 2).
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <vector>

#include "ToolRun.h"
#include "support/DatabaseImages.h"
#include "support/FhrStudents.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

ToolRun runFhr(const QTemporaryDir& home, const char* pair, const QString& path)
{
    // The pair is passed through as given, so out-of-range and misspelled values reach the tool's
    // own check.
    return RunTool(home, {QStringLiteral("fhr"), QStringLiteral("--pair"), QString::fromLatin1(pair), path});
}

}  // namespace

TEST(FhrCommandTest, PrintsTheComputationOfEveryActiveRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StudentRecord inactive = FhrStudent();
    inactive.aktiv = kInactive;
    const StudentRecord nothing = RecordBuilder().name("Ole", "Leer");
    const std::vector<StudentRecord> records = {RecordBuilder::typicalStudent(), inactive, FhrStudent(),
                                                nothing};
    const QByteArray image = DatabaseImage(3, 4, 4, Version3Body(records));
    const QString path = dir.filePath(QStringLiteral("Abgang.ORK"));
    ASSERT_TRUE(WriteBytes(path, image));

    ToolRun run = runFhr(dir, "1", path);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Ole Leer, without subjects, still gets a row of zeros rather than being left out.
    EXPECT_EQ(run.out,
              QStringLiteral("0\t1\t116\t96\t212\t1,9\n2\t1\t107\t90\t197\t2,2\n3\t1\t0\t0\t0\t0,0\n"));

    // Best pair: 3 + 4 for the typical student (214 against 212 and 211) and on equal totals.
    run = runFhr(dir, "best", path);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              QStringLiteral("0\t3\t120\t94\t214\t1,9\n2\t3\t107\t90\t197\t2,2\n3\t0\t0\t0\t0\t0,0\n"));

    EXPECT_EQ(ReadBytes(path), image) << "the file is never written";
}

TEST(FhrCommandTest, RefusesBadInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kaputt.ORK"));
    // The header promises more records than the one in the body, which makes the image unreadable.
    ASSERT_TRUE(WriteBytes(path, DatabaseImage(3, 2, 2, Version3Body({FhrStudent()}))));

    const ToolRun damaged = runFhr(dir, "2", path);
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.out.isEmpty());
    EXPECT_TRUE(damaged.err.contains(QStringLiteral("Kaputt.ORK"))) << damaged.err.toStdString();

    // 4 and 0 lie outside the pairs, and beste is not the accepted spelling best.
    for (const char* pair : {"4", "0", "beste"}) {
        const ToolRun run = runFhr(dir, pair, path);
        EXPECT_EQ(run.exitCode, 2) << pair;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aufruf: velmora-tool fhr --pair"))) << pair;
    }
}
