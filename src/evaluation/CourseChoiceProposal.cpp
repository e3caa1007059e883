/*
 * Builds an optimised course-choice proposal for one record. The record is copied and credited
 * automatically. The admission test sequence then runs on a second copy, the result texts are
 * filled with the Abitur numbers and the BLL share, and a verdict is chosen from the alarm count.
 * Every text shown is converted from UTF-8 to Windows-1252 through cp1252.
 */
#include "evaluation/CourseChoiceProposal.h"

#include "compute/BllPoints.h"
#include "compute/CreditSequences.h"
#include "data/Cp1252.h"
#include "rules/TestSequences.h"

namespace velmora {

namespace {

constexpr std::string_view kTitle = "Vorschlag einer optimierten Kursauswahl";
constexpr std::string_view kConditions =
    "Berechnete Block-Punktzahlen für Block III stellen nur den aktuellen Stand dar. Die Gesamtpunktzahl "
    "und die entsprechende Gesamtnote sind die maximal noch erreichbaren Werte (bei Annahme: alle offenen "
    "Bewertungen werden mit 15 Punkten erfüllt).";
constexpr std::string_view kPossible = "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich.";
constexpr std::string_view kNotComputable =
    "Eine Zulassung zur Prüfung ist derzeit NICHT berechenbar. (Fehler usw. siehe Extrablatt)";
constexpr std::string_view kPossibleWithNotes =
    "Eine Zulassung zur Prüfung wäre mit obiger Kursauswahl möglich. Beachten Sie die Hinweise / "
    "Warnungen auf dem Extrablatt!";

}  // namespace

// Zero alarms give the plain "possible" text. Otherwise any error gives "not computable", and
// warnings alone give "possible with notes". Example: 2 alarms and 0 errors select
// kPossibleWithNotes.
std::string ProposalVerdict(Word alarmCount, const TestCounters& counters)
{
    if (alarmCount == 0)
        return cp1252::fromUtf8(kPossible);
    return cp1252::fromUtf8(counters.errors > 0 ? kNotComputable : kPossibleWithNotes);
}

CourseChoiceProposal ProposeCourseChoice(const StudentRecord& record, const TestContext& context,
                                         TestResultTable& table, ResultTexts& texts)
{
    // The result texts are reset first, so nothing from an earlier run survives.
    texts.titel = std::string(kTitle);
    texts.testergebnis.clear();
    texts.bedingungen = cp1252::fromUtf8(kConditions);
    texts.ergebnisLabel.clear();

    CourseChoiceProposal proposal;
    proposal.printRecord = record;
    CreditAutomatic(proposal.printRecord, {context.catalogue, context.definitions});

    ResetTestResults(table);
    // The test sequence runs on a separate copy, so anything it changes does not reach
    // printRecord.
    StudentRecord tested = proposal.printRecord;
    proposal.result = *RunTestSequence(TestSequence::Admission, tested, context, table);

    SetAbiturNumbers(texts, proposal.result, context.definitions);
    // The BLL share is FaktorBLL times the recorded BLL points. For example, a factor of 2 and 13
    // points give "26" in possible number 3.
    const int bllShare =
        context.definitions.FaktorBLL * BLLPointsRecorded(proposal.printRecord, context.definitions);
    texts.possibleNumber(3).set(std::to_string(bllShare));

    // The results are counted before AlarmCount reads table.counters, and the table was reset
    // before the run.
    CountTestResults(table);
    proposal.alarmCount = AlarmCount(table.counters, AlarmThreshold(context.programSettings));
    texts.testergebnis = ProposalVerdict(proposal.alarmCount, table.counters);
    return proposal;
}

}  // namespace velmora
