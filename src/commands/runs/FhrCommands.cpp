/*
 * Runs the Fachhochschulreife commands for the current student, plus the per-student steps of
 * their group forms. Each single-student command gives its outcome a fresh TestRun from the
 * session and computes or tests into that run's table and texts. It then sets the titles and the
 * student text and chooses the follow-up from the run's alarms and the start mode. Pair
 * computations go through computePairAndStore, which works on a copy of the stored record and
 * writes it back. The tests and the group steps work on the stored record itself, while the
 * projections work only on copies.
 */
#include "commands/runs/FhrCommands.h"

#include <cstring>

#include "commands/session/CommandScope.h"
#include "compute/CreditWithdraw.h"
#include "compute/FhrCompute.h"
#include "compute/FhrTexts.h"
#include "data/Cp1252.h"
#include "evaluation/FhrPairRun.h"
#include "rules/SubjectChoiceRules.h"
#include "storage/QtText.h"

namespace velmora {

namespace {

// Shown when FindBestFhrPair returns 0.
const QString kNoValidPair =
    QStringLiteral("Die Setz-Automatik konnte KEINE gültige Variante\rfür den Schulischen Teil der "
                   "Fachhochschulreife\raus den Semesterdaten ermitteln!");
// The question of group mode 26; it is not asked when DoppeltNeuErmitteln is 1.
const QString kVaryDoubling = QStringLiteral("Soll auch die Auswahl der Fächer\rfür die doppelte Wertung "
                                             "(für Block II)\rvariiert werden?");

// Example: pairText(1, ". Sem.") gives "1.+ 2. Sem.".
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
    // When DoppeltNeuErmitteln is 1, the doubling marks are cleared without asking; otherwise the
    // person's answer decides whether only the credits go.
    const bool withDoubling =
        session.programSettings.DoppeltNeuErmitteln == 1 ||
        ui.askDestructive(MessageKind::Confirmation, QString::fromUtf8(kWithdrawDoubledQuestion));
    // A snapshot, so the database is marked changed only when clearing actually changed bytes.
    const StudentRecord before = record;
    ClearFhrCredits(record, withDoubling ? FhrClearing::CreditsAndDoubling : FhrClearing::Credits);
    if (!SameRecordBytes(before, record))
        session.database.setDirty(true);
}

// Steps shared by the fixed pair, "gesetzt" and the best pair: the pair computed on a copy
// of the stored record into a fresh run, the copy stored back, the titles set.
FhrCommandOutcome computePairAndStore(Session& session, StudentRecord& stored, int n, int mode,
                                      FhrComputation computation)
{
    FhrCommandOutcome outcome;
    outcome.mode = mode;
    outcome.pair = n;
    outcome.run = session.newTestRun();
    StudentRecord copy = stored;
    // `computation` selects between computing with new credits and computing from the credits as
    // set. Only the result is kept from the pair run.
    outcome.result = RunFhrPairComputation(copy, n, session.testContext(), outcome.run.table,
                                           outcome.run.texts, computation)
                         .result;
    // The copy is written back and the database marked changed without comparing bytes.
    stored = copy;
    session.database.setDirty(true);
    outcome.run.texts.titel = computationTitle(n);
    SetFhrStudentText(outcome.run.texts, copy);
    // The printouts use the computed copy, which now equals the stored record.
    outcome.printRecord = copy;
    return outcome;
}

FhrFollowUp followUpOfPair(Word alarmCount, int mode)
{
    // With alarms, the print modes lead to the error sheet and any other mode leads to the test
    // result window. Example: mode 2 with three alarms gives ErrorSheetPrint.
    if (alarmCount != 0) {
        switch (mode) {
        case kFhrInternalPreview:
        case kFhrCertificatePreview:
            return FhrFollowUp::ErrorSheetPreview;
        case kFhrInternalPrint:
        case kFhrCertificatePrint:
            return FhrFollowUp::ErrorSheetPrint;
        default:
            return FhrFollowUp::TestResultWindow;
        }
    }
    switch (mode) {
    case kFhrInternalPreview:
    case kFhrInternalPrint:
        return FhrFollowUp::InternalPrintout;
    case kFhrCertificatePreview:
    case kFhrCertificatePrint:
        return FhrFollowUp::Certificate;
    default:
        return FhrFollowUp::FhrWindow;
    }
}

// The projection from semester 1 on `copy`: subject-choice test, the projected pair 1 + 2 with
// its number texts, and the FHR test of that pair.
FHRResult projectFromSemester1(Session& session, StudentRecord& copy, TestRun& run)
{
    // The subject-choice test writes into the table before the projection, and the FHR test of
    // pair 1 runs on the projected copy.
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, run.table);
    const FHRResult result = FhrProjectFromSemester1(copy, session.catalogue, session.definitions);
    SetFhrNumbers(run.texts, result, session.definitions);
    TestFHR(copy, 1, false, false, context, run.table);
    return result;
}

