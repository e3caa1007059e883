#pragma once

// The print menu's commands for the internal printouts and the course-choice proposal:
// preview ("Druck&vorschau"), direct print (the items in "D&rucken") and group print
// ("f&ür GRUPPE ..."). Each stores the editor first, prepares the job (commands/print/PrintJobs.h)
// and hands the documents to the Ui: the form, then the test error sheet when the tests raised
// alarms, the same way. Every document is one print job.

#include <optional>

#include "commands/port/Ui.h"
#include "commands/print/PrintJobs.h"
#include "commands/runs/FhrCommands.h"
#include "commands/session/Session.h"
#include "print/PrintJob.h"

namespace velmora {

enum class PrintDelivery { Preview, Print };

// The current student's printout, previewed or printed; its job (none without a current
// student).
std::optional<print::PrintJob> PrintCurrentStudent(Session& session, Ui& ui, PrintForm form,
                                                   PrintDelivery delivery);

// Every active record from the current one to the end of the group range, printed without
// preview; records that are not active are skipped. The current record stays selected. The run
// shows its progress, can be cancelled, and ends at a missing printer or a failed job
// (commands/print/GroupPrintRun.h). Returns the number of students printed.
int PrintGroup(Session& session, Ui& ui, PrintForm form);

// The hand-over of the Fachhochschulreife commands to the test error sheet: when the FHR test
// raised alarms (ErrorSheetPreview, ErrorSheetPrint), the sheet takes the place of the FHR
// printout: previewed, or in its own window when "Papierzuführung" is "--", or printed; not
// at all when "bei Tests kein Fehler-Blatt drucken" is on. The sheet's job when the outcome was
// one of these two; every other follow-up is left to the caller.
std::optional<print::PrintJob> DeliverFhrErrorSheet(const SessionSettings& settings, Ui& ui,
                                                    const FhrCommandOutcome& outcome);

// The job of the FHR printouts for the outcome's record, pair and run.
print::PrintJob FhrPrintJob(const SessionSettings& settings, const FhrCommandOutcome& outcome);

// The label of the group prints' progress dialog.
inline const QString kGroupPrintLabel = QStringLiteral("Druck für die Gruppe ...");

// The caption of the error sheet's own window.
inline const QString kErrorSheetWindowCaption = QStringLiteral("Fehler-Ausdruck");

}  // namespace velmora
