/*
 * Runs the commands for the school part of the Fachhochschulreife on the current student, plus the
 * per-student steps of the group runs. The single-student commands compute on the stored record or
 * on a copy. They write titles, numbers and the alarm count into the session, and return an
 * FHRCommandOutcome whose followUp tells the caller which window or printout comes next. The group
 * helpers do the same work without dialogs, except for optional questions, and leave resets and
 * progress to their caller. Steps that may change the stored record set the database's dirty flag.
 */
#include "commands/FHRCommands.h"

#include <cstring>

#include "commands/CommandScope.h"
#include "compute/CreditWithdraw.h"
#include "compute/FHRCompute.h"
#include "compute/FHRPairRun.h"
#include "compute/FHRTexts.h"
#include "data/Cp1252.h"
#include "data/QtText.h"
#include "rules/SubjectChoiceTest.h"

namespace velmora {

namespace {

const QString kNoValidPair =
    QStringLiteral("Die Setz-Automatik konnte KEINE gültige Variante\rfür den Schulischen Teil der "
                   "Fachhochschulreife\raus den Semesterdaten ermitteln!");
const QString kNotYetAvailable = QStringLiteral("noch nicht realisiert!");
const QString kVaryDoubling = QStringLiteral("Soll auch die Auswahl der Fächer\rfür die doppelte Wertung "
                                             "(für Block II)\rvariert werden?");

// For example, pairText(2, ".Sem.]") gives "2.+ 3.Sem.]", naming semesters n and n + 1.
std::string pairText(int n, const char* separator)
{
    return std::to_string(n) + ".+ " + std::to_string(n + 1) + separator;
}

// "schul. Teil der FH-Reife 1.+ 2. Sem."
std::string computationTitle(int n)
{
    return "schul. Teil der FH-Reife " + pairText(n, ". Sem.");
}

// "schul. Teil Fachhochschulreife [1.+ 2.Sem.]"
std::string testTitle(int n)
{
    return "schul. Teil Fachhochschulreife [" + pairText(n, ".Sem.]");
}

// "alle Einbringungen (Anrechnungen) zurücknehmen" on the stored record: the credits of
// semesters 1-4 of every row, and the doubling marks when the person agrees.
void withdrawCredits(Session& session, Ui& ui, StudentRecord& record)
{
    // A setting of 1 answers the question in advance; only otherwise is the user asked.
    const bool withDoubling =
        session.programSettings.DoppeltNeuErmitteln == 1 ||
        ui.askDestructive(MessageKind::Confirmation, QString::fromUtf8(kWithdrawDoubledQuestion));
    const StudentRecord before = record;
    ClearFHRCredits(record, withDoubling ? FHRClearing::CreditsAndDoubling : FHRClearing::Credits);
    // The whole record is compared byte for byte, so it is marked changed only when clearing
    // actually removed something.
    if (std::memcmp(&before, &record, sizeof record) != 0)
        session.database.dirty = true;
}

// Steps shared by the fixed pair, "gesetzt" and the best pair: the pair computed on a copy
// of the stored record, the copy stored back, titles and alarm count in the session.
FHRCommandOutcome computePairAndStore(Session& session, StudentRecord& stored, int n, int mode,
                                      FHRComputation computation)
{
    // The computation runs on a copy, which is then stored back whole. The dirty flag is set even
    // if nothing changed.
    StudentRecord copy = stored;
    const FHRPairRun run = RunFHRPairComputation(copy, n, session.testContext(), session.testResults,
                                                 session.resultTexts, computation);
    stored = copy;
    session.database.dirty = true;
    session.alarmCount = run.alarmCount;
    // This is set after the run, so this title replaces whatever the computation wrote.
    session.resultTexts.titel = computationTitle(n);
    SetFHRStudentText(session.resultTexts, copy);

    FHRCommandOutcome outcome;
    outcome.mode = mode;
    outcome.pair = n;
    outcome.result = run.result;
    outcome.printRecord = copy;
    return outcome;
}

FHRFollowUp followUpOfPair(Word alarmCount, int mode)
{
    // With alarms, preview and print modes show the error sheet instead, so kFHRCertificatePrint
    // with two alarms gives ErrorSheetPrint. Any other mode goes to the test results.
    if (alarmCount != 0) {
        switch (mode) {
        case kFHRInternalPreview:
        case kFHRCertificatePreview:
            return FHRFollowUp::ErrorSheetPreview;
        case kFHRInternalPrint:
        case kFHRCertificatePrint:
            return FHRFollowUp::ErrorSheetPrint;
        default:
            return FHRFollowUp::TestResultWindow;
        }
    }
    // Without alarms, internal modes print the internal sheet and certificate modes the
    // certificate; any other mode opens the FHR window.
    switch (mode) {
    case kFHRInternalPreview:
    case kFHRInternalPrint:
        return FHRFollowUp::InternalPrintout;
    case kFHRCertificatePreview:
    case kFHRCertificatePrint:
        return FHRFollowUp::Certificate;
    default:
        return FHRFollowUp::FHRWindow;
    }
}

FHRCommandOutcome pairCommand(Session& session, Ui& ui, int n, int mode, FHRComputation computation)
{
    CommandScope scope(session, ui, QString::fromStdString(computationTitle(n)));
    // No current record, or a number that is not a valid pair, returns a default outcome without
    // computing.
    if (!session.database.hasCurrent() || !IsFHRPair(n))
        return {};
    StudentRecord& stored = session.database.current();
    // Credits are withdrawn first only for the credit computation shown in the window. Print and
    // preview modes compute on the record as it stands.
    if (computation == FHRComputation::Credit && mode == kFHRShowWindow)
        withdrawCredits(session, ui, stored);
    FHRCommandOutcome outcome = computePairAndStore(session, stored, n, mode, computation);
    // This uses the alarm count that computePairAndStore just stored.
    outcome.followUp = followUpOfPair(session.alarmCount, mode);
    return outcome;
}

}  // namespace

FHRCommandOutcome FHRProjectionCommand(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return {};
    // Results and numbers are reset first, so the window shows only this projection.
    ResetTestResults(session.testResults);
    session.resultTexts.resetNumbers();

    // This works only on a copy, so the projection never changes the stored record or the dirty
    // flag.
    StudentRecord copy = session.database.current();
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, session.testResults);
    const FHRResult result = FHRProjectFromSemester1(copy, session.catalogue, session.definitions);
    SetFHRNumbers(session.resultTexts, result, session.definitions);
    TestFHR(copy, 1, false, false, context, session.testResults);
    CountTestResults(session.testResults);
    // The alarm count decides between the test results window and the FHR window.
    session.alarmCount = AlarmCount(session.testResults.counters, AlarmThreshold(session.programSettings));

