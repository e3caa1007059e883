#include <gtest/gtest.h>

#include "commands/database/GroupOperations.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

const QString kClearQuestion = QStringLiteral(
    "Wollen Sie jetzt für alle Schüler der Gruppe wirklich\ralle Bewertungen und Anrechnungen löschen?");

class GroupOperationsTest : public CommandFixture {
protected:
    StudentRecord graded(std::string_view name, Word aktiv = kActive)
    {
        // Every graded record starts with Semesterzahl 0, doppeltWerten 1 and all six entries at
        // "09", credited and marked, so a command's effect shows as a departure from these values.
        StudentRecord r = student(name, "", aktiv);
        for (int n : {2, 17}) {
            SubjectSlot& slot = r.row(n);
            slot.Semesterzahl = 0;
            slot.doppeltWerten = 1;
            for (int m = 0; m < 6; ++m) {
                slot.Semesterdaten[m].Bewertung.set("09");
                slot.Semesterdaten[m].Anrechnung = 1;
                slot.Semesterdaten[m].Zusatzinfo = 1;
            }
        }
        r.Zeugnisart = 0;
        r.Ueberlassungsart = 0;
        return r;
    }

    // Current record 1 ("B") starts a group B, C (inactive), D that ends at " ???"; E stays out.
    void useGroup()
    {
        useRecords(
            {graded("A"), graded("B"), graded("C", kInactive), graded("D"), graded(" ???"), graded("E")}, 1);
    }

    // Which records have `pick` true, as their names.
    template <typename Pick> std::string changed(Pick pick)
    {
        std::string result;
        for (const StudentRecord& r : session.database.records()) {
            if (pick(r))
                result += r.Name.get() == " ???" ? std::string("?") : r.Name.get();
        }
        return result;
    }
};

}  // namespace

TEST_F(GroupOperationsTest, IntroductoryMarksOnlyForActiveRecordsOfTheGroup)
{
    useGroup();
    GroupSetIntroductoryMarks(session, ui);
    EXPECT_EQ(changed([](const StudentRecord& r) {
                  return r.row(2).Semesterzahl == 1 && r.row(17).Semesterzahl == 1;
              }),
              "BD");
    // The current record stays where it was after the command.
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
}

TEST_F(GroupOperationsTest, WithdrawingCreditsAsksAboutTheDoubleWeighting)
{
    for (const bool alsoDouble : {false, true}) {
        SCOPED_TRACE(alsoDouble);
        useGroup();
        // The scripted answer decides whether the double weighting is withdrawn as well.
        ui.answerNext(alsoDouble);
        GroupWithdrawCredits(session, ui);
        EXPECT_EQ(ui.shown.back().kind, MessageKind::Confirmation);
        EXPECT_EQ(ui.shown.back().text, kGroupWithdrawQuestion);
        // The withdrawal reaches semester 4 of row 2 and semester 1 of row 17, so all four regular
        // semesters are covered.
        EXPECT_EQ(changed([](const StudentRecord& r) {
                      return r.row(2).Semesterdaten[3].Anrechnung == 0 &&
                             r.row(17).Semesterdaten[0].Anrechnung == 0;
                  }),
                  "BD");
        // The saved entries of demoted semesters keep their marks.
        EXPECT_EQ(record(1).row(2).Semesterdaten[4].Anrechnung, 1);
        EXPECT_EQ(changed([](const StudentRecord& r) { return r.row(17).doppeltWerten == 0; }),
                  alsoDouble ? "BD" : "");
        EXPECT_TRUE(session.database.dirty());
    }
}

TEST_F(GroupOperationsTest, WithdrawingCreditsFollowsTheSettingWithoutAsking)
{
    // With DoppeltNeuErmitteln set, no question is shown and the doubling is withdrawn as if the
    // answer were yes.
    session.programSettings.DoppeltNeuErmitteln = 1;
    useGroup();
    GroupWithdrawCredits(session, ui);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(changed([](const StudentRecord& r) { return r.row(2).doppeltWerten == 0; }), "BD");
}

TEST_F(GroupOperationsTest, ClearingGradesOfTheGroup)
{
    useGroup();
    ui.answerNext(false);
    // After a refusal, only the question has been shown and nothing is dirty.
    GroupClearSemesterGrades(session, ui);
    EXPECT_EQ(ui.texts(), std::vector<QString>{kClearQuestion});
    EXPECT_FALSE(session.database.dirty());

    ui.answerNext(true);
    GroupClearSemesterGrades(session, ui);
    EXPECT_EQ(changed([](const StudentRecord& r) {
                  const SemesterEntry& e = r.row(17).Semesterdaten[2];
                  return e.Bewertung == "--" && e.Anrechnung == 0 && e.Zusatzinfo == 0;
              }),
              "BD");
    // Slot 5, where demoted semesters are saved, keeps its points when grades are cleared.
    EXPECT_EQ(record(1).row(2).Semesterdaten[5].Bewertung.get(), "09");
    EXPECT_TRUE(session.database.dirty());
}

TEST_F(GroupOperationsTest, AnEmptyGroupAsksNothingAndChangesNothing)
{
    useGroup();
    session.database.setCurrentIndex(4);  // " ???"
    GroupWithdrawCredits(session, ui);
    GroupClearSemesterGrades(session, ui);
    GroupSetIntroductoryMarks(session, ui);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(session.database.currentIndex(), 4);
}

TEST_F(GroupOperationsTest, ReceiptDataGoesToTheFollowingActiveStudents)
{
    struct Case {
        ReceiptData which;
        Word zeugnisart;
        Word ueberlassungsart;
    };
    // Each case names which receipt fields are copied from the current record; the other field
    // stays 0 on D.
    for (const Case c : {Case{ReceiptData::Zeugnisart, 2, 0}, Case{ReceiptData::Ueberlassungsart, 0, 1},
                         Case{ReceiptData::Both, 2, 1}}) {
        useGroup();
        record(1).Zeugnisart = 2;
        record(1).Ueberlassungsart = 1;
        PropagateReceiptData(session, ui, c.which);
        EXPECT_EQ(record(3).Zeugnisart, c.zeugnisart);
        EXPECT_EQ(record(3).Ueberlassungsart, c.ueberlassungsart);
        for (int i : {0, 2, 4, 5}) {
            EXPECT_EQ(record(i).Zeugnisart, 0) << i;
            EXPECT_EQ(record(i).Ueberlassungsart, 0) << i;
        }
        EXPECT_TRUE(session.database.dirty());
    }
}
