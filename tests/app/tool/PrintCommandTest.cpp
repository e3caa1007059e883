/*
 * Tests the print command against a three-record database: Anna passes, Ben has open written
 * results, and Ida is inactive. The fixture writes this database in SetUp, and each test calls the
 * fixture's print helper with form options. Where poppler's tools are available, the tests read
 * the resulting PDF back page by page. The other tests check the exit codes and stderr texts for
 * cases that print nothing, and that no output file is left behind. The last test checks that
 * stderr stays free of Qt notices unless debugging is switched on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <vector>

#include "ToolRun.h"
#include "support/DatabaseImages.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class PrintCommandTest : public PrintToolFixture {
protected:
    PrintCommandTest() : PrintToolFixture(QStringLiteral("Ausdruck.pdf")) {}

    void SetUp() override
    {
        PrintToolFixture::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so this check stops here instead
        // of writing the database over a broken fixture.
        ASSERT_FALSE(HasFatalFailure());
        const StudentRecord failing =
            RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Offen").writtenResultsOpen();
        StudentRecord inactive = RecordBuilder(RecordBuilder::typicalStudent()).name("Ida", "Pause");
        // Ida is marked inactive so that group printing can be shown to skip her.
        inactive.aktiv = kInactive;
        const std::vector<StudentRecord> records = {
            RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster"), failing, inactive};
        // Record order sets the index the tests use: 0 is Anna, 1 is Ben, 2 is Ida.
        ASSERT_TRUE(WriteBytes(database, DatabaseImage(3, 3, 3, Version3Body(records))));
    }
};

}  // namespace

#ifdef Q_OS_UNIX
// Read back with poppler's tools (pdftotext, pdfinfo), which are Linux programs: the Windows
// build writes the same PDFs, which its installer check reads back from outside.
using PrintCommandPosixTest = PrintCommandTest;

TEST_F(PrintCommandPosixTest, OneStudentsFormAndItsErrorSheetReadBackFromThePdf)
{
    const ToolRun run = print({QStringLiteral("--form"), QStringLiteral("abiturergebnis"),
                               QStringLiteral("--index"), QStringLiteral("1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = PdfPages(output);
    // The form and its error sheet: Ben fails, so the result form is followed by one error page.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Gymnasium am Dom")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Abitur-Ergebnis")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Offen, Ben")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Sie haben die Hochschulreife NICHT erworben.")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Velmora 4.0 (Velmora-Projekt) / Dom")));
    EXPECT_TRUE(
        pages[1].contains(QStringLiteral("Das obengenannte Ziel (des Tests / der Berechnungen) wurde NICHT "
                                         "erreicht!")));
}

TEST_F(PrintCommandPosixTest, TheGroupPrintsEveryActiveStudentInOrder)
{
    const ToolRun run =
        print({QStringLiteral("--form"), QStringLiteral("leistungsstand"), QStringLiteral("--all")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pages = PdfPages(output);
    // Two pages, not three: the inactive record is left out of the group print.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Muster, Anna")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Offen, Ben")));
}
#endif

// Each case here fails before a PDF exists, so the output path must stay absent.
TEST_F(PrintCommandTest, NothingToPrintWritesNoFile)
{
    // The error sheet of a student who passes: there is none.
    ToolRun run = print({QStringLiteral("--form"), QStringLiteral("fehlerblatt"), QStringLiteral("--index"),
                         QStringLiteral("0")});
    // Anna (index 0) passes, so her error sheet has no content, and the run ends with exit code 1.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Es wurde nichts gedruckt")));
    EXPECT_FALSE(QFile::exists(output));

    // Index 7 is beyond the three records, so this is a data error (exit 1), not a usage error.
    run = print({QStringLiteral("--form"), QStringLiteral("zulassung"), QStringLiteral("--index"),
                 QStringLiteral("7")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("keinen Datensatz 7")));
    EXPECT_FALSE(QFile::exists(output));

    // Neither --index nor --all is given, so the usage text appears with exit code 2.
    run = print({QStringLiteral("--form"), QStringLiteral("zeugnis")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Aufruf: velmora-tool print")));
}

TEST_F(PrintCommandTest, AnIndexThatIsNoRecordNumberIsAUsageError)
{
    // A negative number, a non-numeric word, and --all together with --index are all rejected as
    // usage errors.
    const QStringList cases[] = {
        {QStringLiteral("--index"), QStringLiteral("-1")},
        {QStringLiteral("--index"), QStringLiteral("eins")},
        {QStringLiteral("--all"), QStringLiteral("--index"), QStringLiteral("1")},
    };
    for (const QStringList& choice : cases) {
        SCOPED_TRACE(choice.join(QLatin1Char(' ')).toStdString());
        const ToolRun run =
            print(QStringList{QStringLiteral("--form"), QStringLiteral("zulassung")} + choice);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("Aufruf: velmora-tool print"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
}

TEST_F(PrintCommandTest, AMissingOutputFolderIsReportedBeforeTheFirstQuestion)
{
    // The parent folder does not exist. The tool must notice this before it asks whether to print
    // the next page.
    output = home.filePath(QStringLiteral("fehlt/Zeugnis.pdf"));
    const ToolRun run = print({QStringLiteral("--form"), QStringLiteral("abiturzeugnis"),
                               QStringLiteral("--index"), QStringLiteral("0")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden:\nden Ordner ")
                                       .arg(QDir::toNativeSeparators(output))))
        << run.err.toStdString();
    // The page prompt must not appear, which shows that the error came before any interaction.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Soll jetzt die Seite")));
}

TEST_F(PrintCommandTest, StderrCarriesOnlyTheToolsOwnMessagesUnlessDebugging)
{
    // Without a runtime folder Qt would tell about the one it picks.
    const auto run = [&](bool debugging) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing the runtime folder variable provokes Qt's own notice about it, which the tool
        // must suppress unless debugging.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Removing any inherited VELMORA_DEBUG keeps the non-debug run independent of the caller's
        // environment.
        environment.remove(QStringLiteral("VELMORA_DEBUG"));
        if (debugging)
            environment.insert(QStringLiteral("VELMORA_DEBUG"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(environment);
        // The tool is started directly, rather than through print(), so that this environment
        // applies. The home folder, database and output are passed as in the other runs.
        StartTool(process, {QStringLiteral("--home"), home.path(), QStringLiteral("print"),
                            QStringLiteral("--form"), QStringLiteral("leistungsstand"), database, output});
        // If the tool does not finish within 60 seconds, whatever it has written to stderr so far
        // is returned.
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardError());
    };
    EXPECT_EQ(run(false), QString());
#ifdef Q_OS_UNIX  // the runtime folder is a Linux desktop's
    // In debug mode Qt's notice passes through, which shows that the quiet run really filtered it
    // rather than never producing it.
    EXPECT_TRUE(run(true).contains(QStringLiteral("XDG_RUNTIME_DIR"))) << "Qt's notice is gone altogether";
#endif
}