    session.resultTexts.titel = "Hochrechnung FH-Reife aus 1. Sem.";
    SetFHRStudentText(session.resultTexts, copy);

    FHRCommandOutcome outcome;
    outcome.followUp = session.alarmCount != 0 ? FHRFollowUp::TestResultWindow : FHRFollowUp::FHRWindow;
    outcome.pair = 1;
    outcome.result = result;
    outcome.printRecord = copy;
    return outcome;
}

FHRCommandOutcome FHRFixedPairCommand(Session& session, Ui& ui, int n, int mode)
{
    return pairCommand(session, ui, n, mode, FHRComputation::Credit);
}

FHRCommandOutcome FHRFromCreditsCommand(Session& session, Ui& ui, int n, int mode)
{
    return pairCommand(session, ui, n, mode, FHRComputation::FromCredits);
}

FHRCommandOutcome FHRBestPairCommand(Session& session, Ui& ui, int mode)
{
    CommandScope scope(session, ui, QStringLiteral("schul. Teil der FH-Reife (beste Variante)"));
    if (!session.database.hasCurrent())
        return {};
    StudentRecord& stored = session.database.current();
    // Credits are withdrawn on the stored record before the search, so the search itself is told
    // to clear nothing.
    withdrawCredits(session, ui, stored);
    const int best = FindBestFHRPair(stored, FHRClearing::None, session.testContext(), session.testResults,
                                     session.resultTexts);
    // 0 means no pair was valid. The outcome keeps the mode and the record but has no pair or
    // result.
    if (best == 0) {
        ui.message(MessageKind::Error, kNoValidPair);
        FHRCommandOutcome outcome;
        outcome.mode = mode;
        outcome.printRecord = stored;
        return outcome;
    }

    FHRCommandOutcome outcome = computePairAndStore(session, stored, best, mode, FHRComputation::Credit);
    // Unlike followUpOfPair, alarms always lead to the test results window, whatever the mode.
    // Certificate modes only report that they are not available.
    if (session.alarmCount != 0) {
        outcome.followUp = FHRFollowUp::TestResultWindow;
    } else if (mode == kFHRInternalPreview || mode == kFHRInternalPrint) {
        outcome.followUp = FHRFollowUp::InternalPrintout;
    } else if (mode == kFHRCertificatePreview || mode == kFHRCertificatePrint) {
        ui.message(MessageKind::Error, kNotYetAvailable);
        outcome.followUp = FHRFollowUp::Nothing;
    } else {
        outcome.followUp = FHRFollowUp::FHRWindow;
    }
    return outcome;
}

