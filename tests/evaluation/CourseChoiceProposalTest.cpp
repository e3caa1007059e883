/*
 * Checks the course-choice proposal. One test covers the verdict text chosen from the alarm count
 * and the counters. Another runs the proposal on a record with an open oral examination and
 * compares block figures, result texts and the printed copy with fixed numbers. A third separates
 * the recorded BLL share from the reachable block total while the colloquium is open.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "compute/CreditWithdraw.h"
#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "evaluation/CourseChoiceProposal.h"
#include "support/BlockBuilder.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

TEST(CourseChoiceProposalTest, ProposalVerdictFollowsTheAlarmCountAndTheErrors)
{
    struct Case {
        Word alarmCount;
        TestCounters counters;
        const char* verdict;
    };
    // With no alarm the plain verdict stands whatever the counters hold. One alarm with a hint
    // adds the note about hints and warnings. Two alarms with an error counted give the "not
    // computable" text.
    const Case cases[] = {
        {0, {}, "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich."},
        {0,
         {.total = 3, .passed = 1, .hints = 1, .warnings = 1},
         "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich."},
        {1,
         {.total = 1, .hints = 1},
         "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich. Beachten Sie die Hinweise / "
         "Warnungen auf dem Extrablatt!"},
        {2,
         {.total = 2, .warnings = 1, .errors = 1},
         "Eine Zulassung zur Prüfung ist derzeit NICHT berechenbar. (Fehler usw. siehe Extrablatt)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1252::toUtf8(ProposalVerdict(c.alarmCount, c.counters)), c.verdict);
}

TEST(CourseChoiceProposalTest, CreditsACopyAndCountsOpenExaminationsWithFifteen)
{
    RuleSetup setup;
    ResultTexts texts;
    texts.ergebnisLabel = "alt";
    // The oral examination in Geschichte is still ahead; nothing is credited yet.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--");
    // With every credit withdrawn, the credits found on the printed copy below can only come from
    // the proposal.
    WithdrawCredits(record, false);
    const StudentRecord before = record;

    const CourseChoiceProposal proposal = ProposeCourseChoice(record, setup.context(), setup.results, texts);

    // The record passed in must come back byte for byte unchanged.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof before), 0);
    // Geschichte's oral counts 3 x 15 in the reachable total.
    EXPECT_EQ(BlockFigures(proposal.result), (std::vector<int>{232, 165, 219, 616}));
    EXPECT_EQ(texts.number(1).view(), "232");
    EXPECT_EQ(texts.number(3).view(), "219");
    EXPECT_EQ(texts.number(4).view(), "616");
    // Number text 5 is the formatted grade of the reachable total of 616.
    EXPECT_EQ(texts.number(5).get(), FormatGrade(AbiturGrade(616, setup.definitions)));
    EXPECT_EQ(texts.possibleNumber(3).view(), "0") << "no BLL";
    // The printed copy carries the credits, not the assumed rating.
    EXPECT_EQ(Credits(proposal.printRecord, 1, 12),
              "1111 1111 1111 1111 1111 0000 1111 1111 1000 0000 1111 0000");
    EXPECT_EQ(proposal.printRecord.row(3).Bewertung_mdl.view(), "--");
    EXPECT_FALSE(proposal.mitUnterschriften);

    EXPECT_EQ(proposal.alarmCount, 0);
    EXPECT_EQ(setup.results.counters.errors, 0);
    // The proposal runs the written admission test but stops before the final test.
    EXPECT_EQ(setup.outcome(161), TestOutcome::Passed) << "the written admission test ran";
    EXPECT_EQ(setup.outcome(165), TestOutcome::NotRun) << "the final test did not";
    EXPECT_EQ(texts.titel, "Vorschlag einer optimierten Kursauswahl");
    EXPECT_EQ(
        cp1252::toUtf8(texts.bedingungen),
        "Berechnete Block-Punktzahlen für Block III stellen nur den aktuellen Stand dar. Die "
        "Gesamtpunktzahl und die entsprechende Gesamtnote sind die maximal noch erreichbaren Werte (bei "
        "Annahme: alle offenen Bewertungen werden mit 15 Punkten erfüllt).");
    EXPECT_EQ(cp1252::toUtf8(texts.testergebnis),
              "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich.");
    // The label preset to "alt" at the start is cleared by the proposal.
    EXPECT_EQ(texts.ergebnisLabel, "");
}

TEST(CourseChoiceProposalTest, BllShareIsWhatIsRecordedTheTotalWhatIsReachable)
{
    RuleSetup setup;
    ResultTexts texts;
    const CourseChoiceProposal proposal = ProposeCourseChoice(
        RecordBuilder::typicalStudentWithBll("12", "--"), setup.context(), setup.results, texts);
    // Recorded: the documentation alone, 3 x 12. Reachable: colloquium 15, (12 + 15) / 2 -> 14.
    EXPECT_EQ(texts.possibleNumber(3).view(), "36");
    // Block III counts the reachable 14 BLL points three times: 170 + 10 + 42 = 222.
    EXPECT_EQ(proposal.result.block3, 170 + 10 + 3 * 14);
    // The printed copy keeps the open colloquium and total as recorded, without the assumed
    // points.
    EXPECT_EQ(proposal.printRecord.Bewertung_Kollo.view(), "--");
    EXPECT_EQ(proposal.printRecord.Gesamtbewertung.view(), "--");
}
