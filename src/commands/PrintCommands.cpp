/*
 * Prints or previews the printout of the current student, of a group, and the test error sheet
 * after an FHR command. The single and the group printout both go through PrepareInternalPrintout
 * and PrintoutDocuments. deliver sends each document to the printer or to the preview, and
 * druckmodusOf turns the delivery into the print mode the preparation expects.
 */
#include "commands/PrintCommands.h"

#include "commands/CommandScope.h"
#include "commands/GroupPrintRun.h"
#include "print/TestErrorSheet.h"

namespace velmora {

namespace {

void deliver(Ui& ui, const std::vector<print::Document>& documents, PrintDelivery delivery)
{
    for (const print::Document& document : documents) {
        if (delivery == PrintDelivery::Print)
            ui.printDocument(document);
        else
            ui.previewDocument(document);
    }
}

int druckmodusOf(PrintDelivery delivery)
{
    return delivery == PrintDelivery::Print ? print::kDruckmodusPrint : print::kDruckmodusPreview;
}

}  // namespace

std::optional<print::PrintJob> PrintCurrentStudent(Session& session, Ui& ui, PrintForm form,
                                                   PrintDelivery delivery)
{
    CommandScope scope(ui);
    // Without a current record nothing is prepared and no job is returned.
    if (!session.database.hasCurrent())
        return std::nullopt;
    const StudentRecord record = session.database.current();
    const PreparedPrintout printout =
        PrepareInternalPrintout(session, record, form, false, druckmodusOf(delivery));
    deliver(ui, PrintoutDocuments(session, printout), delivery);
    return printout.job;
}

int PrintGroup(Session& session, Ui& ui, PrintForm form)
{
    CommandScope scope(ui);
    const GroupPrintSummary summary =
        RunGroupPrint(session, ui, kGroupPrintLabel, [&session, &ui, form](const StudentRecord& record) {
            const PreparedPrintout printout =
                PrepareInternalPrintout(session, record, form, true, print::kDruckmodusPrint);
            return StudentPrint{PrintDocuments(ui, PrintoutDocuments(session, printout)), {}};
        });
    // Only a non-empty end message is shown, as a warning; the caller gets the printed count.
    const QString end = GroupPrintEndMessage(summary, {});
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end);
    return summary.printed;
}

std::optional<print::PrintJob> DeliverFhrErrorSheet(Session& session, Ui& ui,
                                                    const FhrCommandOutcome& outcome)
{
    // Only the two error-sheet follow-ups produce a job here.
    if (outcome.followUp != FhrFollowUp::ErrorSheetPreview &&
        outcome.followUp != FhrFollowUp::ErrorSheetPrint)
        return std::nullopt;
    print::PrintJob job = NewPrintJob(session, outcome.printRecord, outcome.mode);
    // The job spans the pair and the semester after it, so pair 2 covers semesters 2 to 3.
    job.SemesterVon = outcome.pair;
    job.SemesterBis = outcome.pair + 1;
    // With keinFehlerblatt at 1, the job is still returned but no sheet is built.
    if (session.printOptions.keinFehlerblatt == 1)
        return job;
    const print::Document sheet = print::BuildTestErrorSheet(job, session.testCatalogue);
    // Printing takes precedence; Papierzufuehrung only chooses between the printout window and the
    // plain preview.
    if (outcome.followUp == FhrFollowUp::ErrorSheetPrint)
        ui.printDocument(sheet);
    else if (session.printOptions.Papierzufuehrung == 1)
        ui.showPrintoutWindow(kErrorSheetWindowCaption, sheet);
    else
        ui.previewDocument(sheet);
    return job;
}

}  // namespace velmora
