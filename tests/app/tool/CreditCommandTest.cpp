/*
 * Exercises the credit command of velmora-tool on a sample database that the tool's own sample
 * command writes in SetUp. Each test calls credit through the fixture helper, which puts the
 * options before the input and output paths. It then reads both files back with ReadDatabaseFile
 * to compare records, or checks that a refused call leaves no output file. The auto routine, the
 * withdraw routine answered by --yes or --no, bad options and a truncated input are covered.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>

#include "ToolRun.h"
#include "data/Cp1252.h"
#include "storage/DatabaseFile.h"

using namespace velmora;

using namespace velmora::testing;

namespace {

// Each test gets its own temporary directory and a freshly written sample, so truncating the
// sample in one test leaves the others untouched.
class CreditCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        sample = dir.filePath(QStringLiteral("Kurs.ORK"));
        const ToolRun run = RunTool(dir, {QStringLiteral("sample"), sample});
        // Every later step reads this sample, so a failing sample command stops the test here
        // instead of producing unrelated failures.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    // Builds "credit OPTIONS SAMPLE OUT"; with empty options the call carries no --routine at all,
    // which the refusal test relies on.
    ToolRun credit(const QStringList& options, const QString& out)
    {
        return RunTool(dir, QStringList{QStringLiteral("credit")} + options + QStringList{sample, out});
    }

    // A failed read adds a non-fatal failure and still returns whatever records the result holds,
    // so callers go on and report their own mismatches.
    std::vector<StudentRecord> read(const QString& path)
    {
        DatabaseReadResult result = ReadDatabaseFile(path);
        EXPECT_TRUE(result.ok()) << result.errorText.toStdString();
        return result.records;
    }

    // Declared before sample; removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
    QString sample;
};

}  // namespace

TEST_F(CreditCommandTest, AutomatikCreditsTheStudentsStillOpen)
{
    const QString out = dir.filePath(QStringLiteral("Automatik.ORK"));
    const ToolRun run = credit({QStringLiteral("--routine"), QStringLiteral("auto")}, out);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The anchors pin stdout to exactly this one line; the two counts themselves are not checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ von \\d+ aktiven Datensätzen geändert\n$"))
                    .match(run.out)
                    .hasMatch())
        << run.out.toStdString();

    // Lina Krause (index 22) had nothing credited; now Block I holds 22 results and the
    // total gives 2.2.
    const std::vector<StudentRecord> before = read(sample);
    // The input is read after the run and serves as the state before crediting.
    const std::vector<StudentRecord> after = read(out);
    // Equal sizes keep index 22 and the loop below within both vectors.
    ASSERT_EQ(before.size(), after.size());
    // Confirms that index 22 is the expected student before the blocks row is trusted.
    EXPECT_EQ(cp1252::toUtf8(after[22].Name.view()), "Krause");
    const ToolRun blocks =
        RunTool(dir, {QStringLiteral("blocks"), QStringLiteral("--variant"), QStringLiteral("final"), out});
    // The row is framed by line feeds, so it must match a whole line of the blocks output, not
    // part of one.
    EXPECT_TRUE(blocks.out.contains(QStringLiteral("\n22\t576\t233\t151\t192\t2,2\n")))
        << blocks.out.toStdString();

    // Records that are not active are written back as they were.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].aktiv != kActive) {
            // memcmp compares the raw bytes, padding included, so a non-active record must come
            // back byte for byte.
            EXPECT_EQ(std::memcmp(&before[i], &after[i], sizeof(StudentRecord)), 0) << i;
        }
    }
}

TEST_F(CreditCommandTest, QuestionsAreAnsweredByYesOrNo)
{
    // Counts, over active records only, the subject rows 1 to kSubjectRows whose doppeltWerten is
    // 1.
    const auto doubledRows = [](const std::vector<StudentRecord>& records) {
        int count = 0;
        for (const StudentRecord& record : records) {
            for (int n = 1; n <= kSubjectRows; ++n)
                count += record.aktiv == kActive && record.row(n).doppeltWerten == 1 ? 1 : 0;
        }
        return count;
    };
    const int doubledBefore = doubledRows(read(sample));
    // Without doubled rows in the sample, the --no and --yes checks below could not tell the two
    // answers apart.
    ASSERT_GT(doubledBefore, 0);

    const QString kept = dir.filePath(QStringLiteral("Nein.ORK"));
    ToolRun run =
        credit({QStringLiteral("--routine"), QStringLiteral("withdraw"), QStringLiteral("--no")}, kept);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The question is still printed to stderr; the option answers it without reading input.
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Soll auch die Auswahl der Fächer\nfür die doppelte Wertung")));
    EXPECT_EQ(doubledRows(read(kept)), doubledBefore);

    const QString cleared = dir.filePath(QStringLiteral("Ja.ORK"));
    run = credit({QStringLiteral("--routine"), QStringLiteral("withdraw"), QStringLiteral("--yes")}, cleared);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(doubledRows(read(cleared)), 0);
    for (const StudentRecord& record : read(cleared)) {
        // The aktiv test sits in the loop condition, so inactive records are skipped entirely; for
        // active ones, all four Semesterdaten of every row must have Anrechnung 0.
        for (int n = 1; record.aktiv == kActive && n <= kSubjectRows; ++n) {
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(record.row(n).Semesterdaten[s].Anrechnung, 0);
        }
    }
}

TEST_F(CreditCommandTest, RefusesBadCallsAndDamagedFilesWithoutWriting)
{
    const QString out = dir.filePath(QStringLiteral("Ziel.ORK"));
    // An unknown routine, the conflicting --yes and --no, and no options at all.
    const QStringList badCalls[] = {
        {QStringLiteral("--routine"), QStringLiteral("alles")},
        {QStringLiteral("--routine"), QStringLiteral("auto"), QStringLiteral("--yes"),
         QStringLiteral("--no")},
        {},
    };
    for (const QStringList& options : badCalls) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const ToolRun run = credit(options, out);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aufruf: velmora-tool credit --routine auto|")))
            << run.err.toStdString();
        // The same output path serves every call, so this holds only because no call ever creates
        // it.
        EXPECT_FALSE(QFile::exists(out));
    }

    QFile damaged(sample);
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    // Cutting off the last 100 bytes makes the input unreadable for the next call.
    damaged.resize(damaged.size() - 100);
    damaged.close();
    const ToolRun run = credit({QStringLiteral("--routine"), QStringLiteral("auto")}, out);
    // Exit 1 marks a read failure, distinct from the usage errors' 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kurs.ORK"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(out));
}