FhrCommandOutcome pairCommand(Session& session, Ui& ui, int n, int mode, FhrComputation computation)
{
    CommandScope scope(session, ui, QString::fromStdString(computationTitle(n)));
    // An invalid pair number or no current record returns the default outcome, whose follow-up is
    // Nothing.
    if (!session.database.hasCurrent() || !IsFhrPair(n))
        return {};
    StudentRecord& stored = session.database.editCurrent();
    // Only fixed-pair computation in mode 0 withdraws first. The print modes and "gesetzt" compute
    // from the credits as they stand.
    if (computation == FhrComputation::Credit && mode == kFhrShowWindow)
        withdrawCredits(session, ui, stored);
    FhrCommandOutcome outcome = computePairAndStore(session, stored, n, mode, computation);
    outcome.followUp = followUpOfPair(outcome.run.alarmCount(), mode);
    return outcome;
}

}  // namespace

FhrCommandOutcome FhrProjectionCommand(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return {};
    FhrCommandOutcome outcome;
    outcome.pair = 1;
    outcome.run = session.newTestRun();
    // The projection changes only this copy; the stored record stays untouched.
    outcome.printRecord = session.database.current();
    outcome.result = projectFromSemester1(session, outcome.printRecord, outcome.run);
    // The run is counted before its alarms choose the follow-up.
    outcome.run.count();
    outcome.run.texts.titel = "Hochrechnung FH-Reife aus 1. Sem.";
    SetFhrStudentText(outcome.run.texts, outcome.printRecord);
    outcome.followUp = outcome.run.alarmed() ? FhrFollowUp::TestResultWindow : FhrFollowUp::FhrWindow;
    return outcome;
}

FhrCommandOutcome FhrFixedPairCommand(Session& session, Ui& ui, int n, int mode)
{
    return pairCommand(session, ui, n, mode, FhrComputation::Credit);
}

FhrCommandOutcome FhrFromCreditsCommand(Session& session, Ui& ui, int n, int mode)
{
    return pairCommand(session, ui, n, mode, FhrComputation::FromCredits);
}

FhrCommandOutcome FhrBestPairCommand(Session& session, Ui& ui, int mode)
{
    CommandScope scope(session, ui, QStringLiteral("schul. Teil der FH-Reife (beste Variante)"));
    if (!session.database.hasCurrent())
        return {};
    StudentRecord& stored = session.database.editCurrent();
    // Withdrawing comes before the search in every mode, so each pair is tried from the withdrawn
    // credits.
    withdrawCredits(session, ui, stored);
    // The search's own runs are not shown: the best pair is computed again below.
    TestRun search = session.newTestRun();
    const int best =
        FindBestFhrPair(stored, FhrClearing::None, session.testContext(), search.table, search.texts);
    // With no valid pair, the outcome keeps the search run and the follow-up Nothing, so after the
    // message the caller opens nothing more.
    if (best == 0) {
        ui.message(MessageKind::Error, kNoValidPair);
        FhrCommandOutcome outcome;
        outcome.mode = mode;
        outcome.run = std::move(search);
        outcome.printRecord = stored;
        return outcome;
    }

    FhrCommandOutcome outcome = computePairAndStore(session, stored, best, mode, FhrComputation::Credit);
    // Unlike followUpOfPair, alarms here lead to the result window in every mode, not to the error
    // sheet.
    if (outcome.run.alarmed()) {
        outcome.followUp = FhrFollowUp::TestResultWindow;
    } else if (mode == kFhrInternalPreview || mode == kFhrInternalPrint) {
        outcome.followUp = FhrFollowUp::InternalPrintout;
    } else if (mode == kFhrCertificatePreview || mode == kFhrCertificatePrint) {
        // The certificate of the best pair, from the credits just stored.
        outcome.followUp = FhrFollowUp::Certificate;
    } else {
        outcome.followUp = FhrFollowUp::FhrWindow;
    }
    return outcome;
}

