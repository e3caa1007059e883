/*
 * Checks the tool's "print" command for the Abitur certificate on A4 pages and on A3 sheets. It
 * covers page sizes and texts, refusals of students whose tests fail, and yes/no answers to the
 * page questions under various print options. It also covers the settings under which a
 * certificate with a table error is still printed. The fixture builds on SampleCohortFixture,
 * which provides `home` and the `sample` database, and adds the school values. Program settings
 * and print options written into `home` before a run change what that run prints. Exit status 1
 * means nothing was written, 0 a file with the printable certificates, and 3 a certificate printed
 * despite a reported error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <vector>

#include "ToolRun.h"
#include "data/PrintOptions.h"
#include "storage/PrintOptionsFile.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

#ifdef Q_OS_UNIX
QString runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that does not finish within 60 seconds yields an empty string rather than partial
    // output.
    if (!process.waitForFinished(60000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page as pdftotext reads it.
QStringList pdfPages(const QString& path)
{
    // pdftotext ends every page with a form feed, so the split leaves one empty piece after the
    // last page, which is removed below.
    QStringList pages =
        runProgram(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Each page's size in whole millimetres, as pdfinfo reports it.
std::vector<std::pair<int, int>> pageSizes(const QString& path)
{
    const QString info =
        runProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                               QStringLiteral("-l"), QStringLiteral("999"), path});
    static const QRegularExpression size(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    std::vector<std::pair<int, int>> sizes;
    for (auto match = size.globalMatch(info); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // Points convert to millimetres at 72 points and 25.4 mm per inch: 595.28 pts gives 210,
        // 841.89 gives 297 and 1190.55 gives 420.
        const auto mm = [](const QString& points) { return qRound(points.toDouble() / 72.0 * 25.4); };
        sizes.emplace_back(mm(m.captured(1)), mm(m.captured(2)));
    }
    return sizes;
}
#endif

class AbiturzeugnisPrintTest : public SampleCohortFixture {
protected:
    void SetUp() override
    {
        SampleCohortFixture::SetUp();
        ASSERT_TRUE(WriteSchoolValues(home));
    }

    ToolRun print(const QString& form, const QString& output)
    {
        // Every run of this fixture prints the whole sample (--all) into the given output file.
        return RunTool(home, {QStringLiteral("print"), QStringLiteral("--form"), form,
                              QStringLiteral("--all"), sample, output});
    }
};

}  // namespace

#ifdef Q_OS_UNIX
// Read back with poppler's tools (pdftotext, pdfinfo), which are Linux programs: the Windows
// build writes the same PDFs, which its installer check reads back from outside.
using AbiturzeugnisPrintPosixTest = AbiturzeugnisPrintTest;

TEST_F(AbiturzeugnisPrintPosixTest, SampleCohortOnA4PagesAndA3Sheets)
{
    const QString a4 = home.filePath(QStringLiteral("A4.pdf"));
    const ToolRun a4Run = print(QStringLiteral("abiturzeugnis"), a4);
    // One student of the sample has an examination table error: refused, named with the error.
    ASSERT_EQ(a4Run.exitCode, 0) << a4Run.err.toStdString();
    // The group run still exits with 0. The refused student is reported with the code of the table
    // error, while the others are printed.
    EXPECT_TRUE(a4Run.err.contains(QStringLiteral("Kein Zeugnis für Greta Lange:\n")) &&
                a4Run.err.contains(QStringLiteral("(Code:30)")))
        << a4Run.err.toStdString();
    const QStringList pages = pdfPages(a4);
    ASSERT_GT(pages.size(), 0);
    // Each certificate fills four A4 pages, so the page count is a multiple of four and pages 0 to
    // 3 belong to the first printed student.
    ASSERT_EQ(pages.size() % 4, 0);
    for (const auto& [width, height] : pageSizes(a4))
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(210, 297));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ZEUGNIS")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("HOCHSCHULREIFE")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Leistungen in der Qualifikationsphase")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Durchschnittsnote:")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Schulleiterin / Schulleiter")));

    const QString a3 = home.filePath(QStringLiteral("A3.pdf"));
    const ToolRun a3Run = print(QStringLiteral("abiturzeugnis-a3"), a3);
    ASSERT_EQ(a3Run.exitCode, 0) << a3Run.err.toStdString();
    const QStringList sheets = pdfPages(a3);
    // Each A3 landscape sheet holds two A4 pages, so there are half as many sheets as pages.
    ASSERT_EQ(sheets.size() * 2, pages.size());
    for (const auto& [width, height] : pageSizes(a3))
        EXPECT_EQ(std::make_pair(width, height), std::make_pair(420, 297));
    // Sheet 1: page 4 beside page 1.
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Schulleiterin / Schulleiter")));
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("ZEUGNIS")));
    // Sheet 2 carries page 3, whose average-grade line appears here.
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Durchschnittsnote:")));
}
#endif

TEST(AbiturzeugnisPrintRefusalTest, ARefusedCertificateWritesNoFileAndNamesTheFailedTests)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSchoolValues(home));
    // writtenResultsOpen leaves the written results unset, which makes this student's certificate
    // tests fail. The second record is a typical student who passes.
    const StudentRecord failing =
        RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Offen").writtenResultsOpen();
    const QString database = home.filePath(QStringLiteral("Kurs.ORK"));
    ASSERT_TRUE(WriteBytes(database,
                           DatabaseImage(3, 2, 2, Version3Body({failing, RecordBuilder::typicalStudent()}))));
    const QString output = home.filePath(QStringLiteral("Zeugnis.pdf"));

    ToolRun run =
        RunTool(home, {QStringLiteral("print"), QStringLiteral("--form"), QStringLiteral("abiturzeugnis"),
                       QStringLiteral("--index"), QStringLiteral("0"), database, output});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(output));
    // The refusal names the student and lists each failed test as a number in brackets followed by
    // a space, e.g. "[12] ".
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kein Zeugnis für Ben Offen"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QRegularExpression(QStringLiteral(R"(\[\d+\] )")))) << run.err.toStdString();

    // The group prints the others.
    run = RunTool(home, {QStringLiteral("print"), QStringLiteral("--form"), QStringLiteral("abiturzeugnis"),
                         QStringLiteral("--all"), database, output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kein Zeugnis für Ben Offen")));
    // Only the passing typical student is printed: four pages.
    EXPECT_EQ(PdfPageCount(output), 4);
}

TEST(AbiturzeugnisPrintQuestionsTest, PageQuestionsAreAnsweredByYesOrNo)
{
    struct Case {
        const char* form;
        Word paper;
        Word onlyNecessary;
        const char* answer;  // "" for the default
        int pages;           // 0: nothing printed, exit 1
    };
    // `paper` is written to Papierzufuehrung and `onlyNecessary` to nurNotwendigeDialoge. When
    // questions are asked and the answer is --no, nothing is printed. With only necessary
    // questions, the first page or sheet is printed without asking, so --no still leaves 1.
    const Case cases[] = {
        {"abiturzeugnis", 0, 0, "", 4},
        {"abiturzeugnis", 0, 0, "--yes", 4},
        {"abiturzeugnis", 0, 0, "--no", 0},
        {"abiturzeugnis", 0, 1, "--no", 1},     // page 1 needs no question
        {"abiturzeugnis", 3, 1, "--no", 1},     // the A4 form always goes page by page
        {"abiturzeugnis-a3", 0, 0, "", 2},      // sheet by sheet
        {"abiturzeugnis-a3", 2, 1, "--no", 1},  // sheet 1 needs no question
        {"abiturzeugnis-a3", 3, 0, "--no", 2},  // duplex: one job, no questions
        {"abiturzeugnis-a3", 1, 0, "--no", 2},
    };
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(WriteSchoolValues(home));
    const QString database = home.filePath(QStringLiteral("Kurs.ORK"));
    ASSERT_TRUE(
        WriteBytes(database, DatabaseImage(3, 1, 1, Version3Body({RecordBuilder::typicalStudent()}))));
    const QString output = home.filePath(QStringLiteral("Zeugnis.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.form << " Papierzufuehrung " << c.paper << " nur notwendige "
                                          << c.onlyNecessary << " " << c.answer);
        // The print options are rebuilt from the defaults for every case and written into `home`,
        // so no case inherits the previous one's settings. The certificate date is set explicitly.
        DruckOptionen options;
        SetDefaultPrintOptions(options);
        options.Zeugnisdatum.set("27.06.2025");
        options.Papierzufuehrung = c.paper;
        options.nurNotwendigeDialoge = c.onlyNecessary;
        ASSERT_TRUE(WritePrintOptions(home.path() + QLatin1Char('/'), options).ok());
        // The old output is removed so that a file left by the previous case cannot satisfy the
        // checks.
        QFile::remove(output);
        QStringList arguments{QStringLiteral("print"), QStringLiteral("--form"), QString::fromUtf8(c.form)};
        // An empty answer starts with '\0', so no flag is added and the tool's default answer
        // applies.
        if (*c.answer)
            arguments << QString::fromUtf8(c.answer);
        const ToolRun run = RunTool(home, arguments << database << output);
        if (c.pages == 0) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_FALSE(QFile::exists(output));
            // A declined run reports its answer to the question on stderr as "-> Nein".
            EXPECT_TRUE(run.err.contains(QStringLiteral("-> Nein"))) << run.err.toStdString();
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(PdfPageCount(output), c.pages);
    }
}

TEST_F(AbiturzeugnisPrintTest, ACertificateWithATableErrorIsPrintedOnlyWhenTheOptionsAllowIt)
{
    // Greta Lange (index 10) passes her tests, but her examination table reports an error
    // (only three written examinations).
    const QString output = home.filePath(QStringLiteral("Zeugnis.pdf"));
    const auto printGreta = [&] {
        return RunTool(home,
                       {QStringLiteral("print"), QStringLiteral("--form"), QStringLiteral("abiturzeugnis"),
                        QStringLiteral("--index"), QStringLiteral("10"), sample, output});
    };
    // Without the settings, the certificate at index 10 is refused with status 1, and the table
    // error is named with code 30.
    ToolRun run = printGreta();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Kein Zeugnis für Greta Lange:\n")) &&
                run.err.contains(QStringLiteral("Prüfungsfächer-Tabelle\nein Zuordnungsfehler (Code:30)")))
        << run.err.toStdString();

    // "Zeugnis trotz Testfehler" in the program settings and the print options: printed, the
    // error named, status 3.
    Session session;
    // Both the program setting ZeugnisTrotzFehler and the print option ZeugnisTrotzTestfehler are
    // set here and written into `home` before the second run.
    SetDefaultProgramSettings(session.programSettings);
    session.programSettings.ZeugnisTrotzFehler = 1;
    EnterSchoolValues(session);
    session.printOptions.ZeugnisTrotzTestfehler = 1;
    const QString folder = home.path() + QLatin1Char('/');
    ASSERT_TRUE(WriteProgramSettings(folder, session.programSettings).ok());
    ASSERT_TRUE(WritePrintOptions(folder, session.printOptions).ok());
    run = printGreta();
    // Status 3 marks a run that printed although an error was reported. The four pages are written
    // and the error text appears on stderr.
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    EXPECT_EQ(PdfPageCount(output), 4);
    EXPECT_TRUE(
        run.err.contains(QStringLiteral("Abitur-Zeugnis: Greta Lange\n\nDie Erstellung eines Zeugnisses")))
        << run.err.toStdString();
}
