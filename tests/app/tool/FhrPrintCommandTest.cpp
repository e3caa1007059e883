/*
 * Print tests for the two FHR forms on a database of two students who left the upper school,
 * written in SetUp. Anna's credits for pair 1 are computed with FHRCompute before the image is
 * written; Lena has no subjects. The POSIX tests read the PDF back page by page with poppler's
 * tools. The others check exit codes, page counts and refusal messages on stderr, so they also run
 * on Windows.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "ToolRun.h"
#include "compute/FhrCompute.h"
#include "data/Catalogue.h"
#include "data/Defaults.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Anna Muster passes the FHR test for the pair 1 + 2; Lena Leer has no subjects and is refused.
// Both left the upper school, so a group's certificates are for them.
class FhrPrintCommandTest : public PrintToolFixture {
protected:
    // The base fixture prints into this file in its directory; output below is its full path.
    FhrPrintCommandTest() : PrintToolFixture(QStringLiteral("FHR.pdf")) {}

    void SetUp() override
    {
        PrintToolFixture::SetUp();
        // An ASSERT failing in the base SetUp only returns from that function, so the failure is
        // checked here before going on.
        ASSERT_FALSE(HasFatalFailure());
        StudentRecord anna = RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster").left();
        anna.Geburtsdatum.set("03.04.2006");
        anna.Vollanschrift.set("Am Markt 1, 19055 Schwerin");
        // Value-initialised, then filled with the defaults that FHRCompute needs.
        SubjectCatalogue catalogue{};
        SetDefaultCatalogue(catalogue);
        AbiturDefinitions definitions{};
        SetDefaultAbiturDefinitions(definitions);
        FHRCompute(anna, 1, catalogue, definitions);  // the credits of 1 + 2 as set
        const StudentRecord lena = RecordBuilder().name("Lena", "Leer").left();
        // Anna is index 0 and Lena index 1, which the --index options below rely on.
        ASSERT_TRUE(WriteBytes(database, DatabaseImage(3, 2, 2, Version3Body({anna, lena}))));
    }
};

}  // namespace

#ifdef Q_OS_UNIX
// Read back with poppler's tools (pdftotext, pdfinfo), which are Linux programs: the Windows
// build writes the same PDFs, which its installer check reads back from outside.
using FhrPrintCommandPosixTest = FhrPrintCommandTest;

TEST_F(FhrPrintCommandPosixTest, InternalPrintoutOfTheComputedPair)
{
    const ToolRun run = print({"--form", "fhr-intern", "--pair", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The internal printout of one student fits on a single page.
    const QStringList pages = PdfPages(output);
    ASSERT_EQ(pages.size(), 1);
    for (const char* text :
         {"Schulischer Teil der Fachhochschulreife", "Gymnasium am Dom", "Muster, Anna", "LEISTUNGEN", "Sem.",
          "GESAMTQUALIFIKATION", "Tutor(in)", "Velmora 4.0 (Velmora-Projekt) / Dom"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
}

TEST_F(FhrPrintCommandPosixTest, CertificateFromTheCreditsAsSetOnTwoPages)
{
    const ToolRun run = print({"--form", "fhr-bescheinigung", "--pair", "1"});
    // The certificate's questions are answered with yes when the call gives no answer, as the err
    // check below counts.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = PdfPages(output);
    ASSERT_EQ(pages.size(), 2);
    for (const char* text :
         {"Gymnasium am Dom Schwerin", "Bescheinigung", "über den schulischen Teil der Fachhochschulreife",
          "Anna Muster", "03.04.2006", "Am Markt 1, 19055 Schwerin", "in Worten"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"LEISTUNGEN", "Hauptfächer", "Deutsch", "Schulleiterin / Schulleiter",
                             "Für die Umsetzung der Noten in Punkte gilt:"})
        EXPECT_TRUE(pages[1].contains(QString::fromUtf8(text))) << text;
    // Both page questions were answered with yes.
    EXPECT_EQ(run.err.count(QStringLiteral("-> Ja")), 2);
}
#endif

TEST_F(FhrPrintCommandTest, RefusedStudentsGetNoPage)
{
    // Lena alone is selected; with nothing printable, the run fails and writes no PDF.
    ToolRun run = print({"--form", "fhr-intern", "--pair", "1", "--index", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(run.err.contains(QStringLiteral("Für Lena Leer wird NICHT gedruckt")))
        << run.err.toStdString();
    // Lena's reasons follow as an indented list whose items start with "  [".
    EXPECT_TRUE(run.err.contains(QStringLiteral("  ["))) << run.err.toStdString();

    // The group: Lena is listed, Anna printed.
    run = print({"--form", "fhr-bescheinigung", "--pair", "1", "--all"});
    // A group run succeeds as long as at least one student is printed.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Für Lena Leer wird NICHT gedruckt")));
    // Two pages: only Anna's certificate.
    ASSERT_EQ(PdfPageCount(output), 2);
#ifdef Q_OS_UNIX  // the text is read back with pdftotext
    EXPECT_TRUE(PdfPages(output)[0].contains(QStringLiteral("Anna Muster")));
#endif
}

TEST_F(FhrPrintCommandTest, BestPairCertificateIsPrintedAndWrongPairsAreRefused)
{
    ToolRun run = print({"--form", "fhr-bescheinigung", "--pair", "best"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(PdfPageCount(output), 2);
    // Removing the PDF keeps the later page count from reading this run's file.
    QFile::remove(output);

    for (const QStringList& options :
         {QStringList{"--form", "fhr-intern"}, QStringList{"--form", "fhr-intern", "--pair", "4"}}) {
        run = print(options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Aufruf: velmora-tool print")));
    }

    run = print({"--form", "fhr-intern", "--pair", "best"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The internal printout with the best pair is again a single page.
    EXPECT_EQ(PdfPageCount(output), 1);
}
