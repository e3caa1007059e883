/*
 * Checks the oral-examination planning table. MakePlanningRow turns one student's plan into a row
 * of texts, a mark, a sort key and the preset points. PlanningCopyText joins rows into
 * tab-separated lines under a header line. The cases cover a safe student, one who needs more, one
 * in between, one who cannot reach a pass, one without open orals and one not admitted.
 */
#include <gtest/gtest.h>

#include "data/Cp1252.h"
#include "evaluation/OralExamPlanningTable.h"
#include "support/AfterWrittenExams.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Uses a fresh RuleSetup on every call and fixes the row number to 3 and the index to 7, which the
// case loop expects.
PlanningRow rowOf(const StudentRecord& record)
{
    RuleSetup setup;
    return MakePlanningRow(3, 7, record, PlanOralExams(record, setup.context()));
}

}  // namespace

TEST(OralExamPlanningTableTest, RowsOfEveryKindOfStudent)
{
    // The sort key follows the points needed (0, 4, 6), with 16 for not reachable, 17 for not
    // admitted and -1 without open orals. The preset equals the points needed, or 15 when no pass
    // is reachable, and is empty when nothing is planned.
    const struct {
        const char* what;
        StudentRecord record;
        const char* open;
        const char* needed;
        const char* atNeeded;
        const char* atFifteen;
        const char* assessment;
        PlanningMark mark;
        int sortKey;
        std::optional<int> preset;
    } cases[] = {
        {"safe", TypicalStudentWithOpenOral(), "Geschichte und Politische Bildung", "00", "2,3", "2,1",
         "besteht sicher", PlanningMark::Safe, 0, 0},
        {"needs more than 05",
         TypicalStudentWithOpenOral()
             .row(3)
             .semesters({10, 10, 11, 2})
             .row(2)
             .written("00")
             .row(5)
             .written("00"),
         "Geschichte und Politische Bildung", "06", "2,6", "2,4", "braucht mehr als 05",
         PlanningMark::NeedsMore, 6, 6},
        {"between", TypicalStudentWithOpenOral().row(2).written("03").row(5).written("03"),
         "Geschichte und Politische Bildung", "04", "2,4", "2,2", "", PlanningMark::None, 4, 4},
        {"not reachable", TypicalStudentWithOpenOral().row(1).written("00").row(4).written("00"),
         "Geschichte und Politische Bildung", "--", "", "2,5", "nicht erreichbar", PlanningMark::NotReachable,
         16, 15},
        {"no open oral", RecordBuilder::typicalStudent(), "keine offenen mündlichen Prüfungen", "", "", "",
         "", PlanningMark::None, -1, std::nullopt},
        {"not admitted", TypicalStudentWithOpenOral().row(7).credited({1}), "nicht zugelassen: 120, 128", "",
         "", "", "", PlanningMark::NotAdmitted, 17, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanningRow row = rowOf(c.record);
        EXPECT_EQ(row.number, 3);
        EXPECT_EQ(row.index, 7);
        // Names and subject texts are stored in Windows-1252 and converted before comparison with
        // the UTF-8 literals.
        EXPECT_EQ(cp1252::toUtf8(row.name), "Muster");
        EXPECT_EQ(cp1252::toUtf8(row.openSubjects), c.open);
        EXPECT_EQ(row.needed, c.needed);
        EXPECT_EQ(row.gradeAtNeeded, c.atNeeded);
        EXPECT_EQ(row.gradeAtFifteen, c.atFifteen);
        EXPECT_EQ(row.assessment, c.assessment);
        EXPECT_EQ(row.mark, c.mark);
        EXPECT_EQ(row.sortKey, c.sortKey);
        EXPECT_EQ(row.preset, c.preset);
    }
}

TEST(OralExamPlanningTableTest, EachExaminationAloneGradeStepsAndWhatIsOpenBesides)
{
    // With two open orals, each alone needs 00 while the other is assumed at 15. The grade steps
    // list the points from which each better grade is reached.
    const PlanningRow two = rowOf(TypicalStudentWithOpenOral()
                                      .row(3)
                                      .semesters({10, 10, 11, 2})
                                      .row(2)
                                      .written("00")
                                      .row(5)
                                      .written("00")
                                      .oral("--"));
    EXPECT_EQ(cp1252::toUtf8(two.openSubjects), "Geschichte und Politische Bildung, Biologie");
    EXPECT_EQ(cp1252::toUtf8(two.singles), "Geschichte und Politische Bildung: 00, Biologie: 00");
    EXPECT_EQ(cp1252::toUtf8(two.gradeSteps), "2,5 ab 06, 2,4 ab 10, 2,3 ab 14");

    // An open colloquium shows up under alsoOpen with the assumed 14 points, (12 + 15) / 2 rounded
    // up; without a BLL that column stays empty.
    const PlanningRow bll = rowOf(RecordBuilder::typicalStudentWithBll("12", "--").row(3).oral("--"));
    EXPECT_EQ(cp1252::toUtf8(bll.alsoOpen), "Bes. Lernleistung (angenommen: 14)");
    EXPECT_TRUE(two.alsoOpen.empty());
}

TEST(OralExamPlanningTableTest, CopiedTextHasTheHeadersAndOneLinePerRow)
{
    const std::string text = PlanningCopyText({rowOf(TypicalStudentWithOpenOral())});
    // Columns are separated by tabs. The header line ends in a carriage return, the single row
    // does not, and empty fields such as Klasse and the last column still keep their tabs.
    EXPECT_EQ(cp1252::toUtf8(text),
              "Nr.\tName\tVorname\tKlasse\toffene mdl. Prüfungen\tPunkte nötig\tNote dabei\tNote bei 15\t"
              "Einschätzung\teinzeln nötig\tNotenstufen\taußerdem offen\r"
              "3\tMuster\tAnna\t\tGeschichte und Politische Bildung\t00\t2,3\t2,1\tbesteht sicher\t"
              "Geschichte und Politische Bildung: 00\t2,3 ab 00, 2,2 ab 04, 2,1 ab 10\t");
}
