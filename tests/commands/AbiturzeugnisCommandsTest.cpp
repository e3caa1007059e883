/*
 * Tests AbiturzeugnisDruckVorbereitung, which prepares the Abitur certificate for the current
 * record and previews it, prints it, or offers it in a window of buttons, depending on
 * Papierzufuehrung. The fixture fills the test catalogue, enters the school values and loads one
 * typical student, Anna Muster. ScriptedUi records every print request and message and replays
 * queued answers to the questions. The tests cover four A4 pages (mode 0) with a question per
 * page, A3 sheets (modes 2 and 3), the button window (mode 1), the gate that refuses a certificate
 * when tests find errors, and subject table errors that still let the certificate through.
 */
#include <gtest/gtest.h>

#include "commands/certificates/AbiturzeugnisCommands.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Every test gets a fresh fixture, so print options set in one test never reach another.
class AbiturzeugnisCommandsTest : public CommandFixture {
protected:
    AbiturzeugnisCommandsTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        EnterSchoolValues(session);
        useRecords({RecordBuilder(RecordBuilder::typicalStudent()).name("Anna", "Muster")});
    }

    // Lists the delivery way of each recorded print request in order, so a test checks both how
    // many jobs were made and whether each was previewed or printed.
    std::vector<PrintWay> ways() const
    {
        std::vector<PrintWay> result;
        for (const PrintRequest& request : ui.printed)
            result.push_back(request.way);
        return result;
    }

    // Records print requests, shown messages and windows, and hands out the answers queued with
    // answerNext one question at a time.
    ScriptedUi ui;
};

// The question for page 1. Finding it among the shown texts shows that page 1 was asked about
// instead of printed at once.
const QString kQuestion1 =
    QStringLiteral("Abitur-Zeugnis: Anna Muster\r\rSoll jetzt die Seite 1 ausgedruckt werden?");

}  // namespace

TEST_F(AbiturzeugnisCommandsTest, SinglePagesPreviewInOneWindowAndPrintAfterTheirQuestions)
{
    // In mode 0 a preview puts all four A4 pages into one request and asks nothing.
    session.printOptions.Papierzufuehrung = 0;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Preview);
    EXPECT_EQ(ways(), std::vector<PrintWay>{PrintWay::Preview});
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].document.pages.size(), 4u);
    EXPECT_TRUE(ui.shown.empty());

    // Only the necessary questions: page 1 at once, pages 2 to 4 still ask.
    ui.printed.clear();
    // With nurNotwendigeDialoge set, page 1 prints unasked. The three answers go to pages 2, 3 and
    // 4, so Yes, No, Yes prints pages 1, 2 and 4.
    session.printOptions.nurNotwendigeDialoge = 1;
    ui.answerNext(true);
    ui.answerNext(false);
    ui.answerNext(true);
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{QStringLiteral("Anna Muster (Seite1)"),
                                                   QStringLiteral("Anna Muster (Seite2)"),
                                                   QStringLiteral("Anna Muster (Seite4)")}));
    // Three questions were shown, the first one about page 2, which confirms that page 1 was never
    // asked.
    ASSERT_EQ(ui.shown.size(), 3u);
    EXPECT_EQ(ui.shown[0].text,
              QStringLiteral("Abitur-Zeugnis: Anna Muster\r\rSoll jetzt die Seite 2 ausgedruckt werden?"));

    // Otherwise page 1 asks too.
    ui.printed.clear();
    ui.shown.clear();
    // With the option off, page 1 asks too. Four No answers refuse every page, and allAnswersUsed
    // proves that exactly four questions came.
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
    // Mode 3 prints both A3 landscape sheets as one job without a question.
    session.printOptions.Papierzufuehrung = 3;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    ASSERT_EQ(ways(), std::vector<PrintWay>{PrintWay::Print});
    EXPECT_EQ(ui.printed[0].document.pages.size(), 2u);
    EXPECT_EQ(ui.printed[0].document.pages[0].format, print::PageFormat::A3Landscape);

    ui.printed.clear();
    // Mode 2 previews both sheets in one request.
    session.printOptions.Papierzufuehrung = 2;
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Preview);
    EXPECT_EQ(ways(), std::vector<PrintWay>{PrintWay::Preview});

    // By hand: a question per sheet.
    ui.printed.clear();
    // Printing in mode 2 asks once per sheet, starting with the page 1 question. Two Yes answers
    // give two jobs of one sheet each.
    ui.answerNext(true);
    ui.answerNext(true);
    AbiturzeugnisDruckVorbereitung(session, ui, PrintDelivery::Print);
    EXPECT_EQ(ways(), (std::vector<PrintWay>{PrintWay::Print, PrintWay::Print}));
    EXPECT_EQ(ui.shown.at(0).text, kQuestion1);
    EXPECT_EQ(ui.printed[1].document.pages.size(), 1u);
}