FHRCommandOutcome FHRtesten(Session& session, Ui& ui, int n)
{
    CommandScope scope(session, ui, QString::fromStdString(testTitle(n)));
    if (!session.database.hasCurrent() || !IsFHRPair(n))
        return {};
    // Results, numbers and alarm count start at zero for each test.
    ResetTestResults(session.testResults);
    session.resultTexts.resetNumbers();
    session.alarmCount = 0;

    StudentRecord& stored = session.database.current();
    const StudentRecord before = stored;
    const TestContext context = session.testContext();
    // Lets the test ask the user, through a warning dialog, whether the program should choose the
    // doubled subjects itself.
    UiFHRSearchQuestion question(ui);
    TestSubjectChoice(stored, context, session.testResults);
    const FHRResult result = TestFHR(stored, n, false, true, context, session.testResults, &question);
    SetFHRTestNumbers(session.resultTexts, result, session.definitions);
    // Search mode and the subject-choice test change the stored record.
    if (std::memcmp(&before, &stored, sizeof stored) != 0)
        session.database.dirty = true;

    CountTestResults(session.testResults);
    session.alarmCount = AlarmCount(session.testResults.counters, AlarmThreshold(session.programSettings));
    SetFHRStudentText(session.resultTexts, stored);

    FHRCommandOutcome outcome;
    outcome.pair = n;
    outcome.result = result;
    outcome.printRecord = stored;
    // With alarms, or when every result is to be shown, the title also names the student; with
    // "Anna" and "Meyer" it ends "(Anna Meyer)".
    if (session.alarmCount != 0 || session.programSettings.alleTestergebnisse == 1) {
        session.resultTexts.titel =
            testTitle(n) + " (" + stored.Vorname.get() + " " + stored.Name.get() + ")";
        outcome.followUp = FHRFollowUp::TestResultWindow;
    } else {
        session.resultTexts.titel = testTitle(n);
        outcome.followUp = FHRFollowUp::FHRWindow;
    }
    return outcome;
}

QString FHRSearchQuestionText(const StudentRecord& record)
{
    return QStringLiteral("Die Anzahl der doppelt anzurechnenden Fächer\rist nicht vorschriftsmäßig erfolgt!"
                          "\r\rSoll das Programm die Auswahl für:\r") +
           toQString(FHRStudentText(record)) + QStringLiteral("\rselbstständig vornehmen?");
}

bool UiFHRSearchQuestion::searchPair(const StudentRecord& record)
{
    return ui_.ask(MessageKind::Warning, FHRSearchQuestionText(record));
}

