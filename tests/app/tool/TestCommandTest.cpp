/*
 * Runs velmora-tool's test and explain commands as child processes and checks their tab-separated
 * output. SampleCohortFixture writes the sample cohort into a fresh home folder before each test.
 * For each mode from 1 to 11, the group run with seed 1 is compared line by line with its golden
 * file. Other tests check that the blind test does not depend on the seed, the exit codes and
 * usage text for bad arguments, and the mode 9 listing of a hand-built database. The last check is
 * that explain gives reasons for exactly the warnings and errors that the test command marks.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <vector>

#include "ToolRun.h"
#include "compute/Grades.h"
#include "data/Defaults.h"
#include "storage/DatabaseFile.h"
#include "support/RecordBuilder.h"

// The group test run of velmora-tool on the sample cohort, pinned line by line. After a
// deliberate change of a rule or of the sample, regenerate the files with
//   velmora-tool --home EMPTY sample S.ORK
//   velmora-tool --home EMPTY test --mode N --seed 1 S.ORK > tests/golden/test-mode-N.txt
// and review every changed line before committing it.

using namespace velmora::testing;

namespace {

// Returns the text of tests/golden/test-mode-N.txt, or an empty string when that file is missing;
// the group test asserts it is not empty so that a missing file cannot pass.
QString golden(int mode)
{
    return GoldenFile(QStringLiteral("test-mode-%1").arg(mode));
}

class TestCommandTest : public SampleCohortFixture {
protected:
    // Builds the arguments test, --mode MODE, then `more`, then the sample path last; RunTool puts
    // --home HOME in front. For example, test("3", {"--seed", "1"}) runs velmora-tool --home HOME
    // test --mode 3 --seed 1 SAMPLE.
    ToolRun test(const QString& mode, const QStringList& more = {})
    {
        return RunTool(home, QStringList{QStringLiteral("test"), QStringLiteral("--mode"), mode} + more +
                                 QStringList{sample});
    }
};

}  // namespace

TEST_F(TestCommandTest, SampleCohortMatchesTheGoldenFiles)
{
    // Modes 1 to 11 are the accepted range; RefusesBadArguments checks that 0 and 12 are refused.
    for (int mode = 1; mode <= 11; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const ToolRun run = test(QString::number(mode), {QStringLiteral("--seed"), QStringLiteral("1")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString expected = golden(mode);
        ASSERT_FALSE(expected.isEmpty());
        // Both texts are split without skipping empty parts, so a text ending in a newline keeps a
        // trailing empty element and the size check also catches a missing or extra final newline.
        const QStringList actualLines = run.out.split(QLatin1Char('\n'));
        const QStringList expectedLines = expected.split(QLatin1Char('\n'));
        // The sizes are compared first so that the per-line loop cannot index past the end of
        // expectedLines.
        ASSERT_EQ(actualLines.size(), expectedLines.size());
        // Comparing line by line makes a failure name the first differing line, counted from 1.
        for (qsizetype i = 0; i < actualLines.size(); ++i)
            EXPECT_EQ(actualLines[i].toStdString(), expectedLines[i].toStdString()) << "line " << i + 1;
    }
}

TEST_F(TestCommandTest, TheBlindTestNeverShows)
{
    // Outcomes 0 and 1 are not listed, so the seed does not change the output.
    const ToolRun seeded = test(QStringLiteral("11"), {QStringLiteral("--seed"), QStringLiteral("7")});
    // The run without --seed must give the same text as the run with seed 7, and both must match
    // the golden file, which was made with seed 1.
    const ToolRun unseeded = test(QStringLiteral("11"));
    EXPECT_EQ(seeded.exitCode, 0);
    EXPECT_EQ(seeded.out, unseeded.out);
    EXPECT_EQ(seeded.out, golden(11));
}

TEST_F(TestCommandTest, RefusesBadArguments)
{
    // 0 and 12 lie just outside the range 1 to 11, and a word is no number at all; each must give
    // exit code 2, no standard output, and a usage text on standard error.
    for (const QString& mode : {QStringLiteral("0"), QStringLiteral("12"), QStringLiteral("neun")}) {
        const ToolRun run = test(mode);
        EXPECT_EQ(run.exitCode, 2) << mode.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Aufruf: velmora-tool test --mode")))
            << run.err.toStdString();
    }
    // A negative seed is also a usage error.
    EXPECT_EQ(test(QStringLiteral("9"), {QStringLiteral("--seed"), QStringLiteral("-1")}).exitCode, 2);
    // A database path that does not exist is not a usage error: it gives exit code 1 and an error
    // message that names the file.
    const ToolRun missing = RunTool(home, {QStringLiteral("test"), QStringLiteral("--mode"),
                                           QStringLiteral("1"), home.filePath(QStringLiteral("Fehlt.ORK"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Fehlt.ORK")));
}

TEST_F(TestCommandTest, PrintsEveryActiveRecordWithTheBlocksInMode9)
{
    ASSERT_TRUE(home.isValid());
    const velmora::StudentRecord student = velmora::testing::RecordBuilder::typicalStudent();
    // A record still named " ???" ends the group run in the program; the tool lists it.
    const velmora::StudentRecord unnamed = velmora::testing::RecordBuilder(student).name("", " ???");
    velmora::StudentRecord inactive = student;
    inactive.aktiv = velmora::kInactive;
    velmora::StudentRecord deleted = student;
    deleted.aktiv = velmora::kDeleted;
    // In this order only the second and third records are active, so the listing must hold exactly
    // two lines, for interneNummer 2 and 3.
    std::vector<velmora::StudentRecord> records = {inactive, student, unnamed, deleted};
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].interneNummer = static_cast<velmora::Word>(i + 1);
    const QString path = home.filePath(QStringLiteral("Kurs.ORK"));
    QString reason;
    ASSERT_TRUE(velmora::WriteDatabaseFile(path, records, 3, &reason)) << reason.toStdString();

    const ToolRun run =
        RunTool(home, {QStringLiteral("test"), QStringLiteral("--mode"), QStringLiteral("9"), path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Empty parts are skipped here, so the trailing newline does not add a third line.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    velmora::AbiturDefinitions definitions;
    velmora::SetDefaultAbiturDefinitions(definitions);
    // The expected grade text is derived with the default Abitur definitions from the total 584,
    // the value expected in the field just before it, rather than written out by hand.
    const QString grade =
        QString::fromStdString(velmora::FormatGrade(velmora::AbiturGrade(584, definitions)));
    const QStringList first = lines[0].split(QLatin1Char('\t'));
    ASSERT_EQ(first.size(), 13);
    EXPECT_EQ(first.mid(0, 7),
              (QStringList{"1", "2", "Muster", "alles O.K., Test bestanden!", "0", "0", "0"}));
    // Field 7 holds space-separated test:outcome pairs; only its first and last pairs are pinned.
    EXPECT_TRUE(first[7].startsWith(QStringLiteral("20:1 21:1 ")));
    EXPECT_TRUE(first[7].endsWith(QStringLiteral(" 162:1 163:1"))) << first[7].toStdString();
    EXPECT_EQ(first.mid(8), (QStringList{"215", "165", "204", "584", grade}));
    // The unnamed record is still listed; its second field is its interneNummer, 3.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2\t3\t ???\t")));
}

TEST_F(TestCommandTest, ExplainGivesTheReasonsOfExactlyTheTestsThatFailed)
{
    for (int mode = 1; mode <= 11; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const QStringList args = {QStringLiteral("--mode"), QString::number(mode), QStringLiteral("--seed"),
                                  QStringLiteral("1"), sample};
        const ToolRun tested = RunTool(home, QStringList{QStringLiteral("test")} + args);
        const ToolRun explained = RunTool(home, QStringList{QStringLiteral("explain")} + args);
        ASSERT_EQ(explained.exitCode, 0) << explained.err.toStdString();
        // "index test:outcome" of every warning and error, from both commands.
        QSet<QString> failed;
        for (const QString& line : tested.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Outcomes 3 and 4 count as failed; the key joins the record's first field and the
            // pair, as in "4 121:4".
            for (const QString& outcome : fields[7].split(QLatin1Char(' '))) {
                if (outcome.endsWith(QLatin1String(":3")) || outcome.endsWith(QLatin1String(":4")))
                    failed.insert(fields[0] + QLatin1Char(' ') + outcome);
            }
        }
        QSet<QString> reasons;
        for (const QString& line : explained.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Six fields: index, name, test, outcome, reason and place; the place may be empty,
            // the reason may not.
            ASSERT_EQ(fields.size(), 6) << line.toStdString();
            EXPECT_FALSE(fields[4].isEmpty());
            // Fields 0, 2 and 3 give the same key as above, so "4", "121" and "4" become "4
            // 121:4"; several reasons for one test collapse into one set entry.
            reasons.insert(fields[0] + QLatin1Char(' ') + fields[2] + QLatin1Char(':') + fields[3]);
        }
        // Set equality requires a reason for every failed test and for no other.
        EXPECT_EQ(reasons, failed);
    }
}

TEST_F(TestCommandTest, ExplainNamesReasonAndPlaceForOneStudent)
{
    // --index 4 limits explain to one record of the sample.
    const ToolRun run =
        RunTool(home, {QStringLiteral("explain"), QStringLiteral("--mode"), QStringLiteral("11"),
                       QStringLiteral("--index"), QStringLiteral("4"), sample});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Köhler misses Block I by one point and has no examination rated yet.
    EXPECT_EQ(
        run.out.toStdString(),
        std::string(
            "4\tKöhler\t121\t4\tBlock I: 109 Punkte, mindestens 110 – es fehlt 1 Punkt.\t\n"
            "4\tKöhler\t122\t4\tBlock I: 13 Ergebnisse mit mindestens 05 Punkten, nötig 18.\t\n"
            "4\tKöhler\t160\t4\tBewertete Prüfungsfächer: 0, vorgesehen sind 5.\t\n"
            "4\tKöhler\t160\t4\tDeutsch: die schriftliche Prüfung ist gewählt, aber nicht bewertet.\tFach: "
            "Deutsch, Bewertung der schriftlichen Prüfung\n"
            "4\tKöhler\t160\t4\tMathematik: die schriftliche Prüfung ist gewählt, aber nicht "
            "bewertet.\tFach: Mathematik, Bewertung der schriftlichen Prüfung\n"
            "4\tKöhler\t160\t4\tGeschichte und Politische Bildung: die mündliche Prüfung ist gewählt, aber "
            "nicht bewertet.\tFach: Geschichte und Politische Bildung, Bewertung der mündlichen Prüfung\n"
            "4\tKöhler\t160\t4\tEnglisch: die schriftliche Prüfung ist gewählt, aber nicht bewertet.\tFach: "
            "Englisch, Bewertung der schriftlichen Prüfung\n"
            "4\tKöhler\t160\t4\tBiologie: die schriftliche Prüfung ist gewählt, aber nicht bewertet.\tFach: "
            "Biologie, Bewertung der schriftlichen Prüfung\n"
            "4\tKöhler\t161\t4\tBlock III: 25 Punkte, mindestens 100 – es fehlen 75 Punkte.\t\n"
            "4\tKöhler\t166\t4\tDoppelt gewertete Hauptfächer, die die Punkteschwelle erreichen: 0, nötig "
            "1.\t\n"
            "4\tKöhler\t167\t4\tPrüfungsfächer, die die Punkteschwelle erreichen: 0, nötig 3.\t\n"));
    // A non-numeric index is a usage error with exit code 2 and the explain usage text.
    const ToolRun bad =
        RunTool(home, {QStringLiteral("explain"), QStringLiteral("--mode"), QStringLiteral("11"),
                       QStringLiteral("--index"), QStringLiteral("x"), sample});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("Aufruf: velmora-tool explain --mode")))
        << bad.err.toStdString();
}
