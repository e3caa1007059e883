/*
 * Runs the Abitur projection for the current student. ProjectionCommand tests the subject choice
 * and the exam subjects on a copy and stops with an error message when they find errors. Otherwise
 * it projects the result into the run's number texts and picks the follow-up window, which
 * RunAbiturProjection opens. GroupAbiturProjection is the group form: it projects straight from
 * the given record without the two preliminary tests.
 */
#include "commands/runs/ProjectionCommands.h"

#include "commands/session/CommandScope.h"
#include "commands/session/ResultWindows.h"
#include "evaluation/ProjectionTexts.h"
#include "rules/ExamSubjectRules.h"
#include "rules/SubjectChoiceRules.h"

namespace velmora {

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
    outcome.run = session.newTestRun();
    if (!session.database.hasCurrent())
        return outcome;
    TestRun& run = outcome.run;
    const StudentRecord& stored = session.database.current();
    // The texts are filled from the stored record before any test, so they are set even on the
    // error return below.
    SetProjectionTexts(run.texts, kind, stored);

    // The copy takes the subject-choice test's rewriting of "   ???" rows; the stored
    // record is left as it is.
    StudentRecord copy = stored;
    const TestContext context = session.testContext();
    TestSubjectChoice(copy, context, run.table);
    TestExamSubjects(copy, context, run.table);
    run.count();
    // Only errors stop the projection; warnings and hints from the two tests let it go on.
    if (run.table.counters.errors > 0) {
        ui.message(MessageKind::Error, ProjectionChoiceErrorText());
        return outcome;
    }

    const Projection projection = ProjectAbiturResult(copy, kind, context, run.table);
    SetAbiturNumbers(run.texts, projection.result, session.definitions);
    // Counted again after the projection, so the alarm check below also sees the findings it
    // added.
    run.count();

    // An alarm sends the person to the test result window instead of the Abitur result window.
    outcome.followUp =
        run.alarmed() ? ProjectionFollowUp::TestResultWindow : ProjectionFollowUp::AbiturResultWindow;
    outcome.result = projection.result;
    outcome.projectedRecord = projection.record;
    return outcome;
}

void RunAbiturProjection(Session& session, Ui& ui, ProjectionKind kind)
{
    const ProjectionCommandOutcome outcome = ProjectionCommand(session, ui, kind);
    switch (outcome.followUp) {
    case ProjectionFollowUp::TestResultWindow:
        ShowTestResultWindow(session, ui, outcome.run);
        return;
    case ProjectionFollowUp::AbiturResultWindow:
        ShowAbiturResultWindow(ui, outcome.run);
        return;
    case ProjectionFollowUp::Nothing:
        return;
    }
}

AbiturBlockResult GroupAbiturProjection(Session& session, const StudentRecord& stored, ProjectionKind kind,
                                        TestRun& run)
{
    // Unlike ProjectionCommand, there is no subject-choice test and no copy here; the given record
    // is projected as it is.
    const AbiturBlockResult result =
        ProjectAbiturResult(stored, kind, session.testContext(), run.table).result;
    SetAbiturNumbers(run.texts, result, session.definitions);
    return result;
}

}  // namespace velmora
