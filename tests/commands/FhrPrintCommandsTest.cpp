/*
 * Checks how each FHR print menu item runs its command and what print requests reach the scripted
 * UI: preview, print or the actions window, job names, page texts and the page-by-page questions.
 * The fixture fills the test catalogue, print options and school values, then stores the typical
 * student with the pair 1 + 2 credits set by FHRCompute, so her FHR test passes unless a test
 * swaps the record. run() keeps the returned print job so its mode, semester pair and record can
 * be compared with what was printed. A student with no subjects shows the error sheet taking the
 * place of each layout.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/print/FhrPrintCommands.h"
#include "compute/FhrCompute.h"
#include "rules/TestCatalogue.h"
#include "support/CommandFixture.h"
#include "support/DigitalZeugnisSchool.h"
#include "support/PageTexts.h"
#include "support/QtPrinters.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Expected job names and window caption: the internal job carries the student's name, the
// certificate jobs name the page or pages.
const QString kInternalJob = QStringLiteral("Schulischer Teil der Fachhochschulreife (Anna Muster)");
const QString kPage1Job = QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1");
const QString kPage2Job = QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 2");
const QString kBothJob = QStringLiteral("Bescheinigung schul. Teil d. Fachhochschulreife S. 1+2");
const QString kWindowCaption = QStringLiteral("schulischer Teil der Fachhochschulreife");
constexpr PrintDelivery kPrint = PrintDelivery::Print;

// The item as a trace line: family, pair and delivery.
std::string describe(const FhrPrintItem& item)
{
    // Used as SCOPED_TRACE text so a failing case names its item.
    return std::to_string(static_cast<int>(item.family)) + '/' + std::to_string(item.pair) +
           (item.delivery == kPrint ? "/print" : "/preview");
}

// Builders for the three item families; delivery defaults to preview.
FhrPrintItem computed(int pair, PrintDelivery delivery = PrintDelivery::Preview)
{
    return {FhrPrintFamily::Computed, pair, delivery};
}
FhrPrintItem fromCredits(int pair, PrintDelivery delivery = PrintDelivery::Preview)
{
    return {FhrPrintFamily::FromCredits, pair, delivery};
}
FhrPrintItem certificate(int pair, PrintDelivery delivery = PrintDelivery::Preview)
{
    return {FhrPrintFamily::Certificate, pair, delivery};
}

class FhrPrintCommandsTest : public CommandFixture {
protected:
    FhrPrintCommandsTest()
    {
        FillTestCatalogue(session.testCatalogue, false);
        SetDefaultPrintOptions(session.printOptions);
        EnterSchoolValues(session);
        // The typical student with the credits of the pair 1 + 2 as FHRCompute sets them: she
        // passes the FHR test for 1 + 2, computed or as set.
        StudentRecord record = RecordBuilder::typicalStudent().name("Anna", "Muster");
        record.Klasse.set("12a");
        FHRCompute(record, 1, session.catalogue, session.definitions);
        useRecords({record});
    }

    // Keeps the job so tests can compare SemesterVon, Druckmodus and Druckdatensatz with what the
    // command did.
    void run(const FhrPrintItem& item) { job = RunFhrPrintItem(session, ui, item); }

    std::optional<print::PrintJob> job;  // the last item's
    // Texts of one page of one recorded print request.
    QStringList pageTexts(std::size_t request, std::size_t page = 0) const
    {
        return PageTexts(ui.printed.at(request).document.pages.at(page));
    }
    // A student whose FHR test fails: no subjects at all.
    void useFailingStudent() { useRecords({student("Leer", "Lena")}); }
};

}  // namespace

TEST_F(FhrPrintCommandsTest, EachItemStartsItsCommandInItsPrintMode)
{
    // Computed preview gives mode 1, from-credits print 2, certificate preview 3 and certificate
    // print 4.
    EXPECT_EQ(FhrPrintMode(computed(1)), 1);
    EXPECT_EQ(FhrPrintMode(fromCredits(2, kPrint)), 2);
    EXPECT_EQ(FhrPrintMode(certificate(3)), 3);
    EXPECT_EQ(FhrPrintMode(certificate(0, kPrint)), 4);
}

TEST_F(FhrPrintCommandsTest, InternalPrintoutIsPreviewedPrintedOrShownInItsWindow)
{
    const struct {
        FhrPrintItem item;
        Word paperFeed;
        PrintWay way;
        int pair;
    } cases[] = {
        {computed(1), 0, PrintWay::Preview, 1},          {computed(1), 1, PrintWay::Window, 1},
        {computed(1, kPrint), 1, PrintWay::Print, 1},    {fromCredits(1), 0, PrintWay::Preview, 1},
        {fromCredits(1, kPrint), 0, PrintWay::Print, 1},
    };
    // Paper feed 0 previews and 1 moves the computed preview into the window, while print delivery
    // prints whatever the feed.
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.item));
        ui.printed.clear();
        session.printOptions.Papierzufuehrung = c.paperFeed;
        run(c.item);
        ASSERT_EQ(ui.printed.size(), 1u);
        EXPECT_EQ(ui.printed[0].way, c.way);
        EXPECT_EQ(ui.printed[0].document.jobName, kInternalJob);
        if (c.way == PrintWay::Window) {
            EXPECT_EQ(ui.printed[0].caption, kWindowCaption);
        }
        ASSERT_TRUE(job);
        EXPECT_EQ(job->SemesterVon, c.pair);
        EXPECT_EQ(job->Druckmodus, FhrPrintMode(c.item));
        const QStringList texts = pageTexts(0);
        // The page lists the two semesters of the pair before the Deutsch row.
        EXPECT_TRUE(InOrder(texts, {QStringLiteral("%1. Sem.").arg(c.pair),
                                    QStringLiteral("%1. Sem.").arg(c.pair + 1), "Deutsch"}));
        // The printed totals are those the command computed.
        EXPECT_TRUE(texts.contains(QString::fromStdString(job->texts.number(4).get())));
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(FhrPrintCommandsTest, ComputedPairPrintsTheCreditsItStored)
{
    // From the Abitur credits of the typical student: the command credits the pair anew.
    StudentRecord abitur = RecordBuilder::typicalStudent().name("Anna", "Muster");
    useRecords({abitur});
    run(computed(1));
    const StudentRecord& stored = record(0);
    // The stored record differs from the Abitur input: the command credited pair 1, stored it and
    // marked the session dirty.
    EXPECT_NE(std::memcmp(&abitur, &stored, sizeof(StudentRecord)), 0);
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].document.pages[0].texts().size(),
              PageTexts(ui.printed[0].document.pages[0]).size());
    // The job's record is the stored record with the credits the command set.
    ASSERT_TRUE(job);
    // The job prints the record as stored, byte for byte.
    EXPECT_EQ(std::memcmp(&job->Druckdatensatz, &stored, sizeof(StudentRecord)), 0);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(FhrPrintCommandsTest, BestPairPrintsThePairItFoundAndItsCertificate)
{
    session.programSettings.DoppeltNeuErmitteln = 1;  // no question about the doubling marks
    // Pair 0 asks for the best pair; the job records which pair was found, one of 1 to 3.
    run(computed(0));
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].document.jobName, kInternalJob);
    ASSERT_TRUE(job);
    EXPECT_TRUE(job->SemesterVon >= 1 && job->SemesterVon <= 3);

    const int bestPair = job->SemesterVon;

    // The certificate of the same pair: previewed with both pages, or printed page by page.
    ui.printed.clear();
    ui.shown.clear();
    // The certificate with pair 0 lands on the same best pair, previewed as one two-page job
    // without questions.
    run(certificate(0));
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(ui.printed[0].document.jobName, kBothJob);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->SemesterVon, bestPair);
    EXPECT_TRUE(ui.shown.empty());

    ui.printed.clear();
    // Printing asks once per page; two Yes answers give two print requests.
    ui.answerNext(true);
    ui.answerNext(true);
    run(certificate(0, kPrint));
    ASSERT_EQ(ui.printed.size(), 2u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Print);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->SemesterVon, bestPair);
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(FhrPrintCommandsTest, CertificatePreviewShowsBothPagesOrTheWindow)
{
    // Default paper feed: one preview holding both pages.
    run(certificate(1));
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_EQ(ui.printed[0].way, PrintWay::Preview);
    EXPECT_EQ(ui.printed[0].document.jobName, kBothJob);
    EXPECT_EQ(ui.printed[0].document.pages.size(), 2u);
    EXPECT_TRUE(InOrder(pageTexts(0, 0), {"Bescheinigung", "Anna Muster", "1.", "und", "2."}));

    ui.printed.clear();
    // Paper feed 1 opens the actions window instead; the callback runs each action except
    // Gesamt-Ausdruck, giving five requests in the order of the captions.
    session.printOptions.Papierzufuehrung = 1;
    ui.onPrintoutActions = [this](const PrintoutActionsContent& window) {
        QStringList captions;
        for (const PrintoutAction& action : window.actions) {
            captions << action.group + QLatin1Char('/') + action.caption;
            if (action.caption != QStringLiteral("Gesamt-Ausdruck"))
                action.run();
        }
        EXPECT_EQ(captions,
                  (QStringList{"Seite 1 (Bescheinigung)/Vorschau", "Seite 1 (Bescheinigung)/Drucken",
                               "Seite 2 (LEISTUNGEN)/Vorschau", "Seite 2 (LEISTUNGEN)/Drucken",
                               "/Gesamt-Vorschau", "/Gesamt-Ausdruck"}));
        EXPECT_EQ(window.caption, kWindowCaption);
    };
    run(certificate(1));
    ASSERT_EQ(ui.actionWindows.size(), 1u);
    EXPECT_EQ(ui.jobNames(), (std::vector<QString>{kPage1Job, kPage1Job, kPage2Job, kPage2Job, kBothJob}));
    std::vector<PrintWay> ways;
    for (const PrintRequest& request : ui.printed)
        ways.push_back(request.way);
    EXPECT_EQ(ways, (std::vector<PrintWay>{PrintWay::Preview, PrintWay::Print, PrintWay::Preview,
                                           PrintWay::Print, PrintWay::Preview}));
    EXPECT_TRUE(InOrder(pageTexts(0), {"Bescheinigung", "1.", "und", "2."}));
}

TEST_F(FhrPrintCommandsTest, AbiturzeugnisPrintAsksPageByPageUnlessInDuplex)
{
    const QString page1 =
        QStringLiteral("Soll jetzt die Seite 1\rder Fachhochschulreife-Bescheinigung ausgedruckt werden?");
    const QString page2 =
        QStringLiteral("Soll jetzt die Seite 2\rder Fachhochschulreife-Bescheinigung ausgedruckt werden?");
    const struct {
        Word paperFeed;
        Word onlyNecessary;
        std::vector<bool> answers;
        std::vector<QString> questions;
        std::vector<QString> jobs;
    } cases[] = {
        {3, 0, {}, {}, {kBothJob}},
        {0, 0, {true, true}, {page1, page2}, {kPage1Job, kPage2Job}},
        {0, 0, {false, true}, {page1, page2}, {kPage2Job}},
        {0, 1, {false}, {page2}, {kPage1Job}},
        {2, 1, {true}, {page2}, {kPage1Job, kPage2Job}},
    };
    for (const auto& c : cases) {
        // Trace value is feed times ten plus the flag, e.g. 21 for feed 2 with only necessary
        // dialogues.
        SCOPED_TRACE(c.paperFeed * 10 + c.onlyNecessary);
        ui.printed.clear();
        ui.shown.clear();
        session.printOptions.Papierzufuehrung = c.paperFeed;
        session.printOptions.nurNotwendigeDialoge = c.onlyNecessary;
        for (bool answer : c.answers)
            ui.answerNext(answer);
        run(certificate(1, kPrint));
        EXPECT_EQ(ui.texts(), c.questions);
        EXPECT_EQ(ui.jobNames(), c.jobs);
        for (const PrintRequest& request : ui.printed)
            EXPECT_EQ(request.way, PrintWay::Print);
        EXPECT_TRUE(ui.allAnswersUsed());
    }
    ui.printed.clear();
    session.printOptions.Papierzufuehrung = 3;
    // Feed 3 marks the single printed document as duplex.
    run(certificate(1, kPrint));
    ASSERT_EQ(ui.printed.size(), 1u);
    EXPECT_TRUE(ui.printed[0].document.duplex);
}

TEST_F(FhrPrintCommandsTest, TestErrorSheetTakesThePlaceOfEveryLayout)
{
    // A student without subjects fails the test, so each item prints the error sheet by the way
    // its layout would have used, e.g. the window for the from-credits preview with feed 1.
    useFailingStudent();
    const struct {
        FhrPrintItem item;
        Word paperFeed;
        PrintWay way;
    } cases[] = {
        {computed(1), 0, PrintWay::Preview},          {computed(1, kPrint), 0, PrintWay::Print},
        {fromCredits(2), 1, PrintWay::Window},        {certificate(3), 0, PrintWay::Preview},
        {certificate(3, kPrint), 3, PrintWay::Print},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.item));
        ui.printed.clear();
        session.printOptions.Papierzufuehrung = c.paperFeed;
        run(c.item);
        ASSERT_EQ(ui.printed.size(), 1u);
        EXPECT_EQ(ui.printed[0].way, c.way);
        EXPECT_EQ(ui.printed[0].document.jobName, QStringLiteral("Fehler-Ausdruck (Lena Leer)"));
    }
    EXPECT_TRUE(ui.shown.empty());
}
