/*
 * Tests the single-student grade maintenance commands on a CommandFixture. The fixture supplies a
 * session holding the record database and a scripted ui that answers confirmations, records shown
 * messages and counts stores. Each test loads one graded record, scripts the answer, runs a
 * command and compares rows as "points/credited/marked" strings. When a command asks first and
 * gets "no", the record and the dirty flag must stay untouched; accepted changes mark the database
 * dirty.
 */
#include <gtest/gtest.h>

#include "commands/editor/GradeMaintenance.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// Semester entries as "points/credited/marked", e.g. "11/1/0".
std::string entryText(const SemesterEntry& entry)
{
    // An entry that has been emptied reads "--/0/0".
    return entry.Bewertung.get() + "/" + std::to_string(entry.Anrechnung) + "/" +
           std::to_string(entry.Zusatzinfo);
}

std::vector<std::string> entries(const SubjectSlot& slot)
{
    std::vector<std::string> result;
    for (const SemesterEntry& entry : slot.Semesterdaten)
        result.push_back(entryText(entry));
    return result;
}

class GradeMaintenanceTest : public CommandFixture {
protected:
    // Rows 1 and 17 with all six entries filled, a course and both exams.
    StudentRecord graded()
    {
        // Each semester slot gets different points so that moved entries can be traced: slot m
        // gets points[m], is credited on even m and marked on odd m. This gives "11/1/0",
        // "12/0/1", "13/1/0", "14/0/1", "05/1/0", "06/0/1".
        StudentRecord r = student("Berg", "Ute");
        for (int n : {1, 17}) {
            SubjectSlot& slot = r.row(n);
            const char* points[] = {"11", "12", "13", "14", "05", "06"};
            for (int m = 0; m < 6; ++m) {
                slot.Semesterdaten[m].Bewertung.set(points[m]);
                slot.Semesterdaten[m].Anrechnung = m % 2 == 0 ? 1 : 0;
                slot.Semesterdaten[m].Zusatzinfo = m % 2 == 1 ? 1 : 0;
            }
            slot.Kursname.set("de1");
            slot.Pruefung_schr = 1;
            slot.Pruefung_mdl = 1;
        }
        // zurueck starts at 0, so every test begins with no demotion recorded.
        r.zurueck = 0;
        return r;
    }
};

using Entries = std::vector<std::string>;

// k is the semester demoted into, question is the expected confirmation text, after holds the six
// entries expected afterwards in rows 1 and 17, and exams is the expected value of both exam
// flags.
struct DemotionCase {
    int k;
    QString question;
    Entries after;
    Word exams;
};

class GradeMaintenanceDemotionTest : public GradeMaintenanceTest,
                                     public ::testing::WithParamInterface<DemotionCase> {};

}  // namespace

