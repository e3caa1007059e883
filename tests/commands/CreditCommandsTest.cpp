/*
 * Tests the credit commands on the current student (RunCreditCommand) and on a group of students
 * (RunGroupCreditCommand). Every test loads six copies of one four-row record through useGroup and
 * checks several results. These are which rows were credited, the doppeltWerten flags, the dirty
 * flag and current index, the scripted UI's store and refresh counts, and the messages shown.
 * Answers to confirmation questions are queued on the UI before the command that asks them.
 * allAnswersUsed then proves that each queued answer was used.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "commands/runs/CreditCommands.h"
#include "support/BlockBuilder.h"
#include "support/CommandFixture.h"
#include "support/QtPrinters.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The question is compared whole, with \r as the line break, so any change to its wording breaks
// the Block II tests.
const QString kProposalQuestion =
    QStringLiteral("Die Anzahl bisher ausgewählter schriftlicher Prüfungsfächer\rreicht nicht für eine "
                   "automatische Auswahl der "
                   "Block II-Fächer!\r\rSoll das Programm jetzt (weitere) passende Prüfungsfächer "
                   "vorschlagen?\r(bei eigener "
                   "Auswahl muss diese Setz-Funktion später nochmal aufgerufen werden!))");

class CreditCommandsTest : public CommandFixture {
protected:
    // Written main subjects Deutsch and Englisch (doubled), Mathematik; Informatik plain.
    // With `shortOfExams` only Englisch has its written examination.
    StudentRecord pupil(std::string_view name, Word aktiv = kActive, bool shortOfExams = false)
    {
        // clang-format off
        StudentRecord record = BlockBuilder()
            .row(1, "Deutsch", "10 11 12 13").main().written("11").doubled()
            .row(2, "Mathematik", "09 09 09 09").main().written("09")
            .row(4, "Englisch", "12 12 12 12").main().written("12").doubled()
            .row(10, "Informatik", "14 14 14 14");
        // clang-format on
        if (shortOfExams) {
            // Clearing the written exam of Deutsch and Mathematik is what leaves too few written
            // main subjects for the Block II commands.
            record.row(1).Pruefung_schr = 0;
            record.row(2).Pruefung_schr = 0;
        }
        // The name is stored after conversion from UTF-8 with cp1252::fromUtf8.
        record.Name.set(cp1252::fromUtf8(name));
        record.aktiv = aktiv;
        return record;
    }

    // Current record 1 ("B") starts a group B, C (inactive), D that ends at " ???"; E stays out.
    void useGroup(bool shortOfExamsB = false)
    {
        useRecords({pupil("A"), pupil("B", kActive, shortOfExamsB), pupil("C", kInactive), pupil("D"),
                    pupil(" ???"), pupil("E")},
                   1);
    }

    // Only the first semester's Anrechnung is read; a row counts as credited when it equals 1.
    bool credited(int index, int row) { return record(index).row(row).Semesterdaten[0].Anrechnung == 1; }

    // Names of the records whose row 10 was credited.
    std::string creditedNames()
    {
        // Names are joined in index order, so "BD" means exactly B and D had row 10 credited.
        std::string names;
        for (int i = 0; i < static_cast<int>(session.database.records().size()); ++i)
            names += credited(i, 10) ? record(i).Name.get() : "";
        return names;
    }
};

}  // namespace

TEST_F(CreditCommandsTest, SingleCommandChangesTheCurrentStudentOnly)
{
    useGroup();
    // Automatic crediting on B alone: the other five records keep row 10 uncredited.
    RunCreditCommand(session, ui, CreditCommand::Automatic);
    EXPECT_EQ(creditedNames(), "B");
    EXPECT_TRUE(credited(1, 1) && credited(1, 2) && credited(1, 4));
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(ui.shown.empty());

    // Nothing left to credit: the database stays unchanged.
    session.database.setDirty(false);
    // The second run finds nothing new to credit, so dirty stays false, while the scope still
    // stores and refreshes a second time.
    RunCreditCommand(session, ui, CreditCommand::Automatic);
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(ui.storeCount, 2);
    EXPECT_EQ(ui.refreshCount, 2);
}

TEST_F(CreditCommandsTest, WithdrawingAsksAboutTheDoubledSubjects)
{
    // Each pass reloads the group, credits all exam subjects of B, then withdraws with the queued
    // answer: "no" keeps Englisch doubled (1), "yes" clears it.
    for (const bool alsoDoubled : {false, true}) {
        SCOPED_TRACE(alsoDoubled);
        useGroup();
        RunCreditCommand(session, ui, CreditCommand::AllExamSubjects);
        ui.answerNext(alsoDoubled);
        RunCreditCommand(session, ui, CreditCommand::WithdrawCredits);
        EXPECT_EQ(ui.shown.back().kind, MessageKind::Confirmation);
        EXPECT_EQ(ui.shown.back().text, kWithdrawQuestion);
        EXPECT_FALSE(credited(1, 1));
        EXPECT_EQ(record(1).row(4).doppeltWerten, alsoDoubled ? 0 : 1);
        EXPECT_EQ(record(3).row(4).doppeltWerten, 1) << "other students keep theirs";
    }

    // With DoppeltNeuErmitteln set, withdrawing asks nothing and clears doppeltWerten anyway; no
    // answer is queued for it.
    session.programSettings.DoppeltNeuErmitteln = 1;
    useGroup();
    ui.shown.clear();
    RunCreditCommand(session, ui, CreditCommand::WithdrawCredits);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(record(1).row(4).doppeltWerten, 0);
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(CreditCommandsTest, BlockIIProposalAsksWhenTooFewWrittenMainSubjects)
{
    useGroup(true);
    const StudentRecord before = record(1);
    // "No" to the proposal leaves B byte for byte unchanged and not dirty, though the scope still
    // refreshes once.
    ui.answerNext(false);
    RunCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    EXPECT_EQ(ui.texts(), std::vector<QString>{kProposalQuestion});
    EXPECT_EQ(ui.shown.back().kind, MessageKind::Confirmation);
    EXPECT_EQ(std::memcmp(&record(1), &before, sizeof before), 0);
    EXPECT_FALSE(session.database.dirty());
    EXPECT_EQ(ui.refreshCount, 1);

    // "Yes" restores the written exams of Deutsch and Mathematik and doubles two subjects.
    ui.answerNext(true);
    RunCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    EXPECT_EQ(record(1).row(1).Pruefung_schr, 1);
    EXPECT_EQ(record(1).row(2).Pruefung_schr, 1);
    // Deutsch 46 and Englisch 48 are the best pair.
    EXPECT_EQ(record(1).row(1).doppeltWerten + record(1).row(4).doppeltWerten, 2);
    // Mathematik, with 9 + 9 + 9 + 9 = 36 points, is below both and stays single.
    EXPECT_EQ(record(1).row(2).doppeltWerten, 0);
    EXPECT_TRUE(session.database.dirty());

    // Enough written main subjects: no question.
    ui.shown.clear();
    // D keeps three written main subjects, so it is credited without a question.
    session.database.setCurrentIndex(3);
    RunCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(credited(3, 4));
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(CreditCommandsTest, GroupCommandWorksOnTheActiveStudentsOfTheGroup)
{
    useGroup();
    RunGroupCreditCommand(session, ui, CreditCommand::OptimalBlockI);
    // The group is B, C and D; C is inactive, so only B and D get row 10 credited, and A and E
    // outside it stay untouched.
    EXPECT_EQ(creditedNames(), "BD");
    EXPECT_TRUE(session.database.dirty());
    EXPECT_EQ(session.database.currentIndex(), 1);
    EXPECT_EQ(ui.storeCount, 1);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CreditCommandsTest, GroupBlockIISkipsStudentsWithTooFewWrittenMainSubjects)
{
    useGroup(true);
    const StudentRecord before = record(1);
    // B, short of written exams, is skipped unchanged while D is handled; one information message,
    // not a question, counts the skipped students against the group's 2 active ones.
    RunGroupCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
    EXPECT_FALSE(ui.shown[0].question);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Bei 1 Schülern dieser Gruppe (insg. 2 Schüler)\rwurden keine "
                                               "2x-Fächer vorgeschlagen, da die Anzahl gewählter\r(schr.) "
                                               "Prüfungsfächer nicht ausreichte!"));
    EXPECT_EQ(std::memcmp(&record(1), &before, sizeof before), 0);
    EXPECT_TRUE(credited(3, 1) && credited(3, 4));
    // A and E outside the group and the inactive C get no credit.
    EXPECT_FALSE(credited(0, 1) || credited(2, 1) || credited(5, 1));

    // Nobody skipped: no message.
    useGroup();
    ui.shown.clear();
    RunGroupCreditCommand(session, ui, CreditCommand::BestMainSubjectsForBlockII);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(CreditCommandsTest, GroupWithdrawingAsksOnceForTheGroup)
{
    useGroup();
    RunGroupCreditCommand(session, ui, CreditCommand::AllExamSubjects);
    ui.answerNext(true);
    RunGroupCreditCommand(session, ui, CreditCommand::WithdrawCredits);
    // A single question serves the whole group; after "yes" all credits are gone and only B and D
    // (1 and 3) lose the doubled Deutsch, while the others keep the template's 1.
    EXPECT_EQ(ui.texts(), std::vector<QString>{kGroupWithdrawQuestion});
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(credited(i, 1)) << i;
        EXPECT_EQ(record(i).row(1).doppeltWerten, i == 1 || i == 3 ? 0 : 1) << i;
    }
}

TEST_F(CreditCommandsTest, AnEmptyGroupChangesNothing)
{
    useGroup(true);
    // A group starting at its own ending record holds nobody, so every menu command does nothing
    // and shows nothing.
    session.database.setCurrentIndex(4);  // " ???"
    for (const CreditMenuItem& item : kCreditMenu)
        RunGroupCreditCommand(session, ui, item.command);
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_FALSE(session.database.dirty());
    // The caption carries & before the letter used as the menu's keyboard accelerator.
    EXPECT_EQ(CreditMenuCaption(CreditCommand::Automatic),
              QStringLiteral("&Alle Kurse für Abitur (Automatik)"));
}
