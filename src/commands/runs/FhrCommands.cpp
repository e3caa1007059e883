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

const QString kNoValidPair =
    QStringLiteral("Die Setz-Automatik konnte KEINE gültige Variante\rfür den Schulischen Teil der "
                   "Fachhochschulreife\raus den Semesterdaten ermitteln!");
const QString kVaryDoubling = QStringLiteral("Soll auch die Auswahl der Fächer\rfür die doppelte Wertung "
                                             "(für Block II)\rvariiert werden?");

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
    const bool withDoubling =
        session.programSettings.DoppeltNeuErmitteln == 1 ||
        ui.askDestructive(MessageKind::Confirmation, QString::fromUtf8(kWithdrawDoubledQuestion));
    const StudentRecord before = record;
    ClearFhrCredits(record, withDoubling ? FhrClearing::CreditsAndDoubling : FhrClearing::Credits);
    if (!SameRecordBytes(before, record))
        session.database.setDirty(true);
}

// Steps shared by the fixed pair, "gesetzt" and the best pair: the pair computed on a copy
// of the stored record, the copy stored back, titles and alarm count in the session.
FhrCommandOutcome computePairAndStore(Session& session, StudentRecord& stored, int n, int mode,
                                      FhrComputation computation)
{
    StudentRecord copy = stored;
    const FhrPairRun run = RunFhrPairComputation(copy, n, session.testContext(), session.testResults,
                                                 session.resultTexts, computation);
    stored = copy;
    session.database.setDirty(true);
    session.alarmCount = run.alarmCount;
    session.resultTexts.titel = computationTitle(n);
    SetFhrStudentText(session.resultTexts, copy);

    FhrCommandOutcome outcome;
    outcome.mode = mode;
    outcome.pair = n;
    outcome.result = run.result;
    outcome.printRecord = copy;
    return outcome;
}

FhrFollowUp followUpOfPair(Word alarmCount, int mode)
{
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

FhrCommandOutcome pairCommand(Session& session, Ui& ui, int n, int mode, FhrComputation computation)
{
    CommandScope scope(session, ui, QString::fromStdString(computationTitle(n)));
    if (!session.database.hasCurrent() || !IsFhrPair(n))
        return {};
    StudentRecord& stored = session.database.editCurrent();
    if (computation == FhrComputation::Credit && mode == kFhrShowWindow)
        withdrawCredits(session, ui, stored);
    FhrCommandOutcome outcome = computePairAndStore(session, stored, n, mode, computation);
    outcome.followUp = followUpOfPair(session.alarmCount, mode);
    return outcome;
}

}  // namespace

