#include <gtest/gtest.h>

#include "commands/AbiturzeugnisCommands.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

StudentRecord Failing()
{
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Ben", "Offen");
    for (int n = 1; n <= 12; ++n)
        record.row(n).Bewertung_schr.set("--");
    return record;
}

class AbiturzeugnisCommandsTest : public CommandFixture {
protected:
    AbiturzeugnisCommandsTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster")});
    }

    std::vector<PrintWay> ways() const
    {
        std::vector<PrintWay> result;
        for (const PrintRequest& request : ui.printed)
            result.push_back(request.way);
        return result;
    }

    ScriptedUi ui;
};

const QString kQuestion1 =
    QStringLiteral("Abitur-Zeugnis: Anna Muster\r\rSoll jetzt die Seite 1 ausgedruckt werden?");

}  // namespace

TEST_F(AbiturzeugnisCommandsTest, SinglePagesPreviewOneByOneAndPrintAfterTheirQuestions)
{
    session.printOptions.Papierzufuehrung = 0;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Preview);
    EXPECT_EQ(ways(), std::vector<PrintWay>(4, PrintWay::Preview));
    EXPECT_TRUE(ui.shown.empty());

    // Only the necessary questions: page 1 at once, pages 2 to 4 still ask.
    ui.printed.clear();
    session.printOptions.nurNotwendigeDialoge = 1;
    ui.answerNext(true);
    ui.answerNext(false);
    ui.answerNext(true);
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{QStringLiteral("Anna Muster (Seite1)"),
                                                   QStringLiteral("Anna Muster (Seite2)"),
                                                   QStringLiteral("Anna Muster (Seite4)")}));
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Abitur-Zeugnis: Anna Muster\r\rSoll jetzt die Seite 2 ausgedruckt werden?"));

    // Otherwise page 1 asks too.
    ui.printed.clear();
    ui.shown.clear();
    session.printOptions.nurNotwendigeDialoge = 0;
    for (int i = 0; i < 4; ++i)
        ui.answerNext(false);
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_EQ(ui.shown.at(0).text, kQuestion1);
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(AbiturzeugnisCommandsTest, A3Ways)
{
    session.printOptions.Papierzufuehrung = 3;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    ASSERT_EQ(ways(), std::vector<PrintWay>{PrintWay::Print});
    EXPECT_EQ(ui.printed[0].document.pages.size(), 2u);
    EXPECT_EQ(ui.printed[0].document.pages[0].format, print::PageFormat::A3Landscape);

    ui.printed.clear();
    session.printOptions.Papierzufuehrung = 2;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Preview);
    EXPECT_EQ(ways(), std::vector<PrintWay>{PrintWay::Preview});

    // By hand: a question per sheet.
    ui.printed.clear();
    ui.answerNext(true);
    ui.answerNext(true);
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_EQ(ways(), (std::vector<PrintWay>{PrintWay::Print, PrintWay::Print}));
    EXPECT_EQ(ui.shown.at(0).text, kQuestion1);
    EXPECT_EQ(ui.printed[1].document.pages.size(), 1u);
}

TEST_F(AbiturzeugnisCommandsTest, TheTestGate)
{
    useRecords({Failing()});
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_TRUE(ui.printed.empty());
    EXPECT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::TestResults});

    // Both options allow it: the warning, then the certificate.
    session.programSettings.ZeugnisTrotzFehler = 1;
    session.printOptions.ZeugnisTrotzTestfehler = 1;
    session.printOptions.Papierzufuehrung = 3;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    ASSERT_EQ(ui.printed.size(), 1u);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
    EXPECT_TRUE(
        ui.shown[0].text.startsWith(QStringLiteral("Bei der Berechnung des Abiturergebnis trat(en) ")));
}

TEST_F(AbiturzeugnisCommandsTest, TableErrorsAreShownAndTheCertificateStillComes)
{
    // A subject missing from the catalogue: the tests complain too, so both options let the
    // certificate through.
    useRecords(
        {RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster").subject(13, "Astronomie")});
    session.programSettings.ZeugnisTrotzFehler = 1;
    session.printOptions.ZeugnisTrotzTestfehler = 1;
    session.printOptions.Papierzufuehrung = 3;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Preview);
    ASSERT_FALSE(ui.shown.empty());
    const ShownMessage& last = ui.shown.back();
    EXPECT_EQ(last.kind, MessageKind::Error);
    EXPECT_TRUE(last.text.contains(QStringLiteral("(Code:10000 (13))"))) << last.text.toStdString();
    EXPECT_EQ(ways(), std::vector<PrintWay>{PrintWay::Preview});
}