TEST_P(GradeMaintenanceDemotionTest, SavesTheTwoSemestersAndClearsThem)
{
    const DemotionCase& c = GetParam();
    useRecords({graded()}, 0);
    ui.answerNext(true);
    // Demoting into k moves the old semesters k and k+1 into slots 4 and 5 and blanks them; the
    // old slots 4 and 5 are overwritten. For k = 2, "12/0/1" and "13/1/0" go to slots 4 and 5, and
    // slots 1 and 2 become "--/0/0".
    DemoteTwoSemesters(session, ui, c.k);

    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(ui.shown[0].text, c.question);
    // zurueck records the semester demoted into.
    EXPECT_EQ(record(0).zurueck, c.k);
    for (int n : {1, 17}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(entries(record(0).row(n)), c.after);
        EXPECT_EQ(record(0).row(n).Kursname.get(), "");
        // Only demotion into semester 1 resets the exam choices to 0; for 2 and 3 they stay 1.
        EXPECT_EQ(record(0).row(n).Pruefung_schr, c.exams);
        EXPECT_EQ(record(0).row(n).Pruefung_mdl, c.exams);
    }
    EXPECT_TRUE(session.database.dirty());
    // Exactly one store happens, even though two rows changed.
    EXPECT_EQ(ui.storeCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Semesters, GradeMaintenanceDemotionTest,
    ::testing::Values(
        DemotionCase{
            1,
            QStringLiteral("Wollen Sie den Schüler jetzt ins 1. Semester zurückstufen?\r\r(Bewertungen des "
                           "altes 1.+2. Sem. werden gesichert;\r Kurs/Klasse und Prüfungsauswahl werden "
                           "zurückgesetzt)"),
            {"--/0/0", "--/0/0", "13/1/0", "14/0/1", "11/1/0", "12/0/1"},
            0},
        DemotionCase{
            2,
            QStringLiteral("Wollen Sie den Schüler jetzt ins 2. Semester zurückstufen?\r\r(Bewertungen des "
                           "altes 2.+3. Sem. werden gesichert;\r Kurs/Klasse werden zurückgesetzt)"),
            {"11/1/0", "--/0/0", "--/0/0", "14/0/1", "12/0/1", "13/1/0"},
            1},
        DemotionCase{
            3,
            QStringLiteral("Wollen Sie den Schüler jetzt ins 3. Semester zurückstufen?\r\r(Bewertungen des "
                           "altes 3.+4. Sem. werden gesichert;\r Kurs/Klasse werden zurückgesetzt)"),
            {"11/1/0", "12/0/1", "--/0/0", "--/0/0", "13/1/0", "14/0/1"},
            1}),
    [](const ::testing::TestParamInfo<DemotionCase>& info) {
        // Gives the cases the names IntoSemester1 to IntoSemester3.
        return "IntoSemester" + std::to_string(info.param.k);
    });

TEST_F(GradeMaintenanceTest, DemotionAnsweredNoChangesNothing)
{
    useRecords({graded()}, 0);
    const StudentRecord before = record(0);
    ui.answerNext(false);
    DemoteTwoSemesters(session, ui, 2);
    // Compares every byte of the record, so answering no must leave nothing changed.
    EXPECT_EQ(std::memcmp(&before, &record(0), sizeof before), 0);
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(ui.storeCount, 0);
}

TEST_F(GradeMaintenanceTest, ClearingSemesterGradesKeepsTheSavedOnes)
{
    useRecords({graded()}, 0);
    ui.answerNext(false);
    ClearSemesterGrades(session, ui);
    // After the refusal, the first entry still holds its points and marks.
    EXPECT_EQ(entries(record(0).row(1))[0], "11/1/0");
    EXPECT_FALSE(session.database.dirty());

    ui.answerNext(true);
    ClearSemesterGrades(session, ui);
    EXPECT_EQ(
        ui.texts().back(),
        QStringLiteral("Wollen Sie jetzt für diesen Schüler\ralle Bewertungen und Anrechnungen löschen?"));
    // Clearing blanks the four regular semesters but keeps slots 4 and 5, where demotion saves
    // entries. The exam choices stay as they were.
    const Entries cleared = {"--/0/0", "--/0/0", "--/0/0", "--/0/0", "05/1/0", "06/0/1"};
    EXPECT_EQ(entries(record(0).row(1)), cleared);
    EXPECT_EQ(entries(record(0).row(17)), cleared);
    EXPECT_EQ(record(0).row(1).Pruefung_schr, 1);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(GradeMaintenanceTest, ClearingDemotedGradesEndsTheDemotion)
{
    // A non-zero zurueck marks the record as demoted. Clearing the old grades blanks slots 4 and
    // 5, resets zurueck to 0 and leaves semesters 1 to 4 alone.
    StudentRecord r = graded();
    r.zurueck = 2;
    useRecords({r}, 0);
    ui.answerNext(true);
    ClearDemotedGrades(session, ui);
    EXPECT_EQ(ui.texts().back(),
              QStringLiteral("Wollen Sie jetzt für diesen Schüler\ralle alten Bewertungen löschen?"));
    EXPECT_EQ(record(0).zurueck, 0);
    const Entries cleared = {"11/1/0", "12/0/1", "13/1/0", "14/0/1", "--/0/0", "--/0/0"};
    EXPECT_EQ(entries(record(0).row(1)), cleared);
    EXPECT_EQ(entries(record(0).row(17)), cleared);
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(GradeMaintenanceTest, IntroductoryMarksInEveryRow)
{
    useRecords({graded()}, 0);
    // Setting both values in turn shows that the command overwrites, and the loop checks all
    // kSubjectRows rows, including those graded() never filled.
    for (const Word value : {Word{0}, Word{1}}) {
        SetIntroductoryMarks(session, ui, value);
        for (int n = 1; n <= kSubjectRows; ++n)
            EXPECT_EQ(record(0).row(n).Semesterzahl, value) << n;
    }
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(GradeMaintenanceTest, CoursesFollowTheOwnClassUnlessItIsEmpty)
{
    useRecords({graded()}, 0);
    // graded() leaves Klasse empty, so the course "de1" stays and nothing is marked dirty.
    CoursesToOwnClass(session, ui);
    EXPECT_EQ(record(0).row(1).Kursname.get(), "de1");
    EXPECT_FALSE(session.database.dirty());

    // Setting the class on the stored record is what the next call reads; every row, filled or
    // not, then takes it as its course.
    record(0).Klasse.set("12b");
    CoursesToOwnClass(session, ui);
    for (int n = 1; n <= kSubjectRows; ++n)
        EXPECT_EQ(record(0).row(n).Kursname.get(), "12b") << n;
    EXPECT_TRUE(session.database.dirty());
}
