#include "commands/runs/ProjectionCommands.h"

#include "commands/session/CommandScope.h"
#include "commands/session/ResultWindows.h"
#include "evaluation/ProjectionTexts.h"
#include "rules/ExamSubjectRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

namespace {

Word alarmCountOf(const Session& session)
{
    return AlarmCount(session.testResults.counters, AlarmThreshold(session.programSettings));
}

}  // namespace

QString ProjectionCaption(ProjectionKind kind)
{
    return QString::fromUtf8(kind == ProjectionKind::Average ? kProjectionCaption : kMaximumCaption);
}

QString ProjectionChoiceErrorText()
{
    return QStringLiteral(
        "Für die Hochrechnung müssen Prüfungs- und\rHauptfächer sowie die Doppelwertung "
        "(Block II)\rrichtig gesetzt sein!\r\rKorrigieren oder ergänzen Sie die Angaben\rvor "
        "einem erneuten Aufrufen der Hochrechnung!");
}

ProjectionCommandOutcome ProjectionCommand(Session& session, Ui& ui, ProjectionKind kind)
{
    CommandScope scope(ui);
    ProjectionCommandOutcome outcome;
    if (!session.database.hasCurrent())
        return outcome;
    ResetTestResults(session.testResults);
    const StudentRecord& stored = session.database.current();
    SetProjectionTexts(session.resultTexts, kind, stored);

    // The copy takes the subject-choice test's rewriting of "   ???" rows; the stored
    // record is left as it is.
    StudentRecord copy = stored;
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, session.testResults);
    TestExamSubjects(copy, context, session.testResults);
    CountTestResults(session.testResults);
    if (session.testResults.counters.errors > 0) {
        session.alarmCount = alarmCountOf(session);
        ui.message(MessageKind::Error, ProjectionChoiceErrorText());
        return outcome;
    }

    const Projection projection = ProjectAbiturResult(copy, kind, context, session.testResults);
    SetAbiturNumbers(session.resultTexts, projection.result, session.definitions);
    CountTestResults(session.testResults);
    session.alarmCount = alarmCountOf(session);

    outcome.followUp = session.alarmCount != 0 ? ProjectionFollowUp::TestResultWindow
                                               : ProjectionFollowUp::AbiturResultWindow;
    outcome.result = projection.result;
    outcome.projectedRecord = projection.record;
    return outcome;
}

void RunAbiturProjection(Session& session, Ui& ui, ProjectionKind kind)
{
    switch (ProjectionCommand(session, ui, kind).followUp) {
    case ProjectionFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui);
        return;
    case ProjectionFollowUp::AbiturResultWindow:
        ShowAbiturResultWindow(session, ui);
        return;
    case ProjectionFollowUp::Nothing:
        return;
    }
}

AbiturBlockResult GroupAbiturProjection(Session& session, const StudentRecord& stored, ProjectionKind kind)
{
    const AbiturBlockResult result =
        ProjectAbiturResult(stored, kind, session.testContext(), session.testResults).result;
    SetAbiturNumbers(session.resultTexts, result, session.definitions);
    return result;
}

}  // namespace velmora