FHRResult GroupFHRTest(Session& session, StudentRecord& stored, int n, FHRSearchQuestion* question)
{
    // Unlike FHRtesten, the search flag comes from the program settings and nothing is reset here.
    // The record is marked changed whether or not it changed.
    const TestContext context = session.testContext();
    TestSubjectChoice(stored, context, session.testResults);
    const bool search = session.programSettings.DoppeltNeuErmitteln == 1;
    const FHRResult result = TestFHR(stored, n, search, true, context, session.testResults, question);
    session.database.dirty = true;
    return result;
}

FHRResult GroupFHRProjection(Session& session, const StudentRecord& stored)
{
    // Only the numbers are reset here, not the test results.
    session.resultTexts.resetNumbers();
    // Like FHRProjectionCommand, this computes on a copy and leaves the stored record untouched.
    StudentRecord copy = stored;
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, session.testResults);
    const FHRResult result = FHRProjectFromSemester1(copy, session.catalogue, session.definitions);
    SetFHRNumbers(session.resultTexts, result, session.definitions);
    TestFHR(copy, 1, false, false, context, session.testResults);
    return result;
}

FHRResult GroupFHRPair(Session& session, StudentRecord& stored, int n)
{
    // Computes on the stored record directly, without withdrawing credits first.
    const FHRPairRun run =
        RunFHRPairComputation(stored, n, session.testContext(), session.testResults, session.resultTexts);
    session.database.dirty = true;
    return run.result;
}

FHRGroupBest GroupFHRBestPair(Session& session, StudentRecord& stored, bool varyDoubling)
{
    const FHRClearing clearing = varyDoubling ? FHRClearing::CreditsAndDoubling : FHRClearing::Credits;
    const TestContext context = session.testContext();
    FHRGroupBest best;
    // The search comes first, and the dirty flag is set even when no pair was found. Afterwards
    // the same clearing is applied to the stored record before the best pair is computed on it.
    best.pair = FindBestFHRPair(stored, clearing, context, session.testResults, session.resultTexts);
    session.database.dirty = true;
    if (best.pair == 0)
        return best;
    ClearFHRCredits(stored, clearing);
    best.result =
        RunFHRPairComputation(stored, best.pair, context, session.testResults, session.resultTexts).result;
    return best;
}

bool AskGroupFHRVaryDoubling(Session& session, Ui& ui)
{
    // A setting of 1 answers yes without asking.
    return session.programSettings.DoppeltNeuErmitteln == 1 ||
           ui.ask(MessageKind::Confirmation, kVaryDoubling);
}

QString FHRGroupPairText(int pair)
{
    if (!IsFHRPair(pair))
        return QStringLiteral("???");
    return QStringLiteral("%1. + %2.").arg(pair).arg(pair + 1);
}

std::string FHRGroupTitle(int mode)
{
    // Modes 5 to 7 name test pairs starting at semester mode − 4, so 6 gives "Semester 2 + 3".
    // Modes 23 to 25 name pairs starting at mode − 22. Any mode not listed gives an empty title.
    switch (mode) {
    case 5:
    case 6:
    case 7: {
        const int n = mode - 4;
        return "Test des schulischen Teils der Fachhochschulreife (aus Semester " + std::to_string(n) +
               " + " + std::to_string(n + 1) + ")";
    }
    case 22:
        return "Hochrechnung der Fachhochschulreife aus dem 1. Semester";
    case 23:
    case 24:
    case 25: {
        const int n = mode - 22;
        return "Berechnung der Fachhochschulreife aus dem " + std::to_string(n) + ". und " +
               std::to_string(n + 1) + ". Semester";
    }
    case 26:
        // Only this title holds a non-ASCII letter, so only it is converted to cp1252.
        return cp1252::fromUtf8(
            "Berechnung der Fachhochschulreife aus der bestmöglichen Semester-Kombination");
    default:
        return {};
    }
}

}  // namespace velmora