TEST_F(AbiturzeugnisCommandsTest, TheTestGate)
{
    // This student's open written results make the tests fail. With the default options the
    // certificate is refused and only the test results window opens.
    useRecords({StudentWithOpenWrittenResults()});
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

TEST_F(AbiturzeugnisCommandsTest, PageQuestionsFollowTheOptionAndTheAnswers)
{
    // One row per combination: the paper mode, the option, the answers in order, the pages
    // expected to be asked about, the job names expected, and the page format of every job.
    struct Case {
        Word paper;
        Word onlyNecessary;
        std::vector<bool> answers;
        std::vector<int> asked;     // the pages asked about, in order
        std::vector<QString> jobs;  // the jobs printed, in order
        print::PageFormat format;
    };
    const QString page1 = QStringLiteral("Anna Muster (Seite1)");
    const QString page2 = QStringLiteral("Anna Muster (Seite2)");
    const QString page3 = QStringLiteral("Anna Muster (Seite3)");
    const QString page4 = QStringLiteral("Anna Muster (Seite4)");
    const auto a4 = print::PageFormat::A4Portrait;
    const auto a3 = print::PageFormat::A3Landscape;
    // In mode 0 each A4 page is its own job, and in mode 2 the two A3 sheets are named Seite1 and
    // Seite2. With the option set, page 1 always prints, so the answers start at page 2.
    const Case cases[] = {
        {0, 0, {true, false, true, false}, {1, 2, 3, 4}, {page1, page3}, a4},
        {0, 0, {false, true, false, true}, {1, 2, 3, 4}, {page2, page4}, a4},
        {0, 1, {false, false, false}, {2, 3, 4}, {page1}, a4},  // No throughout: page 1 all the same
        {0, 1, {true, true, true}, {2, 3, 4}, {page1, page2, page3, page4}, a4},
        {2, 0, {false, true}, {1, 2}, {page2}, a3},
        {2, 0, {true, false}, {1, 2}, {page1}, a3},
        {2, 1, {false}, {2}, {page1}, a3},
        {2, 1, {true}, {2}, {page1, page2}, a3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Papierzufuehrung " << c.paper << ", nur notwendige Dialoge "
                                          << c.onlyNecessary << ", first answer " << c.answers.front());
        // A fresh ScriptedUi per row keeps answers and records from leaking between rows. The
        // session is shared, so every row sets both options itself.
        ScriptedUi run;
        session.printOptions.Papierzufuehrung = c.paper;
        session.printOptions.nurNotwendigeDialoge = c.onlyNecessary;
        for (bool answer : c.answers)
            run.answerNext(answer);
        AbiturzeugnisDruckVorbereitung(session, run, PrintDelivery::Print);
        std::vector<QString> asked;
        for (int page : c.asked)
            asked.push_back(AbiturzeugnisPageQuestion(session.database.current(), page));
        EXPECT_EQ(run.texts(), asked);
        EXPECT_EQ(run.jobNames(), c.jobs);
        for (const PrintRequest& request : run.printed) {
            EXPECT_EQ(request.way, PrintWay::Print);
            // In this printing path each job carries exactly one page or sheet.
            ASSERT_EQ(request.document.pages.size(), 1u);
            EXPECT_EQ(request.document.pages[0].format, c.format);
        }
        EXPECT_TRUE(run.allAnswersUsed());
    }
}

TEST_F(AbiturzeugnisCommandsTest, CertificateWindowDeliversEachPageSheetAndTheWhole)
{
    // Mode 1 opens the button window instead of delivering directly.
    session.printOptions.Papierzufuehrung = 1;
    // Shifts in tenths of a millimetre. A4 page N: N mm to the right, 2N mm down; A3 sheet N:
    // 10 + N mm to the right, N mm up.
    std::int32_t* a4[] = {&session.printOptions.RandA4Seite1Links, &session.printOptions.RandA4Seite1Oben,
                          &session.printOptions.RandA4Seite2Links, &session.printOptions.RandA4Seite2Oben,
                          &session.printOptions.RandA4Seite3Links, &session.printOptions.RandA4Seite3Oben,
                          &session.printOptions.RandA4Seite4Links, &session.printOptions.RandA4Seite4Oben};
    // Page N gets 10N tenths to the left and 20N tenths from the top, that is N mm and 2N mm; page
    // 3 becomes 3 mm and 6 mm.
    for (int page = 1; page <= 4; ++page) {
        *a4[2 * page - 2] = 10 * page;
        *a4[2 * page - 1] = 20 * page;
    }
    // 110 and -10 tenths give 11 mm right and 1 mm up for sheet 1. Sheet 2 gets 12 mm and -2 mm.
    session.printOptions.RandA3Seite1Links = 110;
    session.printOptions.RandA3Seite1Oben = -10;
    session.printOptions.RandA3Seite2Links = 120;
    session.printOptions.RandA3Seite2Oben = -20;

    struct Expected {
        const char* button;
        PrintWay way;
        std::size_t pages;
        print::PageFormat format;
        const char* job;
        double left;  // mm, of the first page
        double top;
    };
    const auto a4Format = print::PageFormat::A4Portrait;
    const auto a3Format = print::PageFormat::A3Landscape;
    // Ordered like the window's buttons: a preview and a print for each A4 page, then for each A3
    // sheet, then the whole certificate as a two-sheet A3 set.
    const Expected expected[] = {
        {"Vorschau S.1", PrintWay::Preview, 1, a4Format, "Anna Muster (Seite1)", 1, 2},
        {"Drucken S.1", PrintWay::Print, 1, a4Format, "Anna Muster (Seite1)", 1, 2},
        {"Vorschau S.2", PrintWay::Preview, 1, a4Format, "Anna Muster (Seite2)", 2, 4},
        {"Drucken S.2", PrintWay::Print, 1, a4Format, "Anna Muster (Seite2)", 2, 4},
        {"Vorschau S.3", PrintWay::Preview, 1, a4Format, "Anna Muster (Seite3)", 3, 6},
        {"Drucken S.3", PrintWay::Print, 1, a4Format, "Anna Muster (Seite3)", 3, 6},
        {"Vorschau S.4", PrintWay::Preview, 1, a4Format, "Anna Muster (Seite4)", 4, 8},
        {"Drucken S.4", PrintWay::Print, 1, a4Format, "Anna Muster (Seite4)", 4, 8},
        {"Vorschau (A3) S.1", PrintWay::Preview, 1, a3Format, "Anna Muster (Seite1)", 11, -1},
        {"Drucken (A3) S.1", PrintWay::Print, 1, a3Format, "Anna Muster (Seite1)", 11, -1},
        {"Vorschau (A3) S.2", PrintWay::Preview, 1, a3Format, "Anna Muster (Seite2)", 12, -2},
        {"Drucken (A3) S.2", PrintWay::Print, 1, a3Format, "Anna Muster (Seite2)", 12, -2},
        // The whole certificate: the A3 set, never the window again, and printed without questions.
        {"Gesamt-Vorschau", PrintWay::Preview, 2, a3Format, "Anna Muster (Seite1)", 11, -1},
        {"Gesamt-Ausdruck", PrintWay::Print, 2, a3Format, "Anna Muster (Seite1)", 11, -1},
    };

    // Both requested deliveries must give the same fourteen buttons, because in mode 1 the window
    // decides the way.
    for (PrintDelivery delivery : {PrintDelivery::Preview, PrintDelivery::Print}) {
        ScriptedUi run;
        // Presses every button in order, so run.printed gets one request per button, in the same
        // order as the expected table.
        run.onPrintoutActions = [](const PrintoutActionsContent& window) {
            for (const PrintoutAction& action : window.actions)
                action.run();
        };
        AbiturzeugnisDruckVorbereitung(session, run, delivery);
        ASSERT_EQ(run.actionWindows.size(), 1u);
        const PrintoutActionsContent& window = run.actionWindows[0];
        EXPECT_EQ(window.caption, QStringLiteral("Abitur-Zeugnis"));
        ASSERT_EQ(window.actions.size(), std::size(expected));
        ASSERT_EQ(run.printed.size(), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.button);
            EXPECT_EQ(window.actions[i].caption, QString::fromUtf8(e.button));
            const PrintRequest& request = run.printed[i];
            EXPECT_EQ(request.way, e.way);
            ASSERT_EQ(request.document.pages.size(), e.pages);
            EXPECT_EQ(request.document.jobName, QString::fromUtf8(e.job));
            const print::Page& first = request.document.pages[0];
            EXPECT_EQ(first.format, e.format);
            EXPECT_DOUBLE_EQ(first.shift.left, e.left);
            EXPECT_DOUBLE_EQ(first.shift.top, e.top);
        }
        // The whole set's second sheet keeps its own shift.
        EXPECT_DOUBLE_EQ(run.printed.back().document.pages[1].shift.left, 12);
        // Pressing the buttons, including the whole-certificate ones, opens no second window and
        // shows no message.
        EXPECT_EQ(run.actionWindows.size(), 1u);
        EXPECT_TRUE(run.shown.empty());
        // The last row holds the whole certificate.
        EXPECT_TRUE(window.actions.back().group.isEmpty());
        EXPECT_FALSE(window.actions.front().group.isEmpty());
    }
}
