#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compute/CreditWithdraw.h"
#include "compute/Grades.h"
#include "data/Cp1252.h"
#include "evaluation/CourseChoiceProposal.h"
#include "evaluation/Projection.h"
#include "evaluation/ProjectionTexts.h"
#include "rules/AdmissionRules.h"
#include "support/CreditRecords.h"
#include "support/RecordBuilder.h"
#include "support/RuleSetup.h"

using namespace velmora;
using namespace velmora::testing;

namespace {

// The typical student before her last semester: semester 4 and every examination still open,
// nothing credited yet (the doubling marks of Deutsch and Englisch stay).
StudentRecord beforeSemester4()
{
    StudentRecord record = RecordBuilder::typicalStudent();
    for (int n = 1; n <= 12; ++n) {
        SubjectSlot& slot = record.row(n);
        slot.Semesterdaten[3].Bewertung.set("--");
        slot.Bewertung_schr.set("--");
        slot.Bewertung_mdl.set("--");
    }
    WithdrawCredits(record, false);
    return record;
}

// The typical student with a BLL in Biologie in place of its written examination.
StudentRecord withBll(std::string_view documentation, std::string_view colloquium)
{
    return RecordBuilder(RecordBuilder::typicalStudent())
        .row(5)
        .noExam()
        .bll()
        .includeBll()
        .bllPoints(documentation, colloquium, "--");
}

std::vector<int> blocks(const AbiturBlockResult& result)
{
    return {result.block1, result.block2, result.block3, result.gesamt};
}

}  // namespace

TEST(ProjectAbiturResult, ValuesOpenResultsCreditsAndComputesTheFinalBlocks)
{
    struct Case {
        const char* label;
        StudentRecord record;
        ProjectionKind kind;
        std::vector<int> blocks;  // Block I, II, III, total
    };
    const Case cases[] = {
        // Nothing open: both are the result as it stands.
        {"complete, average", RecordBuilder::typicalStudent(), ProjectionKind::Average, {215, 165, 204, 584}},
        {"complete, maximum", RecordBuilder::typicalStudent(), ProjectionKind::Maximum, {215, 165, 204, 584}},
        // Semester 4 and the examinations get each row's average of semesters 1-3 (Biologie
        // 8, 9, 9: 8.67 -> 9); Kunst, Religion, Sport and Sozialkunde fill Block I.
        {"semester 4 open, average", beforeSemester4(), ProjectionKind::Average, {230, 163, 204, 597}},
        // 15 points everywhere open: every examination subject adds 15 + 3 x 15 to Block III,
        // and the 15-point semesters 4 of the plain rows go into Block I first. The empty rows
        // 13-17 get 15 points too but never take a Block I place.
        {"semester 4 open, maximum", beforeSemester4(), ProjectionKind::Maximum, {258, 170, 300, 728}},
        // An open BLL total takes the documentation (12), the maximum the projected 14.
        {"BLL documentation only, average",
         withBll("12", "--"),
         ProjectionKind::Average,
         {215, 165, 216, 596}},
        {"BLL documentation only, maximum",
         withBll("12", "--"),
         ProjectionKind::Maximum,
         {215, 165, 222, 602}},
    };
    for (const Case& c : cases) {
        RuleSetup setup;
        const StudentRecord before = c.record;
        const Projection projection = ProjectAbiturResult(c.record, c.kind, setup.context(), setup.results);
        EXPECT_EQ(blocks(projection.result), c.blocks) << c.label;
        EXPECT_EQ(std::memcmp(&before, &c.record, sizeof before), 0) << c.label;
        // The final test judged the projected copy.
        EXPECT_EQ(setup.outcome(161), TestOutcome::Passed) << c.label;
        EXPECT_EQ(projection.result, TestAbiturResult(projection.record, setup.context(), setup.results))
            << c.label;
    }
}

TEST(ProjectedRecord, FillsThenCreditsAutomatically)
{
    const CreditDefaults defaults;
    const StudentRecord average =
        ProjectedRecord(beforeSemester4(), ProjectionKind::Average, defaults.credit());
    EXPECT_EQ(average.row(5).Semesterdaten[3].Bewertung.view(), "09");
    EXPECT_EQ(average.row(3).Bewertung_mdl.view(), "10");
    EXPECT_EQ(average.row(13).Semesterdaten[0].Bewertung.view(), "00") << "a row without points averages 0";
    EXPECT_EQ(Credits(average, 1, 12), "1111 1111 1111 1111 1111 0000 1111 1111 1000 0000 1111 0000");

    const StudentRecord maximum =
        ProjectedRecord(beforeSemester4(), ProjectionKind::Maximum, defaults.credit());
    EXPECT_EQ(maximum.row(13).Semesterdaten[0].Bewertung.view(), "15");
    EXPECT_EQ(Credits(maximum, 6, 17), "0001 1111 1111 0001 0001 0001 0001 0000 0000 0000 0000 0000");
    EXPECT_EQ(maximum.row(1).doppeltWerten, 1);
    EXPECT_EQ(maximum.row(5).doppeltWerten, 0);
}

