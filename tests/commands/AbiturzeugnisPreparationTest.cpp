/*
 * Tests PrepareAbiturzeugnis, which turns a student record into a PreparedAbiturzeugnis. The
 * result holds the job texts and subject tables, the number of test findings and whether they
 * refuse the certificate, the subject table messages, and the coat-of-arms bytes or a message
 * explaining why they are left off. The fixture fills the test catalogue and the school values.
 * The coat-of-arms tests point session.programFolder at a TemporaryFolder and place different
 * things at Wappen.png. The texts built by FailedTestsText and PrintDespiteFindingsWarning are
 * checked as well.
 */
#include <gtest/gtest.h>

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <functional>

#include "commands/certificates/AbiturzeugnisPreparation.h"
#include "data/Conversions.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class AbiturzeugnisPreparationTest : public CommandFixture {
protected:
    AbiturzeugnisPreparationTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        EnterSchoolValues(session);
    }
};

}  // namespace

TEST_F(AbiturzeugnisPreparationTest, APassingStudentGetsTheNumbersAndTables)
{
    // The typical student in print mode gives no findings and no table messages, the title names
    // the student, and entry 1 of both subject tables is 1.
    const PreparedAbiturzeugnis p =
        PrepareAbiturzeugnis(session, RecordBuilder::typicalStudent(), print::kDruckmodusPrint);
    EXPECT_FALSE(p.refused());
    EXPECT_EQ(p.findings, 0);
    EXPECT_TRUE(p.tableMessages.isEmpty());
    EXPECT_EQ(p.job.texts.titel, "Abiturergebnis (Anna Muster)");
    EXPECT_NE(p.job.texts.number(4).get(), "");
    EXPECT_EQ(p.job.faecherTabelle[1], 1);  // Deutsch
    EXPECT_EQ(p.job.pruefungsfaecherTabelle[1], 1);
    EXPECT_TRUE(p.job.wappen.isEmpty());  // no picture in the program folder
}

TEST_F(AbiturzeugnisPreparationTest, FindingsRefuseUnlessBothOptionsAllowPrinting)
{
    struct Case {
        Word setting;
        Word option;
        bool refused;
    };
    // All four combinations of the program setting and the print option. Findings are counted
    // every time, but only the combination 1 and 1 keeps the certificate from being refused.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, false}}) {
        session.programSettings.ZeugnisTrotzFehler = c.setting;
        session.printOptions.ZeugnisTrotzTestfehler = c.option;
        const PreparedAbiturzeugnis p =
            PrepareAbiturzeugnis(session, StudentWithOpenWrittenResults(), print::kDruckmodusPrint);
        EXPECT_GT(p.findings, 0);
        EXPECT_EQ(p.refused(), c.refused) << c.setting << c.option;
        // FailedTestsText lists the failed tests of the catalogue with their numbers in brackets,
        // and "[160] " must be among them for this student.
        EXPECT_TRUE(
            FailedTestsText(session.testCatalogue, p.job.testResults).contains(QStringLiteral("[160] ")));
    }
    // The warning puts the number of findings into its first sentence.
    EXPECT_EQ(
        PrintDespiteFindingsWarning(3),
        QStringLiteral("Bei der Berechnung des Abiturergebnis trat(en) 3 Fehler auf!\rLaut eingestellter "
                       "Druck- und Programm-Optionen wird trotzdem ein Zeugnis gedruckt!\rPrüfen Sie "
                       "unbedingt die Rechtmäßigkeit dieses Zeugnisses!"));
}

TEST_F(AbiturzeugnisPreparationTest, TableErrorsAndTheSchoolsCoatOfArms)
{
    TemporaryFolder folder;
    session.programFolder = folder.path();
    session.printOptions.Wappen = 1;
    // These four bytes come back unchanged in job.wappen when Wappen is switched on.
    folder.write(QStringLiteral("Wappen.png"), QByteArray("\x89PNG"));
    // The unplaced subject gives exactly one table message with its code, and tableErrors reports
    // it.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).subject(13, "Astronomie");
    const PreparedAbiturzeugnis p = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    EXPECT_EQ(p.job.wappen, QByteArray("\x89PNG"));
    ASSERT_EQ(p.tableMessages.size(), 1);
    EXPECT_TRUE(p.tableMessages[0].contains(QStringLiteral("(Code:10000 (13))")));
    EXPECT_TRUE(p.tableErrors());
}

