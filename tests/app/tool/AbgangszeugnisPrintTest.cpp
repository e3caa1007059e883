/*
 * Runs the command-line tool's "print --form abgangszeugnis" against a temporary database of three
 * leavers and checks the PDF it writes and the refusals it reports on stderr. The fixture writes
 * the school values and a database of three records. The first two differ only in remark length,
 * 92 and 93 characters; the third adds a third language placed as "--". Only the first record's
 * certificate can be printed; the other two are refused. On Unix, pdfinfo and PdfPages read the
 * output back to check page count, A4 size and page text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <string>

#include "ToolRun.h"
#include "data/Conversions.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

#ifdef Q_OS_UNIX
// The pages' sizes as pdfinfo reports them, "WxH" in whole points.
QStringList PageSizes(const QString& path)
{
    QProcess process;
    // pdfinfo is asked for pages 1 to 99 so that it prints one size line per page. If the program
    // is missing or takes longer than 60 seconds, the output is empty and so is the list.
    process.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("99"), path});
    process.waitForFinished(60000);
    static const QRegularExpression size(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    QStringList sizes;
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Sizes are rounded to whole points, so an A4 page of 595.28 x 841.89 pts becomes
        // "595x842".
        sizes << QStringLiteral("%1x%2")
                     .arg(qRound(m.captured(1).toDouble()))
                     .arg(qRound(m.captured(2).toDouble()));
    }
    return sizes;
}
#endif

StudentRecord Leaver(const char* first, const char* last, int remarks)
{
    // Each leaver is the typical student marked as left, with Physik from year 07 to 10 as the
    // first completed subject.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name(first, last).left();
    record.abgeschlosseneFaecher[0].Fachname.set("Physik");
    record.abgeschlosseneFaecher[0].vonJahrgang.set("07");
    record.abgeschlosseneFaecher[0].bisJahrgang.set("10");
    // The remarks are `remarks` copies of 'x'. 92 passes the length check and 93 is refused, as
    // the group test expects.
    TextToArray(std::string(static_cast<std::size_t>(remarks), 'x'), record.Bemerkungen, 1000);
    return record;
}

class AbgangszeugnisPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(WriteSchoolValues(home));
        const StudentRecord unplaced =
            RecordBuilder(Leaver("Carl", "Offen", 10)).language(3, "Latein", "07", "--");
        // Records are written in the order given, so indexes 0, 1 and 2 select the 92-character
        // leaver, the 93-character leaver and the one with the unplaced language.
        ASSERT_TRUE(WriteBytes(database, DatabaseImage(3, 3, 3,
                                                       Version3Body({Leaver("Anna", "Muster", 92),
                                                                     Leaver("Ben", "Lang", 93), unplaced}))));
    }

    ToolRun print(const QStringList& selection)
    {
        // The selection arguments sit between the form name and the two file paths: database
        // first, then output.
        return RunTool(home, QStringList{QStringLiteral("print"), QStringLiteral("--form"),
                                         QStringLiteral("abgangszeugnis")} +
                                 selection + QStringList{database, output});
    }

    QTemporaryDir home;
    const QString database = home.filePath(QStringLiteral("Kurs.ORK"));
    const QString output = home.filePath(QStringLiteral("Abgang.pdf"));
};

}  // namespace

#ifdef Q_OS_UNIX
// Read back with poppler's tools (pdftotext, pdfinfo), which are Linux programs: the Windows
// build writes the same PDFs, which its installer check reads back from outside.
using AbgangszeugnisPrintPosixTest = AbgangszeugnisPrintTest;

TEST_F(AbgangszeugnisPrintPosixTest, BothPagesOnA4Portrait)
{
    const ToolRun run = print({QStringLiteral("--index"), QStringLiteral("0")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = PdfPages(output);
    ASSERT_EQ(pages.size(), 2);
    // Two A4 portrait pages. The first carries the school half-year text, the second the completed
    // subjects and the tutor's signature line.
    EXPECT_EQ(PageSizes(output), (QStringList{QStringLiteral("595x842"), QStringLiteral("595x842")}));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Schulhalbjahr."))) << pages[0].toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Physik")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Tutorin / Tutor")));

    // Both page questions answered with no: nothing to write.
    QFile::remove(output);
    const ToolRun declined = print({QStringLiteral("--index"), QStringLiteral("0"), QStringLiteral("--no")});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_FALSE(QFile::exists(output));
}
#endif

TEST_F(AbgangszeugnisPrintTest, RefusedCertificatesAreNamedOnStderr)
{
    // The long-remarks leaver and the unplaced-language leaver are each refused on their own: exit
    // status 1 and no file.
    for (const char* index : {"1", "2"}) {
        const ToolRun run = print({QStringLiteral("--index"), QString::fromLatin1(index)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_FALSE(QFile::exists(output));
        EXPECT_TRUE(run.err.contains(QStringLiteral("Kein Abgangszeugnis für"))) << run.err.toStdString();
    }
    // A group run still exits with 0 when some certificates are refused. Each refusal is named
    // with its reason, and only the printable leaver's two pages are written.
    const ToolRun group = print({QStringLiteral("--all")});
    ASSERT_EQ(group.exitCode, 0) << group.err.toStdString();
    EXPECT_TRUE(
        group.err.contains(QStringLiteral("Kein Abgangszeugnis für Ben Lang:\nDie Zeugnisbemerkungen sind "
                                          "zu lang (derzeit 93 Zeichen)!")))
        << group.err.toStdString();
    EXPECT_TRUE(group.err.contains(QStringLiteral("Kein Abgangszeugnis für Carl Offen:\nDie Erstellung eines "
                                                  "Zeugnisses ist ev. nicht möglich,")));
    EXPECT_EQ(PdfPageCount(output), 2);
}
