#include <gtest/gtest.h>

#include "commands/AbiturzeugnisPreparation.h"
#include "data/Conversions.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/RecordBuilder.h"
#include "support/TemporaryFolder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

StudentRecord Failing()
{
    return RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Offen").writtenResultsOpen();
}

class AbiturzeugnisPreparationTest : public CommandFixture {
protected:
    AbiturzeugnisPreparationTest() { FillTestCatalogue(session.testCatalogue, false); }
};

}  // namespace

TEST_F(AbiturzeugnisPreparationTest, APassingStudentGetsTheNumbersAndTables)
{
    const PreparedAbiturzeugnis p =
        PrepareAbiturzeugnis(session, RecordBuilder::typicalStudent(), print::kDruckmodusPrint);
    EXPECT_FALSE(p.refused);
    EXPECT_EQ(p.findings, 0);
    EXPECT_TRUE(p.tableMessages.isEmpty());
    EXPECT_EQ(session.resultTexts.titel, "Abiturergebnis (Anna Muster)");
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
    for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, true}, Case{1, 1, false}}) {
        session.programSettings.ZeugnisTrotzFehler = c.setting;
        session.printOptions.ZeugnisTrotzTestfehler = c.option;
        const PreparedAbiturzeugnis p = PrepareAbiturzeugnis(session, Failing(), print::kDruckmodusPrint);
        EXPECT_GT(p.findings, 0);
        EXPECT_EQ(p.refused, c.refused) << c.setting << c.option;
    }
    EXPECT_TRUE(FailedTestsText(session).contains(QStringLiteral("[160] ")));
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
    folder.write(QStringLiteral("Wappen.png"), QByteArray("\x89PNG"));
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).subject(13, "Astronomie");
    const PreparedAbiturzeugnis p = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    EXPECT_EQ(p.job.wappen, QByteArray("\x89PNG"));
    ASSERT_EQ(p.tableMessages.size(), 1);
    EXPECT_TRUE(p.tableMessages[0].contains(QStringLiteral("(Code:10000 (13))")));
    EXPECT_TRUE(p.tableErrors());
}

TEST_F(AbiturzeugnisPreparationTest, AnUnreadableCoatOfArmsIsReportedAndThePlainShieldStandsIn)
{
    TemporaryFolder folder;
    session.programFolder = folder.path();
    folder.blockWithFolder(QStringLiteral("Wappen.png"));
    const PreparedAbiturzeugnis p =
        PrepareAbiturzeugnis(session, RecordBuilder::typicalStudent(), print::kDruckmodusPreview);
    EXPECT_TRUE(p.job.wappen.isEmpty());
    ASSERT_EQ(p.tableMessages.size(), 1);
    EXPECT_TRUE(p.tableMessages[0].startsWith(QStringLiteral("Das Wappen \"") + folder.file("Wappen.png")));
    EXPECT_TRUE(p.tableMessages[0].contains(QStringLiteral("Ersatzwappen")));
    EXPECT_FALSE(p.tableErrors());  // a picture that cannot be read is no table error
}

TEST_F(AbiturzeugnisPreparationTest, RemarksTooLongForPageFourAreReportedBeforePrinting)
{
    StudentRecord record = RecordBuilder::typicalStudent();
    std::string remarks;
    for (int line = 0; line < 21; ++line)
        remarks += "Zeile\r\n";
    TextToArray(remarks, record.Bemerkungen, 1000);
    const PreparedAbiturzeugnis p = PrepareAbiturzeugnis(session, record, print::kDruckmodusPreview);
    ASSERT_EQ(p.tableMessages.size(), 1);
    EXPECT_TRUE(
        p.tableMessages[0].startsWith(QStringLiteral("Die Zeugnisbemerkungen passen auch in kleinster")));
    EXPECT_FALSE(p.tableErrors());
    EXPECT_FALSE(p.refused);
}