TEST(ProjectionTexts, NameTheStudentAndTheAssumption)
{
    ResultTexts texts;
    texts.testergebnis = "alt";
    const StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).name("Sören", "Lindström");
    SetProjectionTexts(texts, ProjectionKind::Average, record);
    EXPECT_EQ(cp1252::toUtf8(texts.titel), "Hochrechnung Abitur-Ergebnis (Sören Lindström)");
    EXPECT_EQ(cp1252::toUtf8(texts.bedingungen),
              "alle offenen Kurse und Prüfungen werden mit bisherigem Durchschnitt bewertet (hier Annahme!)");
    EXPECT_EQ(texts.testergebnis, "");
    EXPECT_EQ(texts.ergebnisLabel, "theoretisches Abitur-Ergebnis:");

    SetProjectionTexts(texts, ProjectionKind::Maximum, record);
    EXPECT_EQ(cp1252::toUtf8(texts.titel), "maximal erreichbares Abitur-Ergebnis (Sören Lindström)");
    EXPECT_EQ(cp1252::toUtf8(texts.bedingungen),
              "alle offenen Kurse und Prüfungen werden mit 15 Punkten bewertet (hier Annahme!)");
    EXPECT_EQ(texts.ergebnisLabel, "maximal erreichbares Abitur-Ergebnis:");

    EXPECT_EQ(ProjectionGroupTitle(ProjectionKind::Average), "Hochrechnung des Abitur-Ergebnisses");
    EXPECT_EQ(cp1252::toUtf8(ProjectionGroupTitle(ProjectionKind::Maximum)),
              "Berechnung des maximal noch möglichen Abitur-Ergebnis");
    EXPECT_EQ(ProjectionGroupMode(ProjectionKind::Average), 20);
    EXPECT_EQ(ProjectionGroupMode(ProjectionKind::Maximum), 21);
}

TEST(ProposalVerdict, FollowsTheAlarmCountAndTheErrors)
{
    struct Case {
        Word alarmCount;
        TestCounters counters;
        const char* verdict;
    };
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

TEST(ProposeCourseChoice, CreditsACopyAndCountsOpenExaminationsWithFifteen)
{
    RuleSetup setup;
    ResultTexts texts;
    texts.ergebnisLabel = "alt";
    // The oral examination in Geschichte is still ahead; nothing is credited yet.
    StudentRecord record = RecordBuilder(RecordBuilder::typicalStudent()).row(3).oral("--");
    WithdrawCredits(record, false);
    const StudentRecord before = record;

    const CourseChoiceProposal proposal = ProposeCourseChoice(record, setup.context(), setup.results, texts);

    EXPECT_EQ(std::memcmp(&before, &record, sizeof before), 0);
    // Geschichte's oral counts 3 x 15 in the reachable total.
    EXPECT_EQ(blocks(proposal.result), (std::vector<int>{232, 165, 219, 616}));
    EXPECT_EQ(texts.number(1).view(), "232");
    EXPECT_EQ(texts.number(3).view(), "219");
    EXPECT_EQ(texts.number(4).view(), "616");
    EXPECT_EQ(texts.number(5).get(), FormatGrade(AbiturGrade(616, setup.definitions)));
    EXPECT_EQ(texts.possibleNumber(3).view(), "0") << "no BLL";
    // The printed copy carries the credits, not the assumed rating.
    EXPECT_EQ(Credits(proposal.printRecord, 1, 12),
              "1111 1111 1111 1111 1111 0000 1111 1111 1000 0000 1111 0000");
    EXPECT_EQ(proposal.printRecord.row(3).Bewertung_mdl.view(), "--");
    EXPECT_FALSE(proposal.mitUnterschriften);

    EXPECT_EQ(proposal.alarmCount, 0);
    EXPECT_EQ(setup.results.counters.errors, 0);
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
    EXPECT_EQ(texts.ergebnisLabel, "");
}

TEST(ProposeCourseChoice, BllShareIsWhatIsRecordedTheTotalWhatIsReachable)
{
    RuleSetup setup;
    ResultTexts texts;
    const CourseChoiceProposal proposal =
        ProposeCourseChoice(withBll("12", "--"), setup.context(), setup.results, texts);
    // Recorded: the documentation alone, 3 x 12. Reachable: colloquium 15, (12 + 15) / 2 -> 14.
    EXPECT_EQ(texts.possibleNumber(3).view(), "36");
    EXPECT_EQ(proposal.result.block3, 170 + 10 + 3 * 14);
    EXPECT_EQ(proposal.printRecord.Bewertung_Kollo.view(), "--");
    EXPECT_EQ(proposal.printRecord.Gesamtbewertung.view(), "--");
}
