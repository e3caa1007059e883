/*
 * Plans the oral examinations for the group and sends the result to a window or a printout.
 * PlanGroupOralExams walks the group range with progress and builds one PlanningRow per active
 * student, numbered from 1. RunOralExamPlanning shows these rows in a window whose double-click
 * handler calls OpenPlannedWhatIf. PrintOralExamPlanning plans either the group or the current
 * student, checks that the values fit the printout and then previews or prints it.
 */
#include "commands/runs/OralExamPlanningCommands.h"

#include "commands/database/GroupRange.h"
#include "commands/port/WindowContent.h"
#include "commands/print/PrintJobs.h"
#include "commands/print/ValueFit.h"
#include "commands/runs/WhatIfCommands.h"
#include "commands/session/CommandScope.h"
#include "data/Cp1252.h"
#include "evaluation/WhatIfModel.h"
#include "print/OralExamPlanningPrintout.h"

namespace velmora {

namespace {

// The row keeps both its display number and the record index; OpenPlannedWhatIf uses the index
// later to look the record up again.
PlanningRow planRow(Session& session, int number, int index)
{
    const StudentRecord& record = session.database.record(index);
    return MakePlanningRow(number, index, record, PlanOralExams(record, session.testContext()));
}

}  // namespace

OralExamPlanning PlanGroupOralExams(Session& session, Ui& ui)
{
    OralExamPlanning planning;
    const IndexRange range = GroupRange(session.database);
    if (range.empty())
        return planning;
    const std::unique_ptr<RunProgress> progress =
        ui.startProgress(QString::fromUtf8(kPlanningWindowName), range.size());
    for (int index = range.begin; index < range.end; ++index) {
        // Inactive students get no row, so the numbers stay consecutive: the third active student
        // is number 3 whatever its index.
        if (session.database.record(index).aktiv == kActive)
            planning.rows.push_back(planRow(session, static_cast<int>(planning.rows.size()) + 1, index));
        if (!progress->step(index - range.begin + 1)) {
            // cancelled is set only when indices remain after the one where the person stopped.
            planning.cancelled = index + 1 < range.end;
            break;
        }
    }
    return planning;
}

OralExamPlanning RunOralExamPlanning(Session& session, Ui& ui)
{
    CommandScope scope(ui);
    OralExamPlanning planning = PlanGroupOralExams(session, ui);
    // The handler captures session and ui by reference, so they must outlive the window that holds
    // it.
    ui.show(PlanningWindow{planning,
                           [&session, &ui](const PlanningRow& row) { OpenPlannedWhatIf(session, ui, row); }});
    return planning;
}

void OpenPlannedWhatIf(Session& session, Ui& ui, const PlanningRow& row)
{
    // A row whose index no longer lies inside the database opens nothing.
    if (row.index < 0 || row.index >= static_cast<int>(session.database.records().size()))
        return;
    const StudentRecord stored = session.database.record(row.index);
    const std::optional<int> points = row.preset;
    RunOralExamRecommendations(session, ui, stored, [points](WhatIfModel& model) {
        // Without a preset, the dialog opens with nothing assumed.
        if (!points)
            return;
        for (int k = 1; k <= kWhatIfRows; ++k) {
            // The chosen, unrated oral examinations: those a prefill would set.
            if (model.oralVisible(k) && model.eligibleForPrefill(k))
                model.setAssumedPosition(k, *points);
        }
    });
}

print::Document OralExamPlanningDocument(const Session& session, const std::vector<PlanningRow>& rows)
{
    // Without a current student, the print job is built from an empty record.
    const StudentRecord record = session.database.hasCurrent() ? session.database.current() : StudentRecord{};
    print::PrintJob job = NewPrintJob(session, record, print::kDruckmodusPrint);
    job.texts.titel = cp1252::fromUtf8(kPlanningPrintoutName);
    return print::BuildOralExamPlanning(job, rows);
}

void PrintOralExamPlanning(Session& session, Ui& ui, PlanningPrint which)
{
    CommandScope scope(ui);
    std::vector<PlanningRow> rows;
    if (which == PlanningPrint::Group) {
        OralExamPlanning planning = PlanGroupOralExams(session, ui);
        // A cancelled group planning prints nothing, not even the rows already done.
        if (planning.cancelled)
            return;
        rows = std::move(planning.rows);
    } else if (session.database.hasCurrent()) {
        // Preview and Print plan only the current student, as number 1; with no current student
        // the rows stay empty and the function returns below.
        rows.push_back(planRow(session, 1, session.database.currentIndex()));
    }
    if (rows.empty())
        return;
    const print::Document document = OralExamPlanningDocument(session, rows);
    // If any value is too long for its printed field, the printout stops with an error that lists
    // those values.
    if (const QStringList tooLong = ValuesTooLong(session, {document}); !tooLong.isEmpty()) {
        ui.message(
            MessageKind::Error,
            ValuesTooLongMessage(QStringLiteral("Die Planung der mündlichen Prüfungen wird"), tooLong));
        return;
    }
    if (which == PlanningPrint::Preview)
        ui.previewDocument(document);
    else
        ui.printDocument(document);
}

}  // namespace velmora
