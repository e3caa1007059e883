/*
 * Prints the internal printout for the current student or for every active student of the group,
 * and builds the FHR print job and its test error sheet. Both printout paths prepare the printout,
 * turn it into documents and refuse it when ValuesTooLong reports values that do not fit. The
 * single print then shows an error; the group print lists the student as refused and goes on.
 */
#include "commands/print/PrintCommands.h"

#include "commands/print/GroupPrintRun.h"
#include "commands/print/ValueFit.h"
#include "commands/session/CommandScope.h"
#include "print/TestErrorSheet.h"

namespace velmora {

namespace {

// Each document is delivered the same way, and the loop goes on past a job the printer did not
// take, unlike PrintDocuments.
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
    // Created first so it spans every return, including the one without a current student.
    CommandScope scope(ui);
    if (!session.database.hasCurrent())
        return std::nullopt;
    const StudentRecord record = session.database.current();
    const PreparedPrintout printout =
        PrepareInternalPrintout(session, record, form, false, druckmodusOf(delivery));
    const std::vector<print::Document> documents = PrintoutDocuments(session, printout);
    if (const QStringList tooLong = ValuesTooLong(session, documents); !tooLong.isEmpty()) {
        ui.message(MessageKind::Error, ValuesTooLongMessage(record, tooLong));
        // The job is returned even though nothing was printed or previewed.
        return printout.job;
    }
    deliver(ui, documents, delivery);
    return printout.job;
}

int PrintGroup(Session& session, Ui& ui, PrintForm form)
{
    CommandScope scope(ui);
    const GroupPrintSummary summary =
        RunGroupPrint(session, ui, kGroupPrintLabel, [&session, &ui, form](const StudentRecord& record) {
            const PreparedPrintout printout =
                PrepareInternalPrintout(session, record, form, true, print::kDruckmodusPrint);
            const std::vector<print::Document> documents = PrintoutDocuments(session, printout);
            if (const QStringList tooLong = ValuesTooLong(session, documents); !tooLong.isEmpty())
                return StudentPrint{StudentPrintOutcome::Refused, ValuesTooLongReason(tooLong)};
            // PrintDocuments returns PrintFailed at the first job not taken, which ends the group
            // run.
            return StudentPrint{PrintDocuments(ui, documents), {}};
        });
    const QString end = GroupPrintEndMessage(summary, RefusedPrintoutsMessage(summary.refused));
    // A run in which every student printed ends without a message.
    if (!end.isEmpty())
        ui.message(MessageKind::Warning, end);
    return summary.printed;
}

print::PrintJob FhrPrintJob(const SessionSettings& settings, const FhrCommandOutcome& outcome)
{
    print::PrintJob job = NewPrintJob(settings, outcome.printRecord, outcome.mode);
    TakeTestRun(job, outcome.run);
    // The semester span is the pair and the next one: pair 3 gives SemesterVon 3 and SemesterBis
    // 4.
    job.SemesterVon = outcome.pair;
    job.SemesterBis = outcome.pair + 1;
    return job;
}

std::optional<print::PrintJob> DeliverFhrErrorSheet(const SessionSettings& session, Ui& ui,
                                                    const FhrCommandOutcome& outcome)
{
    if (outcome.followUp != FhrFollowUp::ErrorSheetPreview &&
        outcome.followUp != FhrFollowUp::ErrorSheetPrint)
        return std::nullopt;
    const print::PrintJob job = FhrPrintJob(session, outcome);
    // With keinFehlerblatt at 1 no sheet appears, but the job is still returned, so
    // DeliverFhrPrintout stops here all the same.
    if (session.printOptions.keinFehlerblatt == 1)
        return job;
    const print::Document sheet = print::BuildTestErrorSheet(job, session.testCatalogue);
    // ErrorSheetPrint prints directly; for the preview, Papierzufuehrung 1 opens the printout
    // window instead.
    if (outcome.followUp == FhrFollowUp::ErrorSheetPrint)
        ui.printDocument(sheet);
    else if (session.printOptions.Papierzufuehrung == 1)
        ui.showPrintoutWindow(kErrorSheetWindowCaption, sheet);
    else
        ui.previewDocument(sheet);
    return job;
}

}  // namespace velmora
