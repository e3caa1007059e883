/*
 * Exercises the oral-exam planning commands against a scripted ui that records windows, planning
 * rows, progress bars, dialogs and printouts instead of showing them. Each test first calls
 * useGroup, which loads eight records and snapshots them, then runs RunOralExamPlanning or
 * PrintOralExamPlanning and checks what the ui captured. The tests that call storedUnchanged
 * require the stored records to stay byte for byte as loaded and the database to stay clean, so
 * the commands may only work on copies.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "commands/runs/OralExamPlanningCommands.h"
#include "evaluation/WhatIfModel.h"
#include "support/AfterWrittenExams.h"
#include "support/CommandFixture.h"
#include "support/PageTexts.h"
#include "support/RecordBuilder.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

class OralExamPlanningCommandsTest : public CommandFixture {
protected:
    // The group from the first record: safe, needs more than 05, not reachable, inactive,
    // not admitted, no open oral; then an empty record that ends the group and one after it.
    void useGroup()
    {
        // Built as a full record with an open oral, so only its aktiv field sets it apart; it sits
        // at index 3, between Nie and Zulassung.
        StudentRecord inactive = TypicalStudentWithOpenOral().name("Ina", "Inaktiv");
        inactive.aktiv = kInactive;
        useRecords({
            TypicalStudentWithOpenOral().name("Sara", "Sicher"),
            TypicalStudentWithOpenOral()
                .name("Mehmet", "Mehr")
                .row(3)
                .semesters({10, 10, 11, 2})
                .row(2)
                .written("00")
                .row(5)
                .written("00"),
            TypicalStudentWithOpenOral().name("Nina", "Nie").row(1).written("00").row(4).written("00"),
            inactive,
            TypicalStudentWithOpenOral().name("Zora", "Zulassung").row(7).credited({1}),
            RecordBuilder(RecordBuilder::typicalStudent()).name("Fritz", "Fertig"),
            student(" ???"),
            TypicalStudentWithOpenOral().name("Otto", "Ausserhalb"),
        });
        // Taken after useRecords, so storedUnchanged compares against exactly what the commands
        // were given; without useGroup the snapshot stays empty and the size check fails.
        before = session.database.records();
    }

    bool storedUnchanged() const
    {
        const std::vector<StudentRecord>& records = session.database.records();
        // memcmp over the whole array catches a change in any field, and the dirty check also
        // fails a command that only marked the database as modified.
        return records.size() == before.size() &&
               std::memcmp(records.data(), before.data(), sizeof(StudentRecord) * before.size()) == 0 &&
               !session.database.dirty();
    }

    std::vector<StudentRecord> before;
};

// needed holds the points text shown in the row: two digits when a rating is reachable, "--" when
// none is, and empty for a student not admitted or without an open oral.
struct ExpectedRow {
    const char* name;
    const char* needed;
    PlanningMark mark;
};

}  // namespace

TEST_F(OralExamPlanningCommandsTest, TheWindowListsTheActiveStudentsOfTheGroupWithTheirColours)
{
    useGroup();
    const OralExamPlanning planning = RunOralExamPlanning(session, ui);

    ASSERT_EQ(ui.windowKinds(), std::vector<WindowKind>{WindowKind::OralExamPlanning});
    EXPECT_EQ(ui.windows.front().caption, QStringLiteral("Planung der mündlichen Prüfungen"));
    ASSERT_EQ(ui.plannings.size(), 1u);
    const std::vector<PlanningRow>& rows = ui.plannings.front().rows;
    const ExpectedRow expected[] = {
        {"Sicher", "00", PlanningMark::Safe},      {"Mehr", "06", PlanningMark::NeedsMore},
        {"Nie", "--", PlanningMark::NotReachable}, {"Zulassung", "", PlanningMark::NotAdmitted},
        {"Fertig", "", PlanningMark::None},
    };
    // Five rows: Sicher, Mehr, Nie, Zulassung, Fertig; their numbers run 1 to 5 with no gap for
    // the inactive record.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(cp1252::toUtf8(rows[i].name), expected[i].name);
        EXPECT_EQ(rows[i].needed, expected[i].needed);
        EXPECT_EQ(rows[i].mark, expected[i].mark);
    }
    EXPECT_EQ(rows[3].index, 4) << "the inactive record is skipped, its index is not";
    EXPECT_FALSE(planning.cancelled);
    ASSERT_EQ(ui.progress.size(), 1u);
    // The progress total counts records, not rows: the six records up to the ending one, the
    // inactive one included.
    EXPECT_EQ(ui.progress.front().total, 6);
    EXPECT_EQ(session.database.currentIndex(), 0);
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(OralExamPlanningCommandsTest, CancelledRunShowsTheStudentsDoneBefore)
{
    useGroup();
    // The scripted progress reports a cancel at step 2; the window still opens, flagged as
    // cancelled, with the two rows finished before that.
    ui.cancelProgressAt(2);
    RunOralExamPlanning(session, ui);
    ASSERT_EQ(ui.plannings.size(), 1u);
    EXPECT_TRUE(ui.plannings.front().cancelled);
    EXPECT_EQ(ui.plannings.front().rows.size(), 2u);
}

TEST_F(OralExamPlanningCommandsTest, DoubleClickOpensTheWhatIfDialogPresetToThePointsNeeded)
{
    useGroup();
    session.database.setCurrentIndex(0);
    std::string assumed;
    std::string possibleTotal;
    ui.onWhatIfDialog = [&](WhatIfModel& model, const std::function<void()>&) {
        assumed = model.assumedRating(3);  // Geschichte is the third examination subject
        possibleTotal = model.possibleNumber(4);
    };
    // Plays two double clicks: a row with points needed opens the what-if dialog, while the
    // not-admitted row opens the test results, which is why the window list ends with TestResults.
    ui.onOralExamPlanning = [](const OralExamPlanning& planning,
                               const std::function<void(const PlanningRow&)>& openWhatIf) {
        openWhatIf(planning.rows.at(1));  // "Mehr", 06 needed
        openWhatIf(planning.rows.at(3));  // not admitted
    };
    RunOralExamPlanning(session, ui);

    EXPECT_EQ(ui.windowKinds(), (std::vector<WindowKind>{WindowKind::OralExamPlanning, WindowKind::WhatIf,
                                                         WindowKind::TestResults}));
    EXPECT_EQ(ui.windows[1].caption,
              QStringLiteral("Empfehlungen zu den mündlichen Prüfungen: (Mehmet Mehr)"));
    // The dialog starts with the subject set to the row's needed value, 06, so its total matches
    // the one the planning computed.
    EXPECT_EQ(assumed, "06");
    EXPECT_EQ(possibleTotal, "513") << "the total the planning found at 06";
    // Opening the dialog for Mehr, record 1, does not move the current record away from 0.
    EXPECT_EQ(session.database.currentIndex(), 0);
    EXPECT_TRUE(storedUnchanged());
}

TEST_F(OralExamPlanningCommandsTest, PrintoutOfTheCurrentStudentAndOfTheGroup)
{
    useGroup();
    // Index 1 is Mehr, so the preview prints only that student's page, with rank 1, the needed 06
    // and the reason text, and nothing of Sicher.
    session.database.setCurrentIndex(1);
    PrintOralExamPlanning(session, ui, PlanningPrint::Preview);
    // The group printout goes straight to the printer and lists each student with an outcome,
    // including the not-admitted reasons and the student with no open orals.
    PrintOralExamPlanning(session, ui, PlanningPrint::Group);
    ASSERT_EQ(ui.printed.size(), 2u);

    EXPECT_EQ(ui.printed[0].way, PrintWay::Preview);
    const QStringList single = PageTexts(ui.printed[0].document.pages.at(0));
    EXPECT_TRUE(InOrder(single, {"Planung mündliche Prüfungen", "1", "Mehr", "Mehmet", "06", "2,6", "2,4",
                                 "braucht mehr als 05"}));
    EXPECT_FALSE(single.contains(QStringLiteral("Sicher")));

    EXPECT_EQ(ui.printed[1].way, PrintWay::Print);
    EXPECT_EQ(ui.printed[1].document.title, QStringLiteral("Planung mündliche Prüfungen"));
    EXPECT_TRUE(InOrder(PageTexts(ui.printed[1].document.pages.at(0)),
                        {"Mehr", "Nie", "Zulassung", "nicht zugelassen: 120, 128", "Fertig",
                         "keine offenen mündlichen Prüfungen"}));
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_TRUE(storedUnchanged());
}