FhrCommandOutcome FHRtesten(Session& session, Ui& ui, int n)
{
    CommandScope scope(session, ui, QString::fromStdString(testTitle(n)));
    if (!session.database.hasCurrent() || !IsFhrPair(n))
        return {};
    FhrCommandOutcome outcome;
    outcome.pair = n;
    outcome.run = session.newTestRun();
    TestRun& run = outcome.run;

    StudentRecord& stored = session.database.editCurrent();
    const StudentRecord before = stored;
    const TestContext context = session.testContext();
    // The question lives on the stack for the TestFHR call that may ask it.
    UiFhrSearchQuestion question(ui);
    TestSubjectChoice(stored, context, run.table);
    outcome.result = TestFHR(stored, n, false, true, context, run.table, &question);
    SetFhrTestNumbers(run.texts, outcome.result, session.definitions);
    // Search mode and the subject-choice test change the stored record.
    if (!SameRecordBytes(before, stored))
        session.database.setDirty(true);

    run.count();
    SetFhrStudentText(run.texts, stored);
    outcome.printRecord = stored;
    // When alleTestergebnisse is 1, the result window opens even without alarms. Its title then
    // ends with " (Vorname Name)" taken from the record.
    if (run.alarmed() || session.programSettings.alleTestergebnisse == 1) {
        run.texts.titel = testTitle(n) + " (" + stored.Vorname.get() + " " + stored.Name.get() + ")";
        outcome.followUp = FhrFollowUp::TestResultWindow;
    } else {
        run.texts.titel = testTitle(n);
        outcome.followUp = FhrFollowUp::FhrWindow;
    }
    return outcome;
}

QString FhrSearchQuestionText(const StudentRecord& record)
{
    return QStringLiteral("Die Anzahl der doppelt anzurechnenden Fächer\rist nicht vorschriftsmäßig erfolgt!"
                          "\r\rSoll das Programm die Auswahl für:\r") +
           toQString(FhrStudentText(record)) + QStringLiteral("\rselbstständig vornehmen?");
}

bool UiFhrSearchQuestion::searchPair(const StudentRecord& record)
{
    // Yes lets the program choose the doubled subjects itself.
    return ui_.ask(MessageKind::Warning, FhrSearchQuestionText(record));
}

FHRResult RunGroupFhrTest(Session& session, StudentRecord& stored, int n, FhrSearchQuestion* question,
                          TestRun& run)
{
    const TestContext context = session.testContext();
    TestSubjectChoice(stored, context, run.table);
    // Search mode comes straight from the setting; otherwise TestFHR may ask through `question`.
    const bool search = session.programSettings.DoppeltNeuErmitteln == 1;
    const FHRResult result = TestFHR(stored, n, search, true, context, run.table, question);
    // Marked changed without comparing, since both steps may change the stored record.
    session.database.setDirty(true);
    return result;
}

FHRResult GroupFhrProjection(Session& session, const StudentRecord& stored, TestRun& run)
{
    // The projection runs on a copy, so `stored` stays unchanged.
    StudentRecord copy = stored;
    return projectFromSemester1(session, copy, run);
}

FHRResult GroupFhrPair(Session& session, StudentRecord& stored, int n, TestRun& run)
{
    const FhrPairRun pair = RunFhrPairComputation(stored, n, session.testContext(), run.table, run.texts);
    session.database.setDirty(true);
    return pair.result;
}

FhrGroupBest GroupFhrBestPair(Session& session, StudentRecord& stored, bool varyDoubling, TestRun& run)
{
    // Varying the doubling also clears the doubling marks; otherwise only the credits are cleared.
    const FhrClearing clearing = varyDoubling ? FhrClearing::CreditsAndDoubling : FhrClearing::Credits;
    const TestContext context = session.testContext();
    FhrGroupBest best;
    best.pair = FindBestFhrPair(stored, clearing, context, run.table, run.texts);
    session.database.setDirty(true);
    // With pair 0 the result stays default-constructed.
    if (best.pair == 0)
        return best;
    // The stored record is cleared in the same way before the winning pair is computed into it, so
    // the result comes from the search's starting point.
    ClearFhrCredits(stored, clearing);
    best.result = RunFhrPairComputation(stored, best.pair, context, run.table, run.texts).result;
    return best;
}

bool AskGroupFhrVaryDoubling(Session& session, Ui& ui)
{
    return session.programSettings.DoppeltNeuErmitteln == 1 ||
           ui.ask(MessageKind::Confirmation, kVaryDoubling);
}

QString FhrGroupPairText(int pair)
{
    if (!IsFhrPair(pair))
        return QStringLiteral("???");
    // Example: pair 2 gives "2. + 3.".
    return QStringLiteral("%1. + %2.").arg(pair).arg(pair + 1);
}

std::string FhrGroupTitle(int mode)
{
    switch (mode) {
    // Example: mode 6 gives n = 2 and "(aus Semester 2 + 3)".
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
        // Example: mode 24 gives n = 2 and "aus dem 2. und 3. Semester".
        const int n = mode - 22;
        return "Berechnung der Fachhochschulreife aus dem " + std::to_string(n) + ". und " +
               std::to_string(n + 1) + ". Semester";
    }
    case 26:
        // Only this title has a non-ASCII letter. The others are plain ASCII, which reads the same
        // in Windows-1252.
        return cp1252::fromUtf8(
            "Berechnung der Fachhochschulreife aus der bestmöglichen Semester-Kombination");
    default:
        return {};
    }
}

}  // namespace velmora