// Whatever stands in the place of the coat of arms, the certificate is prepared at once without a
// picture, and one message names the file and the reason. A FIFO without a writer and a link to an
// endless device are never read.
TEST_F(AbiturzeugnisPreparationTest, AMissingOrUnusableCoatOfArmsIsReportedAndLeftOff)
{
    // Each case names the situation, a function that puts something at the picture's path, and the
    // reason expected in the message.
    const struct {
        const char* what;
        std::function<void(const TemporaryFolder&, const QString& path)> place;
        const char* reason;
    } cases[] = {
        {"missing", [](const TemporaryFolder&, const QString&) {},
         "Die Datei fehlt, \"Wappen drucken\" ist aber eingeschaltet."},
        {"a folder",
         [](const TemporaryFolder& folder, const QString&) { folder.blockWithFolder("Wappen.png"); },
         "Sie ist keine gewöhnliche Datei."},
#ifdef Q_OS_UNIX  // Windows has neither in a folder; its device names are no name of a picture
        {"a FIFO",
         [](const TemporaryFolder&, const QString& path) {
             // Nothing ever writes to this FIFO, so opening it for reading could block. The time
             // limit below shows that the file type is checked first.
             ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         },
         "Sie ist keine gewöhnliche Datei."},
        {"a link to /dev/zero",
         [](const TemporaryFolder&, const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
         "Sie ist keine gewöhnliche Datei."},
#endif
        {"too large",
         [](const TemporaryFolder&, const QString& path) {
             QFile file(path);
             // One byte over kLargestWappenFile is refused by size alone.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(kLargestWappenFile + 1));
         },
         "Die Datei ist größer als 8 MB."},
        {"no picture",
         [](const TemporaryFolder& folder, const QString&) { folder.write("Wappen.png", "kein Bild"); },
         "Die Datei ist kein lesbares Bild."},
    };
    // The programs plug in the renderer's decoder; here a stand-in that knows no picture.
    session.pictureCheck = [](const QByteArray&) {
        return QStringLiteral("Die Datei ist kein lesbares Bild.");
    };
    session.printOptions.Wappen = 1;
    for (const auto& c : cases) {
        // A new folder per case means nothing left over from the previous case is found at the
        // path.
        TemporaryFolder folder;
        session.programFolder = folder.path();
        const QString path = folder.file(QStringLiteral("Wappen.png"));
        c.place(folder, path);
        QElapsedTimer timer;
        timer.start();
        const PreparedAbiturzeugnis p =
            PrepareAbiturzeugnis(session, RecordBuilder::typicalStudent(), print::kDruckmodusPreview);
        // Every case must finish within a second, which would fail if the FIFO or /dev/zero were
        // read.
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
        EXPECT_TRUE(p.job.wappen.isEmpty()) << c.what;
        EXPECT_TRUE(p.tableMessages.isEmpty()) << c.what;
        // The message quotes the path with native separators, then the case's reason, and says
        // that the certificate is printed without the coat of arms.
        EXPECT_EQ(p.wappenMessage, QStringLiteral("Das Wappen \"%1\" kann nicht gedruckt werden: %2\r"
                                                  "Das Zeugnis wird ohne Wappen gedruckt.")
                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.reason)))
            << c.what;
    }

    // With "Wappen drucken" off the file is not even looked at.
    session.printOptions.Wappen = 0;
    // The last case's folder is already deleted, so looking at the file would report it missing.
    // An empty message proves it was not looked at.
    const PreparedAbiturzeugnis off =
        PrepareAbiturzeugnis(session, RecordBuilder::typicalStudent(), print::kDruckmodusPreview);
    EXPECT_TRUE(off.wappenMessage.isEmpty());
}

TEST_F(AbiturzeugnisPreparationTest, RemarksTooLongForPageFourAreReportedBeforePrinting)
{
    StudentRecord record = RecordBuilder::typicalStudent();
    std::string remarks;
    // Twenty-one short lines are more than page 4 holds, even in the smallest font.
    for (int line = 0; line < 21; ++line)
        remarks += "Zeile\r\n";
    // The remarks are copied into the record's Bemerkungen field, limited to 1000.
    TextToArray(remarks, record.Bemerkungen, 1000);
    const PreparedAbiturzeugnis p = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    ASSERT_EQ(p.tableMessages.size(), 1);
    EXPECT_TRUE(
        p.tableMessages[0].startsWith(QStringLiteral("Die Zeugnisbemerkungen passen auch in kleinster")));
    // The overflow is reported as a table message, but it counts neither as a table error nor as a
    // reason to refuse.
    EXPECT_FALSE(p.tableErrors());
    EXPECT_FALSE(p.refused());
}