FhrCommandOutcome FhrProjectionCommand(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return {};
    ResetTestResults(session.testResults);
    session.resultTexts.resetNumbers();

    StudentRecord copy = session.database.current();
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, session.testResults);
    const FHRResult result = FhrProjectFromSemester1(copy, session.catalogue, session.definitions);
    SetFhrNumbers(session.resultTexts, result, session.definitions);
    TestFHR(copy, 1, false, false, context, session.testResults);
    CountTestResults(session.testResults);
    session.alarmCount = AlarmCount(session.testResults.counters, AlarmThreshold(session.programSettings));

    session.resultTexts.titel = "Hochrechnung FH-Reife aus 1. Sem.";
    SetFhrStudentText(session.resultTexts, copy);

    FhrCommandOutcome outcome;
    outcome.followUp = session.alarmCount != 0 ? FhrFollowUp::TestResultWindow : FhrFollowUp::FhrWindow;
    outcome.pair = 1;
    outcome.result = result;
    outcome.printRecord = copy;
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
    withdrawCredits(session, ui, stored);
    const int best = FindBestFhrPair(stored, FhrClearing::None, session.testContext(), session.testResults,
                                     session.resultTexts);
    if (best == 0) {
        ui.message(MessageKind::Error, kNoValidPair);
        FhrCommandOutcome outcome;
        outcome.mode = mode;
        outcome.printRecord = stored;
        return outcome;
    }

    FhrCommandOutcome outcome = computePairAndStore(session, stored, best, mode, FhrComputation::Credit);
    if (session.alarmCount != 0) {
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
    ResetTestResults(session.testResults);
    session.resultTexts.resetNumbers();
    session.alarmCount = 0;

    StudentRecord& stored = session.database.editCurrent();
    const StudentRecord before = stored;
    const TestContext context = session.testContext();
    UiFhrSearchQuestion question(ui);
    TestSubjectChoice(stored, context, session.testResults);
    const FHRResult result = TestFHR(stored, n, false, true, context, session.testResults, &question);
    SetFhrTestNumbers(session.resultTexts, result, session.definitions);
    // Search mode and the subject-choice test change the stored record.
    if (!SameRecordBytes(before, stored))
        session.database.setDirty(true);

    CountTestResults(session.testResults);
    session.alarmCount = AlarmCount(session.testResults.counters, AlarmThreshold(session.programSettings));
    SetFhrStudentText(session.resultTexts, stored);

    FhrCommandOutcome outcome;
    outcome.pair = n;
    outcome.result = result;
    outcome.printRecord = stored;
    if (session.alarmCount != 0 || session.programSettings.alleTestergebnisse == 1) {
        session.resultTexts.titel =
            testTitle(n) + " (" + stored.Vorname.get() + " " + stored.Name.get() + ")";
        outcome.followUp = FhrFollowUp::TestResultWindow;
    } else {
        session.resultTexts.titel = testTitle(n);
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
    return ui_.ask(MessageKind::Warning, FhrSearchQuestionText(record));
}

FHRResult RunGroupFhrTest(Session& session, StudentRecord& stored, int n, FhrSearchQuestion* question)
{
    const TestContext context = session.testContext();
    TestSubjectChoice(stored, context, session.testResults);
    const bool search = session.programSettings.DoppeltNeuErmitteln == 1;
    const FHRResult result = TestFHR(stored, n, search, true, context, session.testResults, question);
    session.database.setDirty(true);
    return result;
}

FHRResult GroupFhrProjection(Session& session, const StudentRecord& stored)
{
    session.resultTexts.resetNumbers();
    StudentRecord copy = stored;
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, session.testResults);
    const FHRResult result = FhrProjectFromSemester1(copy, session.catalogue, session.definitions);
    SetFhrNumbers(session.resultTexts, result, session.definitions);
    TestFHR(copy, 1, false, false, context, session.testResults);
    return result;
}

FHRResult GroupFhrPair(Session& session, StudentRecord& stored, int n)
{
    const FhrPairRun run =
        RunFhrPairComputation(stored, n, session.testContext(), session.testResults, session.resultTexts);
    session.database.setDirty(true);
    return run.result;
}

FhrGroupBest GroupFhrBestPair(Session& session, StudentRecord& stored, bool varyDoubling)
{
    const FhrClearing clearing = varyDoubling ? FhrClearing::CreditsAndDoubling : FhrClearing::Credits;
    const TestContext context = session.testContext();
    FhrGroupBest best;
    best.pair = FindBestFhrPair(stored, clearing, context, session.testResults, session.resultTexts);
    session.database.setDirty(true);
    if (best.pair == 0)
        return best;
    ClearFhrCredits(stored, clearing);
    best.result =
        RunFhrPairComputation(stored, best.pair, context, session.testResults, session.resultTexts).result;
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
    return QStringLiteral("%1. + %2.").arg(pair).arg(pair + 1);
}

std::string FhrGroupTitle(int mode)
{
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
        return cp1252::fromUtf8(
            "Berechnung der Fachhochschulreife aus der bestmöglichen Semester-Kombination");
    default:
        return {};
    }
}

}  // namespace velmora
