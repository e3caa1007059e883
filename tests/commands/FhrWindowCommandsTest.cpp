// The FHR items as the menus start them: which window follows the command, after which
// questions, and what it shows.

#include <gtest/gtest.h>

#include <functional>

#include "commands/runs/FhrWindowCommands.h"
#include "compute/FhrCompute.h"
#include "support/CommandFixture.h"
#include "support/FhrStudents.h"
#include "support/QtPrinters.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class FhrWindowCommandsTest : public CommandFixture {
protected:
    // Passing runs open the FHR result window only with alleTestergebnisse off.
    FhrWindowCommandsTest() { session.programSettings.alleTestergebnisse = 0; }

    // The typical student of class 12a; her stored credits are those of an Abitur.
    static StudentRecord typical()
    {
        StudentRecord record = RecordBuilder::typicalStudent();
        record.Klasse.set("12a");
        return record;
    }
};

// One menu item: run starts it, each question is answered Yes and must appear in this order.
struct FhrWindowCase {
    const char* label;
    std::function<void(Session&, Ui&)> run;
    bool computedFor3;               // the record holds the credits FHRCompute sets for semesters 3 + 4
    std::vector<QString> questions;  // answered Yes
    QString caption;
    QStringList numbers;  // single, doubled, examinations (hidden), total, grade
};

}  // namespace

TEST_F(FhrWindowCommandsTest, EachItemOpensTheFhrWindowAfterTheRecordIsShownAgain)
{
    const FhrWindowCase cases[] = {
        {"test 3 + 4",
         [](Session& s, Ui& u) { RunFhrTest(s, u, 3); },
         true,
         {},
         QStringLiteral("Ergebnis: schul. Teil Fachhochschulreife [3.+ 4.Sem.]"),
         {"120", "94", "0", "214", "1,9"}},
        {"projection",
         [](Session& s, Ui& u) { RunFhrProjection(s, u); },
         false,
         {},
         QStringLiteral("Ergebnis: Hochrechnung FH-Reife aus 1. Sem."),
         {"115", "92", " - - -", "207", "2,0"}},
        {"pair 1 + 2",
         [](Session& s, Ui& u) { RunFhrFixedPair(s, u, 1); },
         false,
         {kWithdrawQuestion},
         QStringLiteral("Ergebnis: schul. Teil der FH-Reife 1.+ 2. Sem."),
         {"116", "96", " - - -", "212", "1,9"}},
        {"best pair",
         [](Session& s, Ui& u) { RunFhrBestPair(s, u); },
         false,
         {kWithdrawQuestion},
         QStringLiteral("Ergebnis: schul. Teil der FH-Reife 3.+ 4. Sem."),
         {"120", "94", " - - -", "214", "1,9"}},
    };
    // messagesBefore and refreshesBefore check that the window opens after the questions and after
    // one refresh of the views.
    for (const FhrWindowCase& c : cases) {
        ui = ScriptedUi();
        StudentRecord record = typical();
        // Only the test item needs the pair 3 credits computed; the others start from the Abitur
        // credits.
        if (c.computedFor3)
            FHRCompute(record, 3, session.catalogue, session.definitions);
        useRecords({record});
        for (std::size_t i = 0; i < c.questions.size(); ++i)
            ui.answerNext(true);

        c.run(session, ui);

        EXPECT_EQ(ui.texts(), c.questions) << c.label;
        ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::FhrResult}) << c.label;
        EXPECT_EQ(ui.windows[0].messagesBefore, c.questions.size()) << c.label;
        EXPECT_EQ(ui.windows[0].refreshesBefore, 1) << c.label;
        const FhrResultContent& shown = ui.fhrResults[0];
        EXPECT_EQ(shown.caption, c.caption) << c.label;
        EXPECT_EQ(shown.student, QStringLiteral("Anna Muster (12a)")) << c.label;
        EXPECT_EQ((QStringList{shown.single, shown.doubled, shown.examinations, shown.total, shown.grade}),
                  c.numbers)
            << c.label;
    }
}

TEST_F(FhrWindowCommandsTest, AlarmsOpenTheTestResultWindowInstead)
{
    // The Abitur credits give no single result of an ordinary subject in semesters 3 and 4.
    useRecords({typical()});
    // Test 3 + 4 on the Abitur credits raises alarms; that window caption includes the student
    // name.
    RunFhrTest(session, ui, 3);
    // FhrStudent misses weekly hours and subjects of the subject choice.
    useRecords({FhrStudent()});
    ui.answerNext(true);
    // The best pair's alarm window follows its one question and the second refresh, counted over
    // both commands.
    RunFhrBestPair(session, ui);

    EXPECT_EQ(ui.windowKinds(), (std::vector<WindowKind>{WindowKind::TestResults, WindowKind::TestResults}));
    EXPECT_EQ(ui.windows[0].caption,
              QStringLiteral("Test: schul. Teil Fachhochschulreife [3.+ 4.Sem.] (Anna Muster)"));
    EXPECT_EQ(ui.windows[1].caption, QStringLiteral("Test: schul. Teil der FH-Reife 3.+ 4. Sem."));
    EXPECT_EQ(ui.windows[1].messagesBefore, 1u);
    EXPECT_EQ(ui.windows[1].refreshesBefore, 2);
    ASSERT_TRUE(ui.windows[0].testResults.has_value());
}

TEST_F(FhrWindowCommandsTest, BestPairWithoutAnyPointsOpensNoWindow)
{
    useRecords({RecordBuilder().name("Anna", "Muster").row(1).credited({1})});
    ui.answerNext(false);
    // No to the withdraw question; no pair gives points, so the error message follows and no
    // window opens.
    RunFhrBestPair(session, ui);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].kind, MessageKind::Error);
    EXPECT_TRUE(ui.windows.empty());
}

TEST_F(FhrWindowCommandsTest, NothingWithoutACurrentRecord)
{
    // With no records there is no current record, and each of the four items returns without a
    // question or window.
    useRecords({});
    for (const auto& run : {std::function<void()>([&] { RunFhrTest(session, ui, 1); }),
                            std::function<void()>([&] { RunFhrProjection(session, ui); }),
                            std::function<void()>([&] { RunFhrFixedPair(session, ui, 2); }),
                            std::function<void()>([&] { RunFhrBestPair(session, ui); })})
        run();
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(ui.windows.empty());
}
